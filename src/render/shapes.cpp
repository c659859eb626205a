#include <math.h>

#include "geometry/float_order.h"
#include "render/canvas.h"
#include "render/raster.h"
#include "render/view.h"

void Canvas::DrawArc(float cx, float cy, float r, float a0, float a1, Uint32 colour, bool antialias)
{
    ToScreen(cx, cy);
    if (space == SPACE_WORLD)
        r = view->ScaleLength(r);

    // Nine points, eight chords. Each chord starts where clipping left the
    // previous one, on the border if that one left the screen.
    float diff = a1 - a0;
    float px = cx + r * sinf(a0);
    float py = cy + r * cosf(a0);
    for (int i = 1; i <= 8; i++) {
        float a = a0 + (diff * (float)i) * 0.125f;
        float sx = px;
        float sy = py;
        px = cx + r * sinf(a);
        py = cy + r * cosf(a);
        if (!ClipSegment(sx, sy, px, py))
            continue;
        int x0 = ToPixelX(sx), y0 = ToPixelY(sy), x1 = ToPixelX(px), y1 = ToPixelY(py);
        if (antialias)
            RasterLineAA(x0, y0, x1, y1, screen, colour);
        else
            RasterLine(x0, y0, x1, y1, screen, colour);
    }
}

void Canvas::FillDisk(float cx, float cy, float r, Uint32 colour)
{
    ToScreen(cx, cy);
    if (space == SPACE_WORLD)
        r = view->ScaleLength(r);

    // Drawn whole or not at all: every corner of the bounding box must be
    // visible, so every span lands on the screen.
    float w = ScreenWidth();
    float left = cx - r, right = cx + r, top = cy - r, bottom = cy + r;
    if (!(FloatWithin(left, w) && FloatWithin(right, w) && FloatWithin(top, 1) &&
          FloatWithin(bottom, 1)))
        return;
    // The radius scales like a vertical distance, for the width too.
    RasterDisk((Sint16)ToPixelX(cx), (Sint16)ToPixelY(cy), (Sint16)ToPixelY(r), screen, colour);
}
