#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A 32-bit software surface laid out like the game's screen (red in bits
// 16-23), filled with background. Free it with SDL_FreeSurface.
SDL_Surface* NewScreenSurface(int width = 320, int height = 240, Uint32 background = 0);

// A copy of the surface's pixels, for building an expected image.
SDL_Surface* CopySurface(SDL_Surface* surface);

// Tolerances, in steps of one 8-bit colour channel, passed by name at each
// comparison.
// Every pixel equal.
const int kExact = 0;
// Text that SDL blends onto the screen: classic SDL 1.2 (the console's)
// blends with a shift by 8 where sdl12-compat divides by 255, so blended
// text may differ by 2 in a channel from references made with sdl12-compat.
// kExact under sdl12-compat.
int BlendedTextTolerance();

// Each channel of each pixel of actual is within tolerance of the one of
// expected. On a mismatch the two images are saved as <name>.actual.bmp and
// <name>.expected.bmp in the test-images folder of the working directory,
// and the first differences are listed.
::testing::AssertionResult SurfacesMatch(SDL_Surface* actual, SDL_Surface* expected,
                                         const std::string& name, int tolerance);

// A pixel position and the value expected there.
struct PixelValue {
    int x;
    int y;
    Uint32 value;
};

// The surface is background everywhere except at the listed pixels, which
// hold exactly their values: one extra or missing pixel fails.
::testing::AssertionResult OnlyPixels(SDL_Surface* actual, Uint32 background,
                                      const std::vector<PixelValue>& pixels,
                                      const std::string& name);

// The 32-bit pixel at (x, y) of a 4-byte surface.
Uint32 PixelAt(SDL_Surface* surface, int x, int y);

// The name of the running test, usable as a file name.
std::string CurrentTestName();

// The surface's colours match the reference image tests/data/<name>.bmp
// within tolerance, as SurfacesMatch. With ZARNEL_UPDATE_REFERENCES=1 in the
// environment the reference is written instead (look at it before
// committing it).
::testing::AssertionResult MatchesReference(SDL_Surface* actual, const std::string& name,
                                            int tolerance);
