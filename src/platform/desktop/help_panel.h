#pragma once

#include <SDL.h>

#include <deque>

// F1's list of the controls, drawn over the game's picture. The game is held
// still while it shows: its frame loop waits in the poll, and the time spent
// there is taken out of the game's clock.
namespace help_panel {

// Where the list's texts go on the 320x240 screen. The panel's face runs
// from x 5 and y 3 up to (not including) faceRight and faceBottom. The
// lines of controls start at firstLine, each one line skip of the 8-point
// font below the one before; the line saying how to close the list,
// centred, follows two pixels below the last.
const int headingColumn = 12, controlColumn = 20, doesColumn = 140, firstLine = 22;
const int faceRight = 315, faceBottom = 237;
const char* const closing = "Any key or click closes this list.";

// Shows the list over screen until a key, a gamepad button or a click
// (which closes it and goes no further), then puts the picture back as it
// was. Every other event that arrives meanwhile is kept in later, in order,
// for the game; a request to close the window also closes the list. The
// font is Vera.ttf at fontPath. Returns the milliseconds it was shown.
Uint32 Show(SDL_Surface* screen, const char* fontPath, std::deque<SDL_Event>* later);

} // namespace help_panel
