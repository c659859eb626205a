#include "kit/invariants.h"

#include <math.h>

#include "app/game.h"
#include "menu/menu.h"
#include "geometry/geometry.h"
#include "puzzle/puzzle.h"
#include "render/view.h"

namespace kit {

int AllPairsCrossingCount(TTypedList<Node>* nodes)
{
    int count = 0;
    for (int i = 0; i < nodes->Count(); i++) {
        Node* p = nodes->Get(i);
        for (int a = 0; a < p->links->Count(); a++) {
            Node* q = p->links->Get(a);
            if (nodes->IndexOf(q) >= i)
                continue;
            for (int j = 0; j < i; j++) {
                Node* s = nodes->Get(j);
                for (int b = 0; b < s->links->Count(); b++) {
                    Node* t = s->links->Get(b);
                    if (nodes->IndexOf(t) >= j || s == q || t == p || t == q)
                        continue;
                    float x, y;
                    if (SegmentsIntersect(p->x, p->y, q->x, q->y, s->x, s->y, t->x, t->y, &x, &y) ||
                        SegmentsIntersect(s->x, s->y, t->x, t->y, p->x, p->y, q->x, q->y, &x, &y))
                        count++;
                }
            }
        }
    }
    return count;
}

const char* GameInvariantFailure(Game* game)
{
    Puzzle* puzzle = game->puzzle;
    Menu* menu = game->menu;
    View* view = game->view;

    if (game->mode != MODE_MENU && game->mode != MODE_PLAY && game->mode != MODE_QUIT)
        return "mode is not a GameMode";

    if (menu->selected) {
        if (menu->selected < menu->buttons || menu->selected >= menu->buttons + menu->buttonCount)
            return "menu selection is not one of its buttons";
    } else if (menu->shown != SCREEN_NONE) {
        return "a menu screen is shown with no button selected";
    }
    if (game->mode == MODE_MENU && (menu->shown != SCREEN_MAIN || puzzle->active))
        return "menu mode without the main screen, or with a puzzle";
    if (game->mode == MODE_PLAY && !puzzle->active)
        return "play mode without a puzzle";

    if (!(isfinite(view->left) && isfinite(view->right) && isfinite(view->top) &&
          isfinite(view->bottom)))
        return "view edge not finite";
    // Tolerance: a few float steps at the magnitudes the view can reach.
    if (fabsf((view->bottom - view->top) - 1.0f) > 1e-5f)
        return "view window height is not 1";
    if (!isfinite(puzzle->spin) || !isfinite(puzzle->offsetX) || !isfinite(puzzle->offsetY) ||
        !isfinite(puzzle->targetX) || !isfinite(puzzle->targetY))
        return "puzzle float not finite";

    if (puzzle->grabbed && menu->shown != SCREEN_NONE)
        return "a point stays grabbed under a menu screen";
    if (!puzzle->active)
        return puzzle->nodes || puzzle->grabbed ? "inactive puzzle keeps a graph or a grab" : 0;

    TTypedList<Node>* nodes = puzzle->nodes;
    if (!nodes)
        return "active puzzle without a graph";
    if ((Uint32)nodes->Count() != puzzle->pointCount)
        return "graph size differs from pointCount";
    if (nodes->IndexOf(puzzle->selected) < 0)
        return "selected is not a node of the graph";
    for (int i = 0; i < nodes->Count(); i++) {
        Node* n = nodes->Get(i);
        if (!isfinite(n->x) || !isfinite(n->y))
            return "node coordinate not finite";
        if (n->links->Count() < 2)
            return "node below degree 2";
        for (int a = 0; a < n->links->Count(); a++) {
            Node* m = n->links->Get(a);
            if (m == n)
                return "self link";
            if (nodes->IndexOf(m) < 0)
                return "link to a node outside the graph";
            if (n->links->IndexOf(m) != a)
                return "duplicate link";
            if (m->links->IndexOf(n) < 0)
                return "link not mutual";
        }
    }
    // The display is brought up to date when the frame is drawn.
    if (puzzle->showCrossings && puzzle->crossings.Count() != AllPairsCrossingCount(nodes))
        return "shown crossing count differs from the all-pairs count";
    return 0;
}

} // namespace kit
