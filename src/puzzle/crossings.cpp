/*
 * Keeps a table of crossing edge pairs up to date between calls. Update compares the graph with
 * the stored nodes and links and rereads the edges if they differ. It then stores the coordinates
 * and marks the moved points, which the tests read, before testing either all pairs or those
 * touching a moved point. Both paths go through SetPair, which keeps the table, the hits per edge
 * and the total in step.
 */
#include "puzzle/crossings.h"

#include <string.h>

#include "geometry/geometry.h"
#include "puzzle/puzzle.h"

static Uint32 Bits(float f)
{
    Uint32 u;
    memcpy(&u, &f, sizeof u);
    return u;
}

Crossings::Crossings() : valid(false), count(0), nodeCount(0), edgeCount(0)
{
}

void Crossings::Forget()
{
    valid = false;
}

void Crossings::ReadGraph(TTypedList<Node>* nodes, int n)
{
    nodeCount = n;
    edgeCount = 0;
    int k = 0;
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        node[i] = p;
        int c = p->links->Count();
        // No real count equals -1, so a node whose links do not fit makes SameGraph fail, and each
        // Update then tests every pair.
        linkCount[i] = k + c <= maxLinks ? c : -1;
        for (int a = 0; a < c; a++) {
            Node* q = p->links->Get(a);
            if (linkCount[i] >= 0)
                linked[k++] = q;
            int j = nodes->IndexOf(q);
            // A link listed at both ends yields one edge, from the lower slot; a node not found is
            // dropped here too.
            if (j <= i || j >= n || edgeCount == maxEdges)
                continue;
            from[edgeCount] = (Uint8)i;
            to[edgeCount] = (Uint8)j;
            edgeCount++;
        }
    }
}

bool Crossings::SameGraph(TTypedList<Node>* nodes, int n)
{
    if (!valid || n != nodeCount)
        return false;
    int k = 0;
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        if (p != node[i] || p->links->Count() != linkCount[i])
            return false;
        for (int a = 0; a < linkCount[i]; a++) {
            if (p->links->Get(a) != linked[k++])
                return false;
        }
    }
    return true;
}

void Crossings::Update(TTypedList<Node>* nodes)
{
    int n = nodes->Count() < maxNodes ? nodes->Count() : (int)maxNodes;
    bool same = SameGraph(nodes, n);
    if (!same)
        ReadGraph(nodes, n);

    bool anyMoved = false;
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        // Bit for bit, so that a NaN, never equal to itself, counts as moved.
        Uint32 bx = Bits(p->x), by = Bits(p->y);
        moved[i] = !same || bx != xBits[i] || by != yBits[i];
        anyMoved = anyMoved || moved[i];
        xBits[i] = bx;
        yBits[i] = by;
        x[i] = p->x;
        y[i] = p->y;
    }

    if (!same) {
        TestAll();
        valid = true;
        return;
    }
    if (!anyMoved)
        return;
    for (int e = 0; e < edgeCount; e++) {
        if (!moved[from[e]] && !moved[to[e]])
            continue;
        // If edges 2 and 5 both moved, e = 2 tests the pair and e = 5 skips it; if only 5 moved, e
        // = 5 tests it.
        for (int f = 0; f < edgeCount; f++) {
            // A pair of two moved edges is tested once, from the earlier.
            if (f == e || (f < e && (moved[from[f]] || moved[to[f]])))
                continue;
            SetPair(e, f, Cross(e, f));
        }
    }
}

bool Crossings::Cross(int e, int f) const
{
    int a = from[e], b = to[e], c = from[f], d = to[f];
    if (a == c || a == d || b == c || b == d)
        return false;
    // Each edge from its later endpoint, both ways round, as the solved
    // check tests them.
    float ox, oy;
    return SegmentsIntersect(x[b], y[b], x[a], y[a], x[d], y[d], x[c], y[c], &ox, &oy) ||
           SegmentsIntersect(x[d], y[d], x[c], y[c], x[b], y[b], x[a], y[a], &ox, &oy);
}

// Works by difference: an unchanged pair adds nothing, so a retest cannot count a crossing twice.
void Crossings::SetPair(int e, int f, bool crossing)
{
    Uint8 v = crossing ? 1 : 0;
    if (pair[e][f] == v)
        return;
    pair[e][f] = v;
    pair[f][e] = v;
    int delta = crossing ? 1 : -1;
    hits[e] += delta;
    hits[f] += delta;
    count += delta;
}

void Crossings::TestAll()
{
    // SetPair adjusts from what is stored, so the table, the hits and the count must be cleared
    // together.
    memset(pair, 0, sizeof pair);
    memset(hits, 0, sizeof hits);
    count = 0;
    for (int e = 0; e < edgeCount; e++) {
        for (int f = e + 1; f < edgeCount; f++)
            SetPair(e, f, Cross(e, f));
    }
}
