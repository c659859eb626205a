#pragma once

// A real Game under SDL's dummy drivers for the robustness programs (fuzz
// target, soak, memcheck session), started as main starts it, with a clock
// that only the driver moves.

#include <SDL.h>

#include "support/console_events.h"

class Game;

namespace driver {

// Dummy video and audio drivers, SDL_Init(EVERYTHING), one Game. Call once
// per process, from the folder holding Vera.ttf.
Game* Open();
// Builds the game's objects afresh on the main menu, with an empty event
// queue, rand() seeded with seed and frame time 0. Stops the previous run
// first if it still has its objects.
void Restart(Game* game, unsigned seed);
// Destroys the objects (if any), the Game, and quits SDL.
void Close(Game* game);
// One frame whose puzzle update sees frameTime = ms; the clock advances by ms.
void Step(Game* game, Uint32 ms);

// Events as the desktop would send them; PushButton and PushAxis (the
// console's) come from the tests' support.
void PushKey(int sym, bool down);
void PushType(Uint8 type); // any event type with an empty body (SDL_QUIT too)

// Fails the process (abort) with the first broken invariant.
void CheckInvariants(Game* game);

// Peak and current resident set size of this process in KiB (Linux).
long PeakRssKib();
long RssKib();

} // namespace driver
