// The raster primitives against SDL_gfx's on the same surface, shapes and
// colours. Each benchmark is named <primitive>/<shape>/<colour>/<ours|gfx>;
// the table at the end gives ours / gfx.
#include <SDL.h>
#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <string>

#include "ratio_reporter.h"
#include "render/raster.h"

namespace {

// Shared by all the benchmark bodies, which use it unchecked: main creates it before any of them
// runs and frees it after the last.
SDL_Surface* surface;

// The game's screen format: 32 bits, 0x00RRGGBB.
const Uint32 background = 0xFFFCFFF5;

struct Line {
    const char* name;
    int x0, y0, x1, y1;
};

// All four lie wholly inside the 320 by 240 surface, so clipping does not cut the drawing short.
// Keep new shapes inside it too.
const Line lines[] = {
    {"short_shallow", 150, 120, 160, 124},
    {"short_steep", 150, 120, 154, 130},
    {"long_shallow", 5, 30, 314, 210},
    {"long_steep", 100, 2, 220, 237},
};

// Disks are centred at 160,120, so the largest spans y 20 to 220 and still fits the height of 240.
const int radii[] = {4, 6, 23, 100};

struct Colour {
    const char* name;
    Uint32 argb;
};

const Colour colours[] = {
    {"opaque", 0xFF3E606Fu},
    {"half", 0x803E606Fu},
};

// SDL_gfx takes 0xRRGGBBAA.
Uint32 ToGfx(Uint32 argb)
{
    // Rotates alpha from the top byte to the bottom: 0x803E606F becomes 0x3E606F00 | 0x80 =
    // 0x3E606F80. The shift drops the old alpha because Uint32 holds 32 bits.
    return argb << 8 | argb >> 24;
}

void Clear()
{
    SDL_FillRect(surface, NULL, background);
}

void OurLine(benchmark::State& state, Line l, Uint32 colour)
{
    // Cleared once, outside the timed loop: later iterations draw over the pixels of earlier ones,
    // not over a fresh background.
    Clear();
    for (auto _ : state)
        RasterLine(l.x0, l.y0, l.x1, l.y1, surface, colour);
}

void GfxLine(benchmark::State& state, Line l, Uint32 colour)
{
    Clear();
    // Converted before the loop, so that the conversion is not charged to SDL_gfx.
    Uint32 c = ToGfx(colour);
    for (auto _ : state)
        lineColor(surface, l.x0, l.y0, l.x1, l.y1, c);
}

void OurLineAA(benchmark::State& state, Line l, Uint32 colour)
{
    Clear();
    for (auto _ : state)
        RasterLineAA(l.x0, l.y0, l.x1, l.y1, surface, colour);
}

void GfxLineAA(benchmark::State& state, Line l, Uint32 colour)
{
    Clear();
    Uint32 c = ToGfx(colour);
    for (auto _ : state)
        aalineColor(surface, l.x0, l.y0, l.x1, l.y1, c);
}

void OurDisk(benchmark::State& state, int r, Uint32 colour)
{
    Clear();
    for (auto _ : state)
        RasterDisk(160, 120, (Sint16)r, surface, colour);
}

void GfxDisk(benchmark::State& state, int r, Uint32 colour)
{
    Clear();
    Uint32 c = ToGfx(colour);
    for (auto _ : state)
        filledCircleColor(surface, 160, 120, (Sint16)r, c);
}

// ".../ours" is set against ".../gfx".
std::string PeerOf(const std::string& name)
{
    const std::string suffix = "/ours";
    // The length test must come first: for a shorter name the unsigned subtraction would wrap and
    // compare would throw. A name ending in "/gfx" gets "", so it has no row of its own in the
    // table.
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return name.substr(0, name.size() - suffix.size()) + "/gfx";
}

void Register()
{
    for (const Colour& c : colours) {
        for (const Line& l : lines) {
            // Both sides of a pair are built from the same base, since PeerOf finds the partner by
            // swapping the suffix alone: "RasterDisk/r4/half/ours" looks up
            // "RasterDisk/r4/half/gfx".
            std::string base = std::string("/") + l.name + "/" + c.name;
            benchmark::RegisterBenchmark(("RasterLine" + base + "/ours").c_str(), OurLine, l, c.argb);
            benchmark::RegisterBenchmark(("RasterLine" + base + "/gfx").c_str(), GfxLine, l, c.argb);
            benchmark::RegisterBenchmark(("RasterLineAA" + base + "/ours").c_str(), OurLineAA, l, c.argb);
            benchmark::RegisterBenchmark(("RasterLineAA" + base + "/gfx").c_str(), GfxLineAA, l, c.argb);
        }
        for (int r : radii) {
            std::string base = "RasterDisk/r" + std::to_string(r) + "/" + c.name;
            benchmark::RegisterBenchmark((base + "/ours").c_str(), OurDisk, r, c.argb);
            benchmark::RegisterBenchmark((base + "/gfx").c_str(), GfxDisk, r, c.argb);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!surface) {
        fprintf(stderr, "no surface: %s\n", SDL_GetError());
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Has to precede RunSpecifiedBenchmarks, which runs only what is registered by then.
    Register();
    RatioReporter reporter("primitive (ours)", "SDL_gfx ns", PeerOf);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
