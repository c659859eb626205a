#pragma once

#include <vector>

#include "puzzle/slot_table.h"
#include "puzzle/tlist.h"

class Node;

// The edges of a graph as Puzzle::Draw visits them: each from its earlier
// endpoint, in slot order, then in link order. Kept from frame to frame and
// read again only when the nodes or their links change: a few pointer
// comparisons a frame, where finding each link's slot walks the list.
class GraphEdges {
public:
    GraphEdges();

    // Brings the edges up to date with the graph; true when they were read
    // again (the first call, after Forget, or on a change).
    bool Update(TTypedList<Node>* nodes);
    // The next Update reads the graph again.
    void Forget() { valid = false; }

    int Count() const { return (int)from.size(); }
    // The slots of edge e's endpoints, From(e) < To(e).
    int From(int e) const { return from[e]; }
    int To(int e) const { return to[e]; }

private:
    bool Same(TTypedList<Node>* nodes) const;

    bool valid;
    std::vector<Node*> node;   // the nodes last read, by slot
    std::vector<Node*> linked; // their links, one node after another
    std::vector<int> links;    // how many links each has
    std::vector<int> from, to;
    SlotTable slots;
};
