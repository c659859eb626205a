// The view zoomed in: a window 1 / zoom high inside the window of height 1,
// around a centre the player pans. Level 0 leaves every transform to
// view.cpp, untouched.
#include "geometry/geometry.h"
#include "render/canvas.h"
#include "render/view.h"

namespace {

// Exactly 1 at level 0; each level the square root of 2 deeper.
const float zoomFactors[View::ZOOM_DEEPEST + 1] = {
    1.0f, 1.41421356f, 2.0f, 2.82842712f, 4.0f, 5.65685425f, 8.0f,
};

// How much of the way to its aim the zoomed window goes in a frame.
const float panEasing = 0.25f;

int HeldLevel(int level)
{
    return level < 0 ? 0 : (level > View::ZOOM_DEEPEST ? View::ZOOM_DEEPEST : level);
}

} // namespace

float View::ZoomOf(int level)
{
    return zoomFactors[HeldLevel(level)];
}

// At level 0 the inverse of the plain transform as the pointer has always
// taken it (WorldXAtPixel): add the edge, then multiply by the window
// height.
float View::ToWorldX(float x)
{
    if (zoomLevel)
        return x / zoom + left;
    return (x + left) * (bottom - top);
}

float View::ToWorldY(float y)
{
    if (zoomLevel)
        return y / zoom + top;
    return (y + top) * (bottom - top);
}

float View::FixedSize(float length)
{
    if (zoomLevel)
        return length / zoom;
    return length;
}

void View::ZoomAround(int level, float x, float y)
{
    level = HeldLevel(level);
    if (level == zoomLevel)
        return;
    float worldX = ToWorldX(x);
    float worldY = ToWorldY(y);
    zoomLevel = level;
    zoom = zoomFactors[level];
    if (!level) {
        CentreOn(baseX, baseY);
        return;
    }
    // The new window's left edge is where (x, y) keeps its world point.
    float halfWidth = ((1 / ScreenAspect) * 0.5f) / zoom;
    float halfHeight = 0.5f / zoom;
    panX = aimX = (worldX - x / zoom) + halfWidth;
    panY = aimY = (worldY - y / zoom) + halfHeight;
    PlaceZoomed();
}

void View::ResetZoom()
{
    if (!zoomLevel)
        return;
    zoomLevel = 0;
    zoom = 1.0f;
    CentreOn(baseX, baseY);
}

void View::SetZoom(int level, float x, float y)
{
    zoomLevel = HeldLevel(level);
    zoom = zoomFactors[zoomLevel];
    panX = aimX = x;
    panY = aimY = y;
}

void View::PanBy(float dx, float dy)
{
    if (!zoomLevel)
        return;
    panX = aimX = panX + dx;
    panY = aimY = panY + dy;
    PlaceZoomed();
}

void View::Follow(float x, float y, float inset)
{
    if (!zoomLevel)
        return;
    float halfWidth = ((1 / ScreenAspect) * 0.5f) / zoom;
    float halfHeight = 0.5f / zoom;
    float in = inset / zoom;
    if (x < aimX - halfWidth + in)
        aimX = x + halfWidth - in;
    else if (x > aimX + halfWidth - in)
        aimX = x - halfWidth + in;
    if (y < aimY - halfHeight + in)
        aimY = y + halfHeight - in;
    else if (y > aimY + halfHeight - in)
        aimY = y - halfHeight + in;
    PlaceZoomed();
}

void View::EasePan()
{
    if (!zoomLevel)
        return;
    panX = panX + (aimX - panX) * panEasing;
    panY = panY + (aimY - panY) * panEasing;
    PlaceZoomed();
}

void View::PlaceZoomed()
{
    float halfWidth = (1 / ScreenAspect) * 0.5f;
    float zoomedWidth = halfWidth / zoom;
    float zoomedHeight = 0.5f / zoom;
    // The zoomed window never leaves the window of height 1: what can be
    // zoomed into is what the plain view shows.
    float roomX = halfWidth - zoomedWidth;
    float roomY = 0.5f - zoomedHeight;
    panX = Clamp(panX, baseX - roomX, baseX + roomX);
    panY = Clamp(panY, baseY - roomY, baseY + roomY);
    aimX = Clamp(aimX, baseX - roomX, baseX + roomX);
    aimY = Clamp(aimY, baseY - roomY, baseY + roomY);
    left = panX - zoomedWidth;
    right = zoomedWidth + panX;
    top = panY - zoomedHeight;
    bottom = panY + zoomedHeight;
}
