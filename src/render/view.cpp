#include "render/view.h"

#include "render/canvas.h"

View::View(Game* game)
    : owner(game), left(0), top(0), right(1.0f), bottom(1.0f), aspect(0.75f), zoomLevel(0),
      zoom(1.0f), panX(0), panY(0), aimX(0), aimY(0), baseX(0), baseY(0)
{
}

void View::CentreOn(float cx, float cy)
{
    baseX = cx;
    baseY = cy;
    if (zoomLevel) {
        PlaceZoomed();
        return;
    }
    float hw = (1 / ScreenAspect) * 0.5f;
    left = cx - hw;
    right = hw + cx;
    top = cy - 0.5f;
    bottom = cy + 0.5f;
}

// Divides first and subtracts the edge after: with the window height at 1
// this is a translation, and the drawn pixels depend on this exact form.
float View::ToScreenX(float x)
{
    if (zoomLevel)
        return (x - left) * zoom;
    return x / (bottom - top) - left;
}

float View::ToScreenY(float y)
{
    if (zoomLevel)
        return (y - top) * zoom;
    return y / (bottom - top) - top;
}

float View::ScaleLength(float length)
{
    if (zoomLevel)
        return length * zoom;
    return length / (bottom - top);
}
