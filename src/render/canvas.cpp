#include "render/canvas.h"

#include <stdlib.h>

#include "geometry/float_order.h"
#include "geometry/geometry.h"
#include "render/raster.h"
#include "render/view.h"

float ScreenAspect = 0;

// Divided again only when ScreenAspect changes: a division is a long call
// on the console.
float ScreenWidth()
{
    static uint32_t aspectBits = 0; // 0.0f: no width worked out yet
    static float width = 0;
    uint32_t bits = FloatBits(ScreenAspect);
    if (bits != aspectBits || bits == 0) {
        aspectBits = bits;
        width = 1 / ScreenAspect;
    }
    return width;
}

// Factors 319 and 239, not 320 and 240: the closed box 0..W, 0..1 covers
// exactly columns 0-319 and rows 0-239.
static const float lastColumn = 319.0f, lastRow = 239.0f;

int ToPixelX(float x)
{
    return (int)((x * ScreenAspect) * lastColumn);
}

int ToPixelY(float y)
{
    return (int)(y * lastRow);
}

float FromPixelX(int px)
{
    return ((float)px + 0.5f) / (ScreenAspect * lastColumn);
}

float FromPixelY(int py)
{
    return ((float)py + 0.5f) / lastRow;
}

// Not zoomed in, the view adds the edge, then multiplies by the window
// height: the pointer has always taken the world so.
float WorldXAtPixel(View* view, int px)
{
    return view->ToWorldX(FromPixelX(px));
}

float WorldYAtPixel(View* view, int py)
{
    return view->ToWorldY(FromPixelY(py));
}

static bool Inside(float x, float y, float w)
{
    return FloatWithin(x, w) && FloatWithin(y, 1);
}

Canvas::Canvas(SDL_Surface* target, View* gameView)
    : screen(target), view(gameView), space(SPACE_SCREEN)
{
    ScreenAspect = 0.75f;
}

void Canvas::SetSpace(int newSpace)
{
    space = newSpace;
}

void Canvas::ToScreen(float& x, float& y)
{
    if (space != SPACE_WORLD)
        return;
    x = view->ToScreenX(x);
    y = view->ToScreenY(y);
}

bool Canvas::ClipSegment(float& x0, float& y0, float& x1, float& y1)
{
    float w = ScreenWidth();
    bool in0 = Inside(x0, y0, w);
    bool in1 = Inside(x1, y1, w);
    if (in0 && in1)
        return true;
    if ((x0 >= w && x1 >= w) || (x0 < 0 && x1 < 0) || (y0 >= 1 && y1 >= 1) || (y0 < 0 && y1 < 0))
        return false;

    // Top, left, right, bottom: the order decides which crossing is kept.
    const float edges[4][4] = {
        {0, 0, w, 0},
        {0, 0, 0, 1},
        {w, 0, w, 1},
        {0, 1, w, 1},
    };

    if (in0 != in1) {
        // From the outside end toward the inside one; only proper crossings
        // count, so an end exactly on the far edges is not drawn.
        float& ox = in0 ? x1 : x0;
        float& oy = in0 ? y1 : y0;
        float ix = in0 ? x0 : x1;
        float iy = in0 ? y0 : y1;
        for (int e = 0; e < 4; e++) {
            float cx, cy;
            if (SegmentsIntersect(edges[e][0], edges[e][1], edges[e][2], edges[e][3],
                                  ox, oy, ix, iy, &cx, &cy)) {
                ox = Clamp(cx, 0, w);
                oy = Clamp(cy, 0, 1);
                return true;
            }
        }
        return false;
    }

    // Both ends outside: the segment must cross the border twice.
    float cx[2], cy[2];
    int found = 0;
    for (int e = 0; e < 4 && found < 2; e++) {
        float x, y;
        if (SegmentsIntersect(edges[e][0], edges[e][1], edges[e][2], edges[e][3],
                              x1, y1, x0, y0, &x, &y)) {
            cx[found] = Clamp(x, 0, w);
            cy[found] = Clamp(y, 0, 1);
            found++;
        }
    }
    if (found < 2)
        return false;
    float d0 = (cx[0] - x1) * (cx[0] - x1) + (cy[0] - y1) * (cy[0] - y1);
    float d1 = (cx[1] - x1) * (cx[1] - x1) + (cy[1] - y1) * (cy[1] - y1);
    int near = d1 < d0 ? 1 : 0;
    x1 = cx[near];
    y1 = cy[near];
    x0 = cx[1 - near];
    y0 = cy[1 - near];
    return true;
}

