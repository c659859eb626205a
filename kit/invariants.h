#pragma once

// What must hold after every frame, whatever the controls and the clock did:
// the mode, the menu's selection, finite view and puzzle floats, the view's
// height, the graph's size, degrees and links, and the crossings shown.

#include "puzzle/puzzle.h"

class Game;

namespace kit {

// Pairs of edges without a shared endpoint that cross, each pair tested
// directly both ways round, each edge from its later endpoint: the count the
// crossing display must show, found the slow way.
int AllPairsCrossingCount(TTypedList<Node>* nodes);

// Null when the game is consistent, else a description of the first fault.
const char* GameInvariantFailure(Game* game);

} // namespace kit
