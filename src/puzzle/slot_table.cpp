#include "puzzle/slot_table.h"

#include <stdint.h>

SlotTable::SlotTable() : mask(0)
{
}

unsigned SlotTable::Home(const Node* node) const
{
    // Nodes lie at least 8 bytes apart: the low bits say nothing.
    uintptr_t a = (uintptr_t)node;
    return (unsigned)((a >> 3) ^ (a >> 11)) & mask;
}

void SlotTable::Read(TTypedList<Node>* nodes)
{
    int n = nodes->Count();
    unsigned size = 16;
    while (size < 2 * (unsigned)n)
        size *= 2;
    mask = size - 1;
    keys.assign(size, (const Node*)0);
    slots.assign(size, -1);
    for (int i = 0; i < n; i++) {
        const Node* p = nodes->Get(i);
        unsigned h = Home(p);
        while (keys[h] && keys[h] != p)
            h = (h + 1) & mask;
        // A node listed twice keeps its first slot, as IndexOf finds it.
        if (!keys[h]) {
            keys[h] = p;
            slots[h] = i;
        }
    }
}

int SlotTable::SlotOf(const Node* node) const
{
    if (keys.empty() || !node)
        return -1;
    for (unsigned h = Home(node); keys[h]; h = (h + 1) & mask) {
        if (keys[h] == node)
            return slots[h];
    }
    return -1;
}
