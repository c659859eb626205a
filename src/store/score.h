#pragma once

#include <SDL.h>

// How play of a puzzle has gone so far: what the records count when it is
// solved.
struct Score {
    Uint32 played; // milliseconds of play with no menu screen open
    Uint32 moves;  // moves made, undo and redo included
    bool helped;   // Solve was used on this deal

    Score() : played(0), moves(0), helped(false) {}
};
