/*
 * Finds crossings by brute force along two separate paths. AllPairsCrossings works on the list
 * from Edges and marks hits by index, so its flags line up with that list. AllPairsCrossingFree
 * walks the links itself and stops at the first hit.
 */
#include "kit/crossing_pairs.h"

#include "geometry/geometry.h"

namespace kit {

std::vector<Edge> Edges(TTypedList<Node>* nodes)
{
    std::vector<Edge> edges;
    for (int i = 0; i < nodes->Count(); i++) {
        Node* p = nodes->Get(i);
        for (int a = 0; a < p->links->Count(); a++) {
            Node* q = p->links->Get(a);
            // Both ends hold the link, so it is taken from the lower slot alone. A node outside
            // the list has a negative index and its link is dropped.
            if (nodes->IndexOf(q) > i)
                edges.push_back(Edge{q, p});
        }
    }
    return edges;
}

static bool Cross(const Edge& e, const Edge& f)
{
    if (e.later == f.later || e.later == f.earlier || e.earlier == f.later ||
        e.earlier == f.earlier)
        return false;
    float x, y;
    return SegmentsIntersect(e.later->x, e.later->y, e.earlier->x, e.earlier->y, f.later->x,
                             f.later->y, f.earlier->x, f.earlier->y, &x, &y) ||
           SegmentsIntersect(f.later->x, f.later->y, f.earlier->x, f.earlier->y, e.later->x,
                             e.later->y, e.earlier->x, e.earlier->y, &x, &y);
}

int AllPairsCrossings(TTypedList<Node>* nodes, std::vector<bool>* crossing)
{
    std::vector<Edge> edges = Edges(nodes);
    std::vector<bool> hit(edges.size(), false);
    int count = 0;
    for (size_t e = 0; e < edges.size(); e++) {
        // Starting after e counts each pair once: 4 edges make at most 6 pairs.
        for (size_t f = e + 1; f < edges.size(); f++) {
            if (Cross(edges[e], edges[f])) {
                count++;
                hit[e] = hit[f] = true;
            }
        }
    }
    if (crossing)
        *crossing = hit;
    return count;
}

bool AllPairsCrossingFree(TTypedList<Node>* nodes)
{
    int count = nodes->Count();
    for (int i = 0; i < count; i++) {
        Node* p = nodes->Get(i);
        for (int a = 0; a < p->links->Count(); a++) {
            Node* q = p->links->Get(a);
            if (nodes->IndexOf(q) >= i)
                continue;
            // All slots, not just those before i, so each pair comes up again with its roles
            // swapped: edges 3-1 and 5-2 meet at i = 3, j = 5 and at i = 5, j = 3.
            for (int j = 0; j < count; j++) {
                Node* s = nodes->Get(j);
                if (s == p || s == q)
                    continue;
                for (int b = 0; b < s->links->Count(); b++) {
                    Node* t = s->links->Get(b);
                    if (t == p || t == q || nodes->IndexOf(t) >= j)
                        continue;
                    float x, y;
                    if (SegmentsIntersect(p->x, p->y, q->x, q->y, s->x, s->y, t->x, t->y, &x, &y))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace kit