bool Canvas::ClipRect(float& x0, float& y0, float& x1, float& y1)
{
    float w = ScreenWidth();
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= w && x1 >= w) || (y0 >= 1 && y1 >= 1))
        return false;
    // Only the low sides of the top-left and the high sides of the
    // bottom-right corner are clamped.
    x0 = x0 > 0 ? x0 : 0;
    y0 = y0 > 0 ? y0 : 0;
    x1 = x1 < w ? x1 : w;
    y1 = y1 < 1 ? y1 : 1;
    return true;
}

void Canvas::DrawLine(float x0, float y0, float x1, float y1, Uint32 colour)
{
    ToScreen(x0, y0);
    ToScreen(x1, y1);
    if (!ClipSegment(x0, y0, x1, y1))
        return;
    RasterLine(ToPixelX(x0), ToPixelY(y0), ToPixelX(x1), ToPixelY(y1), screen, colour);
}

void Canvas::DrawWideLine(float x0, float y0, float x1, float y1, Uint32 colour, Uint32 other,
                          int dash)
{
    ToScreen(x0, y0);
    ToScreen(x1, y1);
    if (!ClipSegment(x0, y0, x1, y1))
        return;
    int px0 = ToPixelX(x0), py0 = ToPixelY(y0), px1 = ToPixelX(x1), py1 = ToPixelY(y1);
    // The copy goes across the line's run; a line from edge to edge of the
    // screen has no room for it and stays one pixel wide.
    bool steep = abs(py1 - py0) > abs(px1 - px0);
    int low = steep ? (px0 < px1 ? px0 : px1) : (py0 < py1 ? py0 : py1);
    int high = steep ? (px0 > px1 ? px0 : px1) : (py0 > py1 ? py0 : py1);
    int last = steep ? 319 : 239;
    int side = high < last ? 1 : (low > 0 ? -1 : 0);
    if (side == 0)
        RasterLineDashed(px0, py0, px1, py1, screen, colour, other, dash);
    else if (steep)
        RasterLinePair(px0, py0, px1, py1, side, 0, screen, colour, other, dash);
    else
        RasterLinePair(px0, py0, px1, py1, 0, side, screen, colour, other, dash);
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Uint32 colour)
{
    ToScreen(x0, y0);
    ToScreen(x1, y1);
    if (!ClipRect(x0, y0, x1, y1))
        return;
    int px0 = ToPixelX(x0);
    int py0 = ToPixelY(y0);
    int px1 = ToPixelX(x1);
    int py1 = ToPixelY(y1);
    if (!screen)
        return;
    // The far edges are exclusive; the colour goes in unblended.
    SDL_Rect box;
    box.x = (Sint16)px0;
    box.y = (Sint16)py0;
    box.w = (Uint16)(px1 - px0);
    box.h = (Uint16)(py1 - py0);
    SDL_FillRect(screen, &box, colour);
}

void Canvas::DrawText(float x, float y, const char* text, TTF_Font* font, SDL_Color colour)
{
    ToScreen(x, y);
    if (!Inside(x, y, ScreenWidth()))
        return;
    texts.Draw(screen, ToPixelX(x), ToPixelY(y), text, font, colour);
}

bool Canvas::MeasureText(const char* text, TTF_Font* font, float* width, float* height)
{
    int w, h;
    if (!texts.Size(text, font, &w, &h))
        return false;
    // 320 and 240 text pixels per unit, not the 319 and 239 of ToPixelX/Y.
    *width = ((1.0f / ScreenAspect) / 320.0f) * (float)w;
    *height = (float)h * 0.004166667f;
    return true;
}
