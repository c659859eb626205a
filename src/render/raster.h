#pragma once

#include <SDL.h>

// Pixel-level drawing in integer pixel coordinates. Colours are 0xAARRGGBB;
// alpha below 255 blends into the pixel already there. Apart from the
// anti-aliased line, nothing here tests bounds: callers pass points inside
// the surface.

// The 1-4 byte pixel at (x, y); 0 for any other pixel size.
Uint32 ReadPixel(SDL_Surface* surface, int x, int y);
// Mixes the colour's red, green and blue into the pixel (taken as 0x00RRGGBB)
// by alpha (0..1); the result's top byte is 0.
Uint32 BlendColour(Uint32 pixel, Uint32 colour, float alpha);
// Writes the colour as it is when opaque, blended otherwise.
void PutPixel(int x, int y, SDL_Surface* surface, Uint32 colour);
// Bresenham line, both ends included.
void RasterLine(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour);
// RasterLine's pixels in runs of dash pixels, colour and other in turn,
// from the left end (the top end of a steep line); dash 0 draws it all in
// colour.
void RasterLineDashed(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour,
                      Uint32 other, int dash);
// RasterLineDashed from (x0, y0) to (x1, y1), then from (x0 + cx, y0 + cy)
// to (x1 + cx, y1 + cy): the pixels and values of the two calls. A copy one
// pixel across the line's run (down or up for a line flatter than 45
// degrees, right or left for a steeper one) shares no pixel with it and is
// drawn in the same pass.
void RasterLinePair(int x0, int y0, int x1, int y1, int cx, int cy, SDL_Surface* surface,
                    Uint32 colour, Uint32 other, int dash);
// Wu's line with a 16-bit accumulator; draws nothing unless all four
// coordinates lie on the 320x240 screen. Arcs may ask for it; the game never does.
void RasterLineAA(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour);
// Filled circle from horizontal spans, each row drawn once. Rejected only
// when wholly outside the surface's clip rect.
void RasterDisk(Sint16 xc, Sint16 yc, Sint16 r, SDL_Surface* surface, Uint32 colour);
