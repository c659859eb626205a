// The browser's blit of blended text is the desktop's: every alpha, and every
// pair of source and screen values in each channel, blitted by the real SDL
// onto the real screen surface and by AlphaBlend.
#include <gtest/gtest.h>

#include "platform/web/alpha_blend.h"

namespace {

// Channel values that visit every pair of (column, row) values 0..255 in all
// three channels at once: odd multipliers permute 0..255.
Uint32 Colour(int i, int g, int gAdd, int b, int bAdd)
{
    return ((Uint32)i << 16) | ((Uint32)((i * g + gAdd) & 0xFF) << 8) | (Uint32)((i * b + bAdd) & 0xFF);
}

Uint32 SourceAt(int x, int alpha)
{
    return ((Uint32)alpha << 24) | Colour(x, 37, 11, 101, 7);
}

Uint32 ScreenAt(int y)
{
    return Colour(y, 53, 3, 29, 200);
}

Uint32* Pixel(SDL_Surface* s, int x, int y)
{
    return (Uint32*)((Uint8*)s->pixels + y * s->pitch) + x;
}

} // namespace

TEST(WebAlphaBlend, EqualsTheDesktopBlitterForEveryAlphaAndChannelPair)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 32, SDL_SWSURFACE);
    ASSERT_TRUE(screen);
    // As SDL_ttf makes its blended text.
    SDL_Surface* text = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 256, 128, 32, 0x00FF0000,
                                             0x0000FF00, 0x000000FF, 0xFF000000);
    ASSERT_TRUE(text);
    long differing = 0;
    for (int alpha = 0; alpha < 256; alpha++) {
        for (int x = 0; x < 256; x++)
            for (int y = 0; y < 128; y++)
                *Pixel(text, x, y) = SourceAt(x, alpha);
        // Screen values 0..127, then 128..255.
        for (int half = 0; half < 2; half++) {
            for (int y = 0; y < 128; y++)
                for (int x = 0; x < 256; x++)
                    *Pixel(screen, x, y) = ScreenAt(y + 128 * half);
            SDL_Rect at = {0, 0, 0, 0};
            ASSERT_EQ(SDL_BlitSurface(text, NULL, screen, &at), 0);
            for (int y = 0; y < 128; y++) {
                for (int x = 0; x < 256; x++) {
                    Uint32 want = AlphaBlend(SourceAt(x, alpha), ScreenAt(y + 128 * half)) & 0xFFFFFF;
                    Uint32 got = *Pixel(screen, x, y) & 0xFFFFFF;
                    if (got != want && differing++ < 5)
                        ADD_FAILURE() << "alpha " << alpha << ", source " << std::hex
                                      << (SourceAt(x, alpha) & 0xFFFFFF) << " onto "
                                      << ScreenAt(y + 128 * half) << ": SDL gives " << got
                                      << ", AlphaBlend " << want;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(text);
    SDL_Quit();
}
