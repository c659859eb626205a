/*
 * Keeps a graph's edges as pairs of slots, rebuilt by Update only when Same finds the node list or
 * a link differing from the copy taken at the last read.
 */
#include "puzzle/graph_edges.h"

#include "puzzle/puzzle.h"

GraphEdges::GraphEdges() : valid(false)
{
}

bool GraphEdges::Same(TTypedList<Node>* nodes) const
{
    int n = nodes->Count();
    // The size test comes first because the loop indexes node and links up to n.
    if (!valid || n != (int)node.size())
        return false;
    size_t k = 0;
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        int c = p->links->Count();
        if (p != node[i] || c != links[i])
            return false;
        for (int a = 0; a < c; a++) {
            if (p->links->Get(a) != linked[k++])
                return false;
        }
    }
    return true;
}

bool GraphEdges::Update(TTypedList<Node>* nodes)
{
    if (Same(nodes))
        return false;
    slots.Read(nodes);
    node.clear();
    linked.clear();
    links.clear();
    from.clear();
    to.clear();
    int n = nodes->Count();
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        node.push_back(p);
        int c = p->links->Count();
        links.push_back(c);
        for (int a = 0; a < c; a++) {
            Node* q = p->links->Get(a);
            linked.push_back(q);
            int j = slots.SlotOf(q);
            // An edge is in both nodes' lists: between slots 2 and 5, node 2 adds it and node 5
            // skips it.
            if (j <= i)
                continue;
            from.push_back(i);
            to.push_back(j);
        }
    }
    valid = true;
    return true;
}
