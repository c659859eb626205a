/*
 * Keeps a small table of colour words and works out darker shades and SDL text colours channel by
 * channel.
 */
#include "app/palette.h"

Palette::Palette()
{
    for (int i = 0; i < 6; i++)
        entries[i] = 0xFFFFFFFF;
}

Uint32 Palette::Get(int index)
{
    return entries[index];
}

void Palette::Set(int index, Uint32 colour)
{
    entries[index] = colour;
}

static Uint32 DarkerChannel(Uint32 colour, int shift)
{
    Uint32 v = (colour >> shift) & 0xFF;
    // Tested before subtracting because v is unsigned: 5 - 16 would wrap round. 0x30 gives 0x20.
    return (v > 16 ? v - 16 : 0) << shift;
}

Uint32 Palette::Darker(int index)
{
    Uint32 c = entries[index];
    return 0xFF000000 | DarkerChannel(c, 16) | DarkerChannel(c, 8) | DarkerChannel(c, 0);
}

SDL_Color Palette::ToTextColour(Uint32 colour)
{
    SDL_Color c;
    c.r = (colour >> 16) & 0xFF;
    c.g = (colour >> 8) & 0xFF;
    c.b = colour & 0xFF;
    c.unused = 255;
    return c;
}
