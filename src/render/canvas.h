#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "render/text_cache.h"

class View;

// Screen height over screen width: 0.75 once a Canvas exists. Normalised
// screen x runs from 0 to 1 / ScreenAspect, y from 0 to 1.
extern float ScreenAspect;

enum Space {
    SPACE_SCREEN = 0, // normalised screen coordinates, used as they are
    SPACE_WORLD = 2   // world coordinates, mapped through the game's View
};

// The width of the normalised screen, 1 / ScreenAspect.
float ScreenWidth();

// Maps a normalised screen x (0..1/ScreenAspect) to a pixel column, truncating.
int ToPixelX(float x);
// Maps a normalised screen y (0..1) to a pixel row, truncating.
int ToPixelY(float y);
// The normalised screen x (y) of the middle of pixel column px (row py):
// where the pointer points.
float FromPixelX(int px);
float FromPixelY(int py);
// The world x (y) under the middle of pixel column px (row py) as view shows
// the world: the way back from a pixel of ToPixelX(view->ToScreenX(x)).
float WorldXAtPixel(View* view, int px);
float WorldYAtPixel(View* view, int py);

// The one drawing object: clips in normalised coordinates, then hands pixels
// to the raster primitives, SDL's box fill or SDL_ttf, on the game's screen.
class Canvas {
public:
    // Screen space; sets ScreenAspect. Draws on screen, mapping world space
    // through view; both are borrowed and read on every call.
    Canvas(SDL_Surface* screen, View* view);

    // Stays in force until changed; any value but SPACE_WORLD is screen space.
    void SetSpace(int space);

    // A one-pixel line, clipped to the visible area.
    void DrawLine(float x0, float y0, float x1, float y1, Uint32 colour);
    // A line two pixels wide, clipped as DrawLine clips: the line itself and
    // a copy one pixel below (beside, for a steep line), or above where
    // below is off the screen. With dash above 0 it is drawn in runs of
    // dash pixels, colour and other in turn.
    void DrawWideLine(float x0, float y0, float x1, float y1, Uint32 colour, Uint32 other,
                      int dash);
    // A box from its top-left to its bottom-right corner, clamped; the far
    // edges are exclusive and the colour is written without blending.
    void FillRect(float x0, float y0, float x1, float y1, Uint32 colour);
    // Text with its top-left corner at (x, y), if that point is visible; the
    // rest is cut at the screen edge. The last few texts drawn are kept
    // rendered, so that a text drawn every frame is rendered once.
    void DrawText(float x, float y, const char* text, TTF_Font* font, SDL_Color colour);
    // The text's size in normalised screen units, whatever the space; false
    // (outputs untouched) if the font cannot size it.
    bool MeasureText(const char* text, TTF_Font* font, float* width, float* height);

    // Arc of radius r from angle a0 to a1 as eight chords; angle 0 points
    // down the screen and a quarter turn reaches the right of the centre.
    void DrawArc(float cx, float cy, float r, float a0, float a1, Uint32 colour, bool antialias);
    // A filled disk, drawn only when its whole bounding box is visible.
    void FillDisk(float cx, float cy, float r, Uint32 colour);

    // Clips a screen-space segment to the visible area in place; false if no
    // part of it is visible (the ends are then unchanged).
    bool ClipSegment(float& x0, float& y0, float& x1, float& y1);
    // Clamps a screen-space box to the visible area in place; false if it
    // lies wholly outside.
    bool ClipRect(float& x0, float& y0, float& x1, float& y1);

    SDL_Surface* screen; // borrowed: the game's screen surface, or null
    View* view;          // borrowed: the game's view
    int space;           // a Space

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Canvas(const Canvas&);
    Canvas& operator=(const Canvas&);

    // Maps a point to screen space when the space is SPACE_WORLD.
    void ToScreen(float& x, float& y);

    TextCache texts; // the last texts drawn and measured
};
