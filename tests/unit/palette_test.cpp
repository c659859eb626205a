#include <gtest/gtest.h>

#include "app/palette.h"

TEST(Palette, StartsWhite)
{
    Palette p;
    for (int i = 0; i < 6; i++) // the five colours and the crossing warning
        EXPECT_EQ(p.Get(i), 0xFFFFFFFFu);
}

TEST(Palette, DarkerTakesSixteenFromEachChannelAndIsOpaque)
{
    struct Case {
        Uint32 entry;
        Uint32 darker;
    } cases[] = {
        {0xFFD1DBBD, 0xFFC1CBAD},
        {0xFF193441, 0xFF092431},
        {0x00101112, 0xFF000102}, // 16 -> 0, 17 -> 1, alpha ignored
        {0x00000000, 0xFF000000},
    };
    for (const Case& c : cases) {
        Palette p;
        p.Set(2, c.entry);
        EXPECT_EQ(p.Darker(2), c.darker) << std::hex << c.entry;
        EXPECT_EQ(p.Get(2), c.entry);
    }
}

TEST(Palette, ToTextColourIgnoresAlpha)
{
    Palette p;
    for (Uint32 word : {0xFF193441u, 0x00193441u}) {
        SDL_Color c = p.ToTextColour(word);
        EXPECT_EQ(c.r, 25);
        EXPECT_EQ(c.g, 52);
        EXPECT_EQ(c.b, 65);
        EXPECT_EQ(c.unused, 255);
    }
}
