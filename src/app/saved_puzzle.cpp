/*
 * Copies a puzzle in play to a plain SavedGame and rebuilds it from one. Points are linked by
 * pointers in the puzzle but by list positions in the saved form, so capture looks up each
 * pointer's index and restore turns the index back into a pointer. Both therefore depend on the
 * order of the node list, and a field added to one function needs its partner in the other.
 */
#include "app/saved_puzzle.h"

#include "app/game.h"
#include "puzzle/puzzle.h"
#include "render/view.h"
#include "store/saved_game.h"

void CaptureGame(Puzzle* puzzle, SavedGame* game)
{
    TTypedList<Node>* nodes = puzzle->nodes;
    int n = nodes->Count();
    game->size = (Uint32)n;
    game->x.resize((size_t)n);
    game->y.resize((size_t)n);
    game->links.resize((size_t)n);
    for (int i = 0; i < n; i++) {
        Node* node = nodes->Get(i);
        game->x[(size_t)i] = node->x;
        game->y[(size_t)i] = node->y;
        std::vector<int>& links = game->links[(size_t)i];
        // The caller may pass the same SavedGame again, so links from an earlier capture must go
        // before new ones are appended.
        links.clear();
        // If point 0 is linked to points 3 and 5, its entry becomes {3, 5}, in the node's own
        // order.
        for (int a = 0; a < node->links->Count(); a++)
            links.push_back(nodes->IndexOf(node->links->Get(a)));
    }
    game->selected = (Uint32)nodes->IndexOf(puzzle->selected);
    game->offsetX = puzzle->offsetX;
    game->offsetY = puzzle->offsetY;
    game->targetX = puzzle->targetX;
    game->targetY = puzzle->targetY;
    game->history = puzzle->history.Moves();
    game->done = (Uint32)puzzle->history.Done();
    game->played = puzzle->played;
    game->moves = puzzle->moves;
    game->showInfo = puzzle->showInfo != 0;
    game->helped = puzzle->helped;
    game->outline.assign(puzzle->outline, puzzle->outline + n);
    game->seedKnown = puzzle->seedKnown;
    game->seed = puzzle->seed;
    game->daily = puzzle->daily;
    game->day = puzzle->day;
    game->parKnown = puzzle->parKnown;
    game->par = puzzle->par;
}

void RestoreGame(const SavedGame& game, Puzzle* puzzle)
{
    // Done while nodes still points to the old list, which the next line overwrites.
    puzzle->Discard();
    puzzle->nodes = new TTypedList<Node>(true);
    // All points are created before any is linked, since a link may name a point later in the
    // list.
    for (Uint32 i = 0; i < game.size; i++) {
        Node* node = new Node();
        node->x = game.x[i];
        node->y = game.y[i];
        puzzle->nodes->Add(node);
    }
    // Each list in its saved order: both ends of an edge appear in both
    // lists, so the links are added one way only.
    for (Uint32 i = 0; i < game.size; i++) {
        Node* node = puzzle->nodes->Get((int)i);
        const std::vector<int>& links = game.links[i];
        for (size_t a = 0; a < links.size(); a++)
            node->links->Add(puzzle->nodes->Get(links[a]));
    }
    puzzle->active = 1;
    puzzle->pointCount = game.size;
    // An index again, so it can only be looked up once the list is filled.
    puzzle->selected = puzzle->nodes->Get((int)game.selected);
    puzzle->spin = 0;
    puzzle->grabbed = false;
    puzzle->offsetX = game.offsetX;
    puzzle->offsetY = game.offsetY;
    puzzle->targetX = game.targetX;
    puzzle->targetY = game.targetY;
    // Centred on the saved offset, not the target, so the view starts where it was when captured.
    puzzle->owner->view->CentreOn(game.offsetX, game.offsetY);
    puzzle->history.Restore(game.history, game.done);
    puzzle->played = game.played;
    puzzle->moves = game.moves;
    puzzle->showInfo = game.showInfo ? 1 : 0;
    puzzle->helped = game.helped;
    puzzle->gliding = false;
    for (Uint32 i = 0; i < game.size; i++)
        puzzle->outline[i] = game.outline[i];
    puzzle->seedKnown = game.seedKnown;
    puzzle->seed = game.seed;
    puzzle->daily = game.daily;
    puzzle->day = game.day;
    puzzle->parKnown = game.parKnown;
    puzzle->par = game.par;
    // Anything held here dates from before the points and links were replaced.
    puzzle->crossings.Forget();
}

