// What changed on the screen since the picture last shown, on real SDL
// surfaces: the desktop and the browser show nothing for a still frame and
// only the changed bands of rows otherwise.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/windowed/screen_changes.h"

namespace {

// A screen as the game's: 320x240, 32 bits, with pitch bytes a row (more
// than its width's where a surface pads its rows).
struct Screen {
    // The surface is built over the vector's own memory, so the pitch must be a whole number of
    // 4-byte pixels. With 336 * 4 each row holds 320 visible pixels and 16 of padding.
    explicit Screen(int pitch = 320 * 4, int w = 320, int h = 240)
        : pixels((size_t)(pitch / 4 * h), 0xFCFFF5u),
          surface(SDL_CreateRGBSurfaceFrom(pixels.data(), w, h, 32, pitch, 0xFF0000, 0xFF00, 0xFF, 0))
    {
    }
    // SDL does not own the pixels of a surface made from existing memory, so this frees only the
    // surface; the vector releases the pixels afterwards.
    ~Screen() { SDL_FreeSurface(surface); }
    // Steps by the pitch, not the width: with pitch 336 * 4, (0, 1) is element 336.
    Uint32& At(int x, int y) { return pixels[(size_t)(y * surface->pitch / 4 + x)]; }

    // Must stay declared before surface, whose initialiser takes its data pointer, and must not be
    // resized while the surface lives.
    std::vector<Uint32> pixels;
    SDL_Surface* surface;
};

// No rectangles give "", which is how the tests spell a still frame.
std::string Text(const SDL_Rect* rects, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) {
        const SDL_Rect& r = rects[i];
        s += (i ? " " : "") + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x"
             + std::to_string(r.h);
    }
    return s;
}

// Each call also moves the remembered picture on to this screen, so the order of calls matters
// even where the result is dropped.
std::string Take(ScreenChanges& changes, Screen& screen)
{
    SDL_Rect rects[ScreenChanges::MAX_RECTS];
    return Text(rects, changes.Take(screen.surface, rects));
}

TEST(ScreenChanges, AStillScreenShowsNothingAndAChangeOnlyItsBand)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> changed; // pixels (x, y) changed before the Take
        // A band spans its changed columns and rows inclusively: (5,10) and (8,15) give 8-5+1 = 4
        // by 15-10+1 = 6. In the last case the eighth rectangle covers x 7 to 30 and y 70 to 90,
        // so 24x21.
        const char* rects;
    } cases[] = {
        {"nothing changed", {}, ""},
        {"one pixel", {{100, 50}}, "100,50 1x1"},
        {"the corners of the screen", {{0, 0}, {319, 0}}, "0,0 320x1"},
        {"the last row's last pixel", {{319, 239}}, "319,239 1x1"},
        {"a box of rows", {{10, 20}, {30, 22}, {20, 21}}, "10,20 21x3"},
        {"bands four rows apart are one", {{5, 10}, {8, 15}}, "5,10 4x6"},
        {"bands five rows apart are two", {{5, 10}, {8, 16}}, "5,10 1x1 8,16 1x1"},
        {"top to bottom in order", {{200, 200}, {1, 1}, {100, 100}}, "1,1 1x1 100,100 1x1 200,200 1x1"},
        {"more bands than rectangles: the last takes in the rest",
         {{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}, {7, 70}, {8, 80}, {30, 90}},
         "0,0 1x1 1,10 1x1 2,20 1x1 3,30 1x1 4,40 1x1 5,50 1x1 6,60 1x1 7,70 24x21"},
    };
    for (int pitch : {320 * 4, 336 * 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", pitch " + std::to_string(pitch));
            Screen screen(pitch);
            ScreenChanges changes;
            EXPECT_EQ(Take(changes, screen), "0,0 320x240") << "the first frame is shown whole";
            EXPECT_EQ(Take(changes, screen), "");
            // Flips the lowest bit of each colour byte, so a second pass restores the pixel; a
            // pixel listed twice in one case would cancel out.
            for (const auto& p : c.changed)
                screen.At(p.first, p.second) ^= 0x010101;
            EXPECT_EQ(Take(changes, screen), c.rects);
            EXPECT_EQ(Take(changes, screen), "") << "taken as shown";
            // Changed back: the same band again.
            for (const auto& p : c.changed)
                screen.At(p.first, p.second) ^= 0x010101;
            EXPECT_EQ(Take(changes, screen), c.rects);
        }
    }
}

TEST(ScreenChanges, AfterForgetOrOnAnotherSizeTheWholeScreenIsShown)
{
    Screen screen;
    ScreenChanges changes;
    Take(changes, screen);
    changes.Forget();
    EXPECT_EQ(Take(changes, screen), "0,0 320x240");
    EXPECT_EQ(Take(changes, screen), "");
    Screen larger(640 * 4, 640, 480);
    EXPECT_EQ(Take(changes, larger), "0,0 640x480");
    EXPECT_EQ(Take(changes, larger), "");
    larger.At(639, 479) = 0;
    EXPECT_EQ(Take(changes, larger), "639,479 1x1");
    // Only the last size shown counts: these pixels have not changed since their own last Take,
    // yet the screen is whole again.
    EXPECT_EQ(Take(changes, screen), "0,0 320x240");
}

// Whatever changes, every changed pixel lies in a rectangle reported, and
// the next Take finds nothing: the copy is the screen again.
TEST(ScreenChanges, EveryChangedPixelIsInARectangle)
{
    Screen screen(330 * 4);
    ScreenChanges changes;
    Take(changes, screen);
    srand(7);
    for (int round = 0; round < 200; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::pair<int, int>> changed;
        int n = rand() % 40;
        for (int i = 0; i < n; i++) {
            int x = rand() % 320, y = rand() % 240;
            // Only ever adds, at most 39 * 5 = 195 a round, so a pixel picked twice cannot return
            // to its old value.
            screen.At(x, y) += 1 + rand() % 5;
            changed.push_back({x, y});
        }
        SDL_Rect rects[ScreenChanges::MAX_RECTS];
        int count = changes.Take(screen.surface, rects);
        EXPECT_EQ(count == 0, changed.empty());
        for (const auto& p : changed) {
            bool inside = false;
            for (int i = 0; i < count; i++) {
                const SDL_Rect& r = rects[i];
                inside = inside || (p.first >= r.x && p.first < r.x + r.w && p.second >= r.y && p.second < r.y + r.h);
            }
            EXPECT_TRUE(inside) << p.first << "," << p.second << " not in " << Text(rects, count);
        }
        // Strictly greater means at least one unreported row between neighbours, and also proves
        // the order from top to bottom.
        for (int i = 1; i < count; i++)
            EXPECT_GT(rects[i].y, rects[i - 1].y + rects[i - 1].h) << "bands overlap or touch";
        EXPECT_EQ(Take(changes, screen), "");
    }
}

} // namespace
