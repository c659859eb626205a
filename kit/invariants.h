#pragma once

// What must hold after every frame, whatever the controls and the clock did:
// the mode, the menu's selection, finite view and puzzle floats, the view's
// height (1, or 1 / zoom inside the window of height 1 when zoomed in), the
// graph's size, degrees and links, and the solved check and the crossings
// shown against every pair of edges tested directly.

#include "puzzle/puzzle.h"

class Game;

namespace kit {

// Null when the game is consistent, else a description of the first fault.
// Without allPairs neither the solved check nor the crossings shown are
// worked out again the slow way, which is most of the cost.
const char* GameInvariantFailure(Game* game, bool allPairs = true);

} // namespace kit
