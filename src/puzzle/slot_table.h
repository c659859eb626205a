#pragma once

#include <vector>

#include "puzzle/tlist.h"

class Node;

// The slot of each node of a list, in a hash table made once: what
// TList::IndexOf finds by walking the list.
class SlotTable {
public:
    SlotTable();

    // Notes the list's nodes (none of them null) and their slots,
    // forgetting the last list's.
    void Read(TTypedList<Node>* nodes);
    // The first slot of the node in the list read, or -1.
    int SlotOf(const Node* node) const;

private:
    // Where a node's search starts.
    unsigned Home(const Node* node) const;

    std::vector<const Node*> keys; // null where empty; kept between reads
    std::vector<int> slots;
    unsigned mask;                 // the table's size less one, a power of two
};
