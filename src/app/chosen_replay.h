#pragma once

struct Replay;

// The replay the player chose to watch at the start (platform::ChosenReplay),
// decoded into *replay. False when none was chosen, or when its code cannot
// be watched: a code that does not decode (store/replay.h says what it
// checks: a deal or a point that does not exist, a position that is not
// finite or not in the field). Such a code is told to the platform
// (platform::RefuseReplay), which on the desktop ends the game there.
bool ReadChosenReplay(Replay* replay);
