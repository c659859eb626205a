#include "puzzle/slot_table.h"

#include <algorithm>
#include <functional>

bool SlotTable::EntryOrder::operator()(const Entry& a, const Entry& b) const
{
    if (a.node != b.node)
        return std::less<const Node*>()(a.node, b.node);
    return a.slot < b.slot;
}

bool SlotTable::EntryOrder::operator()(const Entry& a, const Node* b) const
{
    return std::less<const Node*>()(a.node, b);
}

void SlotTable::Read(TTypedList<Node>* nodes)
{
    int n = nodes->Count();
    entries.resize(n);
    for (int i = 0; i < n; i++) {
        entries[i].node = nodes->Get(i);
        entries[i].slot = i;
    }
    std::sort(entries.begin(), entries.end(), EntryOrder());
}

int SlotTable::SlotOf(const Node* node) const
{
    std::vector<Entry>::const_iterator at =
        std::lower_bound(entries.begin(), entries.end(), node, EntryOrder());
    return at != entries.end() && at->node == node ? at->slot : -1;
}
