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
    Uint32 rest = 255 - alpha;
    // Red and blue in one multiply: each product stays within its own 16
    // bits, so each is truncated on its own, and no sum reaches 256.
    Uint32 rb = ((((source & 0xFF00FF) * alpha) >> 8) & 0xFF00FF) +
                ((((dest & 0xFF00FF) * rest) >> 8) & 0xFF00FF);
    Uint32 g = ((((source >> 8) & 0xFF) * alpha) >> 8) + ((((dest >> 8) & 0xFF) * rest) >> 8);
    return (dest & 0xFF000000) | rb | (g << 8);
}
