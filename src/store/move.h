#pragma once

// One move of a point, as the puzzle's undo history keeps it and a saved
// game writes it: its slot in the node list and its world position before
// and after. A move joined to the one before it is undone and redone with
// it: a solve moves every point at once, as one step.
struct Move {
    int node;
    float fromX, fromY;
    float toX, toY;
    bool joined;
};

// The most moves an undo history keeps, and so a saved game holds: memory
// and the saved game stay bounded however long a puzzle is played.
enum { HISTORY_MOVES = 10000 };
