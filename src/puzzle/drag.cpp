// Pointer play: points are grabbed, dragged and let go with a mouse or a
// finger, beside the keys and never against them.
#include "app/game.h"
#include "app/input.h"
#include "app/progress.h"
#include "geometry/geometry.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"
#include "rules/limits.h"

// The radius of a node's drawn disk, in world units.
static const float rimRadius = 0.028f;
// Pixels around the drawn disk that still grab it: a fingertip is wider
// than a point.
static const int touchAllowance = 6;
// Beyond this many pixels from the pointer a point is never in reach.
static const int farPixels = 4096;

bool Puzzle::UpdatePointer()
{
    Input* input = owner->input;
    Pointer& pointer = input->pointer;
    bool held = grabbed || panning;

    if (panning)
        UpdatePan();
    if (grabbed) {
        if (pointer.moved && !pointer.pressed)
            DragTo(pointer.x, pointer.y);
        if (pointer.released)
            LetGo();
    }
    // While A holds a key move, the pointer cannot take the point away.
    if (!grabbed && !panning && pointer.pressed && !input->IsHeld(KEY_A)) {
        Node* node = NodeAt(pointer.pressX, pointer.pressY);
        if (node) {
            View* view = owner->view;
            if (node != selected)
                owner->progress->Selected();
            selected = node;
            BeginMove();
            grabbed = true;
            held = true;
            // The offset keeps the point from jumping to the pointer.
            grabX = node->x - WorldXAtPixel(view, pointer.pressX);
            grabY = node->y - WorldYAtPixel(view, pointer.pressY);
            if (pointer.x != pointer.pressX || pointer.y != pointer.pressY)
                DragTo(pointer.x, pointer.y);
            // Pressed and let go within one frame: a tap.
            if (!pointer.down)
                LetGo();
        } else if (StartPan()) {
            held = true;
        }
    }
    return held;
}

Node* Puzzle::NodeAt(int px, int py)
{
    View* view = owner->view;
    // Centres and radius as the drawing rasterises them.
    int radius = ToPixelY(view->ScaleLength(view->FixedSize(rimRadius))) + touchAllowance;
    int reach = radius * radius;
    Node* best = 0;
    int bestDistance = 0;
    for (int i = 0; i < nodes->Count(); i++) {
        Node* n = nodes->Get(i);
        int dx = px - ToPixelX(view->ToScreenX(n->x));
        int dy = py - ToPixelY(view->ToScreenY(n->y));
        // Zoomed in, far points lie thousands of pixels away: out of reach,
        // and their squares are not to overflow.
        if (dx > farPixels || dx < -farPixels || dy > farPixels || dy < -farPixels)
            continue;
        int d = dx * dx + dy * dy;
        if (d <= reach && (!best || d < bestDistance)) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

void Puzzle::DragTo(int px, int py)
{
    View* view = owner->view;
    // Unlike a key move, a drag past the margin ends on it. Zoomed in, the
    // margin is as many pixels as at level 0.
    float edge = view->FixedSize(edgeMargin);
    float x = WorldXAtPixel(view, px) + grabX, y = WorldYAtPixel(view, py) + grabY;
    selected->x = Clamp(x, view->left + edge, view->right - edge);
    selected->y = Clamp(y, view->top + edge, view->bottom - edge);
}

void Puzzle::LetGo()
{
    grabbed = false;
    EndMove();
    UpdateTarget();
    if (IsCrossingFree())
        ShowSolved();
}

void Puzzle::DropGrab()
{
    EndPan();
    if (!grabbed)
        return;
    grabbed = false;
    EndMove();
    UpdateTarget();
}
