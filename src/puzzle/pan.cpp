// Zoom and pan in play: the wheel, Y with up and down, the pointer dragging
// empty space, and the zoomed view following what the keys do. The view's
// window of height 1 goes on following the graph as ever; zoomed in, the
// view shows part of it (render/zoom.cpp).
#include "app/game.h"
#include "app/input.h"
#include "app/progress.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"

// How far inside the zoomed window's edge, in normalised screen units, the
// view keeps a point that the keys select or move: more than the margin
// of a move, so that a moving point takes the view along before it stops.
static const float followInset = 0.2f;

void Puzzle::UpdateZoom(const Node* from, float fromX, float fromY, bool pointed)
{
    // A solve glides the whole graph into view.
    if (gliding)
        return;
    View* view = owner->view;
    Input* input = owner->input;
    Pointer& pointer = input->pointer;
    if (pointer.wheel)
        ZoomAtPixel(view->zoomLevel + pointer.wheel, pointer.wheelX, pointer.wheelY);
    if (selected && !pointed) {
        float x = selected->x, y = selected->y;
        bool moved = x != fromX || y != fromY;
        bool outside = x < view->left || x > view->right || y < view->top || y > view->bottom;
        // Selected anew, put elsewhere by undo or redo, or moved by the
        // keys while out of sight. A move in sight takes the view along
        // itself (PanWithMove).
        if (selected != from || (moved && (!input->IsHeld(KEY_A) || outside)))
            view->Follow(x, y, followInset);
    }
    view->EasePan();
}

void Puzzle::ZoomKeys(int steps)
{
    if (!selected)
        return;
    View* view = owner->view;
    int was = view->zoomLevel;
    view->ZoomAround(was + steps, view->ToScreenX(selected->x), view->ToScreenY(selected->y));
    view->Follow(selected->x, selected->y, followInset);
    if (view->zoomLevel != was)
        owner->progress->Zoomed();
}

void Puzzle::ZoomAtPixel(int level, int px, int py)
{
    View* view = owner->view;
    int was = view->zoomLevel;
    view->ZoomAround(level, FromPixelX(px), FromPixelY(py));
    if (view->zoomLevel != was)
        owner->progress->Zoomed();
}

void Puzzle::PanWithMove(unsigned direction)
{
    View* view = owner->view;
    if (!view->zoomLevel || !selected)
        return;
    float in = view->FixedSize(followInset);
    float x = selected->x, y = selected->y;
    switch (direction) {
    case PUZZLE_UP:
        if (y < view->top + in)
            view->PanBy(0, y - (view->top + in));
        break;
    case PUZZLE_LEFT:
        if (x < view->left + in)
            view->PanBy(x - (view->left + in), 0);
        break;
    case PUZZLE_RIGHT:
        if (x > view->right - in)
            view->PanBy(x - (view->right - in), 0);
        break;
    case PUZZLE_DOWN:
        if (y > view->bottom - in)
            view->PanBy(0, y - (view->bottom - in));
        break;
    default:
        break;
    }
}

bool Puzzle::StartPan()
{
    View* view = owner->view;
    Pointer& pointer = owner->input->pointer;
    if (!view->zoomLevel)
        return false;
    panning = true;
    panGrabX = view->ToWorldX(FromPixelX(pointer.pressX));
    panGrabY = view->ToWorldY(FromPixelY(pointer.pressY));
    UpdatePan();
    return true;
}

void Puzzle::UpdatePan()
{
    View* view = owner->view;
    Pointer& pointer = owner->input->pointer;
    // The world point under the press stays under the pointer, as far as
    // the window of height 1 lets the view go.
    if (pointer.moved)
        view->PanBy(panGrabX - view->ToWorldX(FromPixelX(pointer.x)),
                    panGrabY - view->ToWorldY(FromPixelY(pointer.y)));
    if (pointer.released || !pointer.down)
        EndPan();
}

void Puzzle::EndPan()
{
    if (!panning)
        return;
    panning = false;
    owner->progress->Zoomed();
}
