#pragma once

#include <SDL.h>

#include <deque>

// F1's list of the controls, drawn over the game's picture. The game is held
// still while it shows: its frame loop waits in the poll, and the time spent
// there is taken out of the game's clock.
namespace help_panel {

// Shows the list over screen until a key, a gamepad button or a click
// (which closes it and goes no further), then puts the picture back as it
// was. Every other event that arrives meanwhile is kept in later, in order,
// for the game; a request to close the window also closes the list. The
// font is Vera.ttf at fontPath. Returns the milliseconds it was shown.
Uint32 Show(SDL_Surface* screen, const char* fontPath, std::deque<SDL_Event>* later);

} // namespace help_panel
