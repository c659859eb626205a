#pragma once

#include "puzzle/tlist.h"

class Node;

// The node steps places after from (1: the next, -1: the previous) in the
// clockwise order of the nodes about the middle of their bounding box,
// starting straight above it (world y grows downward). Nodes at the same
// angle go nearer first, then in slot order. Returns from if it is not in
// nodes; only the first mostPoints nodes take part.
Node* ClockwiseStep(TTypedList<Node>* nodes, Node* from, int steps);
