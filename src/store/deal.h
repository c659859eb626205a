#pragma once

#include <SDL.h>

#include "rules/limits.h"

// How a puzzle came about: the deal that made it and the moves known to
// untangle it. What the puzzle in play, its saved game and the screens
// share.
struct Deal {
    Uint32 size;      // points dealt
    bool seedKnown;   // false for a game an earlier version saved
    Uint32 seed;      // the generator's seed the deal came from ...
    bool drawnKnown;  // false for a game an earlier version saved
    Uint32 drawn;     // ... after this many values were drawn from it
    bool daily;       // the daily puzzle of day
    Uint32 day;       // days since 1970-01-01, UTC
    bool parKnown;    // false for a game an earlier version saved
    Uint32 par;
    // The slots in the order of the dealt strip's outline: points on a
    // circle in this order cross nowhere.
    int outline[mostPoints];

    // Nothing dealt: no points, nothing known, the outline in slot order.
    Deal();
};
