/*
 * Copies the puzzle in play into a SavedGame and rebuilds it from one. Pointers between nodes
 * become slot numbers on the way out and pointers again on the way in, so node order must survive
 * the trip. Watching a replay uses the pair to set a puzzle aside and bring it back.
 */
#include "app/game.h"
#include "puzzle/puzzle.h"
#include "render/view.h"
#include "store/saved_game.h"

// Needs a graph, with selected in it: an IndexOf of -1 would turn into a huge slot number here.
void Puzzle::Capture(SavedGame* game)
{
    int n = nodes->Count();
    game->deal = deal;
    game->score = score;
    game->x.resize((size_t)n);
    game->y.resize((size_t)n);
    game->links.resize((size_t)n);
    for (int i = 0; i < n; i++) {
        Node* node = nodes->Get(i);
        game->x[(size_t)i] = node->x;
        game->y[(size_t)i] = node->y;
        std::vector<int>& links = game->links[(size_t)i];
        links.clear();
        for (int a = 0; a < node->links->Count(); a++)
            links.push_back(nodes->IndexOf(node->links->Get(a)));
    }
    game->selected = (Uint32)nodes->IndexOf(selected);
    game->offsetX = offsetX;
    game->offsetY = offsetY;
    game->targetX = targetX;
    game->targetY = targetY;
    View* view = owner->view;
    game->zoom = (Uint32)view->zoomLevel;
    // At level 0 the pan is stored as 0, whatever the view still holds.
    game->zoomX = view->zoomLevel ? view->panX : 0;
    game->zoomY = view->zoomLevel ? view->panY : 0;
    game->history = history.Moves();
    game->done = (Uint32)history.Done();
    game->showInfo = showInfo != 0;
}

void Puzzle::Restore(const SavedGame& game)
{
    Discard();
    Uint32 n = game.deal.size;
    nodes = new TTypedList<Node>(true);
    // All nodes are made before any link, since a node may link to a later slot.
    for (Uint32 i = 0; i < n; i++) {
        Node* node = new Node();
        node->x = game.x[i];
        node->y = game.y[i];
        nodes->Add(node);
    }
    // Each list in its saved order: both ends of an edge appear in both
    // lists, so the links are added one way only.
    for (Uint32 i = 0; i < n; i++) {
        Node* node = nodes->Get((int)i);
        const std::vector<int>& links = game.links[i];
        for (size_t a = 0; a < links.size(); a++)
            node->links->Add(nodes->Get(links[a]));
    }
    active = 1;
    // This and the next-deal fields below are overwritten again by StopWatching, which has its own
    // kept values.
    pointCount = n;
    selected = nodes->Get((int)game.selected);
    spin = 0;
    grabbed = false;
    offsetX = game.offsetX;
    offsetY = game.offsetY;
    targetX = game.targetX;
    targetY = game.targetY;
    panning = false;
    owner->view->SetZoom((int)game.zoom, game.zoomX, game.zoomY);
    owner->view->CentreOn(offsetX, offsetY);
    history.Restore(game.history, game.done);
    showInfo = game.showInfo ? 1 : 0;
    deal = game.deal;
    score = game.score;
    // Today, not the deal's day: a daily resumed a day late no longer passes OnItsDay.
    dealtOn = owner->Today();
    // New game deals the same kind again: the daily of its day, or any.
    dailyNext = deal.daily;
    dayNext = deal.day;
    gliding = false;
    crossings.Forget();
}
