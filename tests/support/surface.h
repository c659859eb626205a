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

// Every pixel of actual equals the one of expected. On a mismatch the two
// images are saved as <name>.actual.bmp and <name>.expected.bmp in the
// test-images folder of the working directory, and the first differences
// are listed.
::testing::AssertionResult SurfacesMatch(SDL_Surface* actual, SDL_Surface* expected,
                                         const std::string& name, int tolerance = 0);

// A pixel position and the value expected there.
struct PixelValue {
    int x;
    int y;
    Uint32 value;
};

// The surface is background everywhere except at the listed pixels, which
// hold their values: one extra or missing pixel fails.
::testing::AssertionResult OnlyPixels(SDL_Surface* actual, Uint32 background,
                                      const std::vector<PixelValue>& pixels,
                                      const std::string& name);

// The 32-bit pixel at (x, y) of a 4-byte surface.
Uint32 PixelAt(SDL_Surface* surface, int x, int y);

// The name of the running test, usable as a file name.
std::string CurrentTestName();

// The surface equals the reference image tests/data/<name>.bmp. With
// ZARNEL_UPDATE_REFERENCES=1 in the environment the reference is written
// instead (look at it before committing it).
::testing::AssertionResult MatchesReference(SDL_Surface* actual, const std::string& name);
