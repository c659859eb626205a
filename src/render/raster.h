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
// Wu's line with a 16-bit accumulator; draws nothing unless all four
// coordinates lie on the 320x240 screen. Arcs may ask for it; the game never does.
void RasterLineAA(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour);
// Filled circle from horizontal spans, each row drawn once. Rejected only
// when wholly outside the surface's clip rect.
void RasterDisk(Sint16 xc, Sint16 yc, Sint16 r, SDL_Surface* surface, Uint32 colour);
