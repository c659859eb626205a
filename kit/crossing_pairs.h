#pragma once

// The graph's crossings found the slow way, every pair of edges tested
// directly: what the crossing display and the solved check must agree with.

#include <vector>

#include "puzzle/puzzle.h"

namespace kit {

// An edge as the solved check takes it: from its later endpoint.
struct Edge {
    Node* later;
    Node* earlier;
};

// The edges in drawing order: from the earlier endpoint, slot by slot, then
// in link order.
std::vector<Edge> Edges(TTypedList<Node>* nodes);

// Pairs of edges without a shared endpoint that cross, each pair tested both
// ways round, at the nodes' coordinates as they are. crossing, when given,
// gets one entry per edge in drawing order: whether it crosses another.
int AllPairsCrossings(TTypedList<Node>* nodes, std::vector<bool>* crossing = 0);

// Puzzle::IsCrossingFree as it once was, every pair of edges tested: each
// edge from its later endpoint (a link to a node outside the list counts as
// earlier), each pair both ways round, the slots looked up with
// TList::IndexOf, stopping at the first crossing.
bool AllPairsCrossingFree(TTypedList<Node>* nodes);

} // namespace kit
