#pragma once

// What the robustness programs (fuzz target, soak, memcheck session) add to
// the kit: one headless game per process, the invariants as a hard stop,
// and the process's memory.

#include "kit/events.h"
#include "kit/game_run.h"

namespace driver {

// SDL's dummy video and audio drivers, then the kit's game. Call once per
// process, from the folder holding Vera.ttf.
kit::GameRun* Open();

// Fails the process (abort) with the first broken invariant; without
// allPairs, the solved check and the crossings shown are left unchecked.
void CheckInvariants(Game* game, bool allPairs = true);

// Peak and current resident set size of this process in KiB (Linux).
long PeakRssKib();
long RssKib();

} // namespace driver
