#pragma once

// What must hold after every frame, whatever the controls and the clock did:
// the mode, the menu's selection, finite view and puzzle floats, the view's
// height, and the graph's size, degrees and links.

class Game;

namespace kit {

// Null when the game is consistent, else a description of the first fault.
const char* GameInvariantFailure(Game* game);

} // namespace kit
