#pragma once

#include <vector>

#include "puzzle/tlist.h"

class Node;

// The slot of each node of a list, made once and looked up by a binary
// search: what TList::IndexOf finds by walking the list.
class SlotTable {
public:
    // Notes the list's nodes and their slots, forgetting the last list's.
    void Read(TTypedList<Node>* nodes);
    // The first slot of the node in the list read, or -1.
    int SlotOf(const Node* node) const;

private:
    struct Entry {
        const Node* node;
        int slot;
    };
    // By address, then slot.
    struct EntryOrder {
        bool operator()(const Entry& a, const Entry& b) const;
        bool operator()(const Entry& a, const Node* b) const;
    };

    std::vector<Entry> entries; // kept between reads, so that reading allocates once
};
