/*
 * Tests the game's state rule by rule and returns the text of the first one broken, or 0. The
 * order carries meaning: mode and menu come first, then the view, then the puzzle, whose graph is
 * walked only once it is known to exist. The costly pairwise comparisons come last, over links
 * already found sound, and run only when allPairs is set.
 */
#include "kit/invariants.h"

#include <math.h>

#include <vector>

#include "app/game.h"
#include "kit/crossing_pairs.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"

namespace kit {

const char* GameInvariantFailure(Game* game, bool allPairs)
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
    // Menu mode shows the main menu or a screen of More's, over no puzzle.
    bool menuScreen = menu->shown == SCREEN_MAIN || menu->shown >= SCREEN_MORE;
    // The test for More's screens relies on the order of the enum: any screen placed after
    // SCREEN_MORE is accepted in menu mode.
    if (game->mode == MODE_MENU && (!menuScreen || puzzle->active))
        return "menu mode without the main screen or More's, or with a puzzle";
    // The game may end while a replay is watched.
    if (puzzle->watching && game->mode != MODE_QUIT && (!puzzle->active || game->mode != MODE_PLAY))
        return "a replay watched without a puzzle in play";
    if (game->mode == MODE_PLAY && !puzzle->active)
        return "play mode without a puzzle";

    // Finiteness goes first because comparisons with NaN are false: a NaN height would slip
    // through the fabsf test at zoom level 0.
    if (!(isfinite(view->left) && isfinite(view->right) && isfinite(view->top) &&
          isfinite(view->bottom)))
        return "view edge not finite";
    // Tolerance: a few float steps at the magnitudes the view can reach.
    float height = view->bottom - view->top;
    if (view->zoomLevel < 0 || view->zoomLevel > View::ZOOM_DEEPEST)
        return "zoom level out of range";
    if (view->zoomLevel == 0 && fabsf(height - 1.0f) > 1e-5f)
        return "view window height is not 1";
    if (view->zoomLevel != 0) {
        if (!(height >= 0.125f - 1e-5f && height <= 1.0f + 1e-5f))
            return "zoomed window height outside 1/8 to 1";
        // Height and zoom are kept separately and must stay reciprocal: a height of 0.25 needs a
        // zoom of 4.
        if (fabsf(height * view->zoom - 1.0f) > 1e-4f)
            return "zoomed window height is not 1 / zoom";
        // Inside the window of height 1 around the view's centre.
        float halfWidth = (1 / ScreenAspect) * 0.5f;
        // The unzoomed window is 1 high and 1 / ScreenAspect wide, centred on baseX, baseY.
        // Zooming may move the window about inside it but not show anything beyond its edges.
        if (view->left < view->baseX - halfWidth - 1e-5f || view->right > view->baseX + halfWidth + 1e-5f ||
            view->top < view->baseY - 0.5f - 1e-5f || view->bottom > view->baseY + 0.5f + 1e-5f)
            return "zoomed window outside the window of height 1";
    }
    if (!isfinite(puzzle->spin) || !isfinite(puzzle->offsetX) || !isfinite(puzzle->offsetY) ||
        !isfinite(puzzle->targetX) || !isfinite(puzzle->targetY))
        return "puzzle float not finite";

    if (puzzle->grabbed && menu->shown != SCREEN_NONE)
        return "a point stays grabbed under a menu screen";
    if (puzzle->panning && menu->shown != SCREEN_NONE)
        return "the view stays dragged under a menu screen";
    // An inactive puzzle must have let go of its graph, and the check ends here either way, since
    // the rules below need the nodes.
    if (!puzzle->active)
        return puzzle->nodes || puzzle->grabbed || puzzle->panning
                   ? "inactive puzzle keeps a graph, a grab or a drag of the view"
                   : 0;
    if (puzzle->gliding && view->zoomLevel != 0)
        return "a solve glides zoomed in";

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
            // IndexOf gives the first match, so a repeated neighbour shows at its second place:
            // one held at 0 and 2 gives 0 when a is 2.
            if (n->links->IndexOf(m) != a)
                return "duplicate link";
            // Edges takes a link from one end only, so a link missing on the other side could drop
            // an edge from the count.
            if (m->links->IndexOf(n) < 0)
                return "link not mutual";
        }
    }
    if (allPairs && puzzle->IsCrossingFree() != AllPairsCrossingFree(nodes))
        return "the solved check differs from the all-pairs test";
    // The display is brought up to date when the frame is drawn.
    // A replay watched shows no crossings.
    if (puzzle->showInfo && !puzzle->watching && allPairs) {
        std::vector<bool> crossing;
        if (puzzle->crossings.Count() != AllPairsCrossings(nodes, &crossing))
            return "shown crossing count differs from the all-pairs count";
        // The sizes must agree before the loop below asks for each edge by number.
        if (puzzle->crossings.EdgeCount() != (int)crossing.size())
            return "the crossing display numbers another set of edges";
        // Equal counts are not enough: one crossing between the wrong two edges also counts 1.
        // Index e means the same edge on both sides only while the display numbers edges in
        // drawing order, as Edges does.
        for (size_t e = 0; e < crossing.size(); e++) {
            if (puzzle->crossings.EdgeCrosses((int)e) != crossing[e])
                return "an edge shown crossing or not differs from the all-pairs test";
        }
    }
    return 0;
}

} // namespace kit
