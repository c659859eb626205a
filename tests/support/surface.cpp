/*
 * Makes and compares 32-bit SDL images so that a test can check a drawing pixel by pixel.
 * OnlyPixels builds its expected image from a background and a list, MatchesReference loads one
 * from disk, and both hand the pair to SurfacesMatch, which compares them and writes both out on a
 * mismatch. Pixels are handled as raw four-byte values at y * pitch + x * 4, so callers must pass
 * four-byte surfaces and positions inside them.
 */
#include "support/surface.h"

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <sstream>

SDL_Surface* NewScreenSurface(int width, int height, Uint32 background)
{
    // The alpha mask is 0, so SDL takes the pixels as opaque; the top byte is still stored, and
    // PixelAt returns it.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32,
                                          0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    SDL_FillRect(s, NULL, background);
    return s;
}

SDL_Surface* CopySurface(SDL_Surface* surface)
{
    SDL_Surface* copy = NewScreenSurface(surface->w, surface->h, 0);
    // Rows are copied one at a time because the two pitches may differ. The bytes are not
    // converted, so the source must already have the screen's channel order.
    for (int y = 0; y < surface->h; y++)
        memcpy((Uint8*)copy->pixels + y * copy->pitch, (Uint8*)surface->pixels + y * surface->pitch,
               surface->w * 4);
    return copy;
}

Uint32 PixelAt(SDL_Surface* surface, int x, int y)
{
    Uint32 v;
    memcpy(&v, (Uint8*)surface->pixels + y * surface->pitch + x * 4, 4);
    return v;
}

static void PutAt(SDL_Surface* surface, int x, int y, Uint32 v)
{
    memcpy((Uint8*)surface->pixels + y * surface->pitch + x * 4, &v, 4);
}

std::string CurrentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no TestInfo, and the name falls back to "test".
    // Parameterised tests have slashes in their names, which would otherwise be read as folders in
    // the image paths.
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return name;
}

static void SaveImages(SDL_Surface* actual, SDL_Surface* expected, const std::string& name)
{
    mkdir("test-images", 0777);
    SDL_SaveBMP(actual, ("test-images/" + name + ".actual.bmp").c_str());
    SDL_SaveBMP(expected, ("test-images/" + name + ".expected.bmp").c_str());
}

// Asks the library loaded at run time, not the headers compiled against. Patch 15 gives 2, patch
// 50 gives kExact.
int BlendedTextTolerance()
{
    // sdl12-compat reports 1.2.50 and up; classic SDL ended at 1.2.15.
    return SDL_Linked_Version()->patch <= 15 ? 2 : kExact;
}

static bool Near(Uint32 a, Uint32 e, int tolerance)
{
    // Compares byte by byte, the top byte included. The bytes become int first so that a
    // difference can be negative: with tolerance 2, 0x10 against 0x12 passes and 0x10 against 0x13
    // fails.
    for (int shift = 0; shift < 32; shift += 8) {
        int d = (int)((a >> shift) & 0xFF) - (int)((e >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance)
            return false;
    }
    return true;
}

::testing::AssertionResult SurfacesMatch(SDL_Surface* actual, SDL_Surface* expected,
                                         const std::string& name, int tolerance)
{
    // Must come before the loops, which index both surfaces by actual's size. No images are saved
    // in this case.
    if (actual->w != expected->w || actual->h != expected->h)
        return ::testing::AssertionFailure() << "sizes differ: " << actual->w << "x" << actual->h
                                             << " against " << expected->w << "x" << expected->h;
    int differences = 0;
    std::ostringstream first;
    for (int y = 0; y < actual->h; y++) {
        for (int x = 0; x < actual->w; x++) {
            Uint32 a = PixelAt(actual, x, y);
            Uint32 e = PixelAt(expected, x, y);
            if (a == e || (tolerance && Near(a, e, tolerance)))
                continue;
            // Only the first 12 differences are listed, but all are counted. The stream goes back
            // to decimal so that the next coordinates are not printed in hex.
            if (differences < 12)
                first << "\n  (" << x << ", " << y << "): 0x" << std::hex << a << " expected 0x" << e
                      << std::dec;
            differences++;
        }
    }
    if (differences == 0)
        return ::testing::AssertionSuccess();
    SaveImages(actual, expected, name);
    return ::testing::AssertionFailure() << differences << " pixels differ (images in test-images/"
                                         << name << ".*.bmp):" << first.str();
}

::testing::AssertionResult OnlyPixels(SDL_Surface* actual, Uint32 background,
                                      const std::vector<PixelValue>& pixels, const std::string& name)
{
    SDL_Surface* expected = NewScreenSurface(actual->w, actual->h, background);
    // If a position is listed twice, the later value wins.
    for (const PixelValue& p : pixels)
        PutAt(expected, p.x, p.y, p.value);
    ::testing::AssertionResult result = SurfacesMatch(actual, expected, name, kExact);
    SDL_FreeSurface(expected);
    return result;
}

::testing::AssertionResult MatchesReference(SDL_Surface* actual, const std::string& name,
                                            int tolerance)
{
    std::string path = std::string(ZARNEL_TEST_DATA) + "/" + name + ".bmp";
    const char* update = getenv("ZARNEL_UPDATE_REFERENCES");
    // Only the first character is looked at. In this mode nothing is compared, so the test passes
    // whatever was drawn.
    if (update && update[0] == '1') {
        SDL_Surface* copy = CopySurface(actual);
        SDL_SaveBMP(copy, path.c_str());
        SDL_FreeSurface(copy);
        return ::testing::AssertionSuccess();
    }
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded)
        return ::testing::AssertionFailure() << "no reference image " << path;
    // The loaded file may have another pixel format; the blit converts it to the screen's layout
    // so that raw values can be compared.
    SDL_Surface* expected = NewScreenSurface(loaded->w, loaded->h, 0);
    SDL_BlitSurface(loaded, NULL, expected, NULL);
    SDL_FreeSurface(loaded);
    // The screen's pixels carry no alpha on screen; compare colours only.
    SDL_Surface* copy = CopySurface(actual);
    for (int y = 0; y < copy->h; y++) {
        for (int x = 0; x < copy->w; x++) {
            Uint32* p = (Uint32*)((Uint8*)copy->pixels + y * copy->pitch) + x;
            *p &= 0x00FFFFFF;
            Uint32* e = (Uint32*)((Uint8*)expected->pixels + y * expected->pitch) + x;
            *e &= 0x00FFFFFF;
        }
    }
    ::testing::AssertionResult result = SurfacesMatch(copy, expected, name, tolerance);
    SDL_FreeSurface(copy);
    SDL_FreeSurface(expected);
    return result;
}
