#pragma once

// One visit to every scene a game can show, through its controls. Each step
// checks that the game went where the tour expects, and the invariants after
// every frame; the process exits with status 1 where the game goes elsewhere.

#include "kit/game_run.h"

namespace driver {

// From the main menu of a started game back to it: each size with moves,
// the crossing display, a pointer drag undone and redone, pause, reset, a
// solved deal and a new game.
void VisitEveryScene(kit::GameRun* run);

// On the main menu: the desktop's fullscreen and back, the menu played in
// both. Under SDL's dummy driver the window then keeps the size of its
// 1024x768 desktop, and every later frame costs eight times as much.
void VisitFullscreen(kit::GameRun* run);

// Ends the process (status 1) unless ok, naming what was expected.
void Expect(bool ok, const char* what);

// The button pressed and released, the invariants checked after each frame.
void Tap(kit::GameRun* run, int button);

} // namespace driver
