/*
 * Stores colour words by index and derives darker shades and SDL text colours from them.
 */
#include "app/palette.h"

#include "rules/palette_colours.h"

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

Uint32 Palette::Darker(int index)
{
    return DarkerColour(entries[index]);
}

SDL_Color Palette::ToTextColour(Uint32 colour)
{
    SDL_Color c;
    // Red sits in bits 16 to 23: 0xFFFF8040 gives 255, 128, 64.
    c.r = (colour >> 16) & 0xFF;
    c.g = (colour >> 8) & 0xFF;
    c.b = colour & 0xFF;
    c.unused = 255;
    return c;
}
