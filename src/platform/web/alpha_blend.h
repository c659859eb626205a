#pragma once

#include <SDL.h>

// One pixel of a surface with its own alpha (0xAARRGGBB) blitted onto one
// without, as the desktop's blitter does it (SDL 2 under sdl12-compat, its
// MMX path on x86): each channel is s * a / 256 + d * (255 - a) / 256, both
// halves truncated; alpha 255 copies the colour, alpha 0 leaves the pixel.
// The destination's top byte is kept.
inline Uint32 AlphaBlend(Uint32 source, Uint32 dest)
{
    Uint32 alpha = source >> 24;
    if (alpha == 0)
        return dest;
    if (alpha == 255)
        return (source & 0xFFFFFF) | (dest & 0xFF000000);
    Uint32 out = dest & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        Uint32 s = (source >> shift) & 0xFF, d = (dest >> shift) & 0xFF;
        out |= (((s * alpha) >> 8) + ((d * (255 - alpha)) >> 8)) << shift;
    }
    return out;
}
