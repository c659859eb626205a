#pragma once

#include "puzzle/par.h"

// ComputePar as it was before it skipped rotations and kept the sort's keys:
// every rotation of the outline measured both ways round. Faster versions
// must give its par and its plan, bit for bit.
int ReferencePar(const float* x, const float* y, const int* outline, int n, ParPlan* plan);
