#pragma once

#include "rules/limits.h"

// A deal's par: a number of moves known to untangle it. The dealt points
// lie on the deal's circle (dealRadius), and points on that circle in the order of the strip's
// outline cross nowhere. So the points whose order around the circle already
// follows the outline's cyclic order (either way round, neighbours or not)
// may stay, and each other point moves once, onto the circle between its
// nearest kept points in outline order. The par keeps as many as that allows.
// Pure: it draws nothing from the game's random generator.

// Where each point goes to untangle a deal in par moves. By node slot.
struct ParPlan {
    enum { maxPoints = mostPoints };
    int par;        // points that move
    bool mirrored;  // the kept points follow the outline clockwise on screen,
                    // against the deal's own way round
    bool moves[maxPoints];            // the point in this slot is one of par's
    float x[maxPoints], y[maxPoints]; // where each point ends, in world units;
                                      // the kept points stay where they are
};

// The par of the n points (0..mostPoints) at x[slot], y[slot], on the deal's
// circle about the origin as dealt, whose slots in the outline's order are
// outline[0..n-1] (Puzzle::outline). Fills *plan when plan is not null.
int ComputePar(const float* x, const float* y, const int* outline, int n, ParPlan* plan);
