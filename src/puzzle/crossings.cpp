/*
 * Keeps a symmetric table of which edge pairs cross, with a tally per edge and a total, and
 * updates it as points move. Update compares the graph with the nodes and links it noted last
 * time. If they differ, it rereads the edges, refills the segments and tests the candidate pairs
 * afresh; otherwise it places and retests just the edges with a moved endpoint. Both paths record
 * results through SetPair, which keeps table and tallies in step.
 */
#include "puzzle/crossings.h"

#include <string.h>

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
    // The counts and edges stay readable as they were until the next Update.
    valid = false;
}

void Crossings::ReadGraph(TTypedList<Node>* nodes, int n)
{
    slots.Read(nodes);
    nodeCount = n;
    edgeCount = 0;
    int k = 0;
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        node[i] = p;
        int c = p->links->Count();
        // A node whose links do not fit is marked -1, which no link count equals, so SameGraph
        // fails and each Update rereads the graph. Its edges are still taken below.
        linkCount[i] = k + c <= maxLinks ? c : -1;
        for (int a = 0; a < c; a++) {
            Node* q = p->links->Get(a);
            if (linkCount[i] >= 0)
                linked[k++] = q;
            int j = slots.SlotOf(q);
            // A link found from its later endpoint is skipped, so an edge linked both ways is
            // stored once, with from < to.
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
        // Added in edge order, so that a segment's index is its edge number.
        segments.Clear();
        for (int e = 0; e < edgeCount; e++)
            segments.Add(x[to[e]], y[to[e]], x[from[e]], y[from[e]], node[to[e]], node[from[e]]);
        TestAll();
        valid = true;
        return;
    }
    if (!anyMoved)
        return;
    // All moved segments are placed before any is tested, or a pair of two moved edges would be
    // tested against an old position.
    for (int e = 0; e < edgeCount; e++) {
        if (moved[from[e]] || moved[to[e]])
            segments.Place(e, x[to[e]], y[to[e]], x[from[e]], y[from[e]]);
    }
    for (int e = 0; e < edgeCount; e++) {
        if (!moved[from[e]] && !moved[to[e]])
            continue;
        for (int f = 0; f < edgeCount; f++) {
            // A pair of two moved edges is tested once, from the earlier.
            if (f == e || (f < e && (moved[from[f]] || moved[to[f]])))
                continue;
            // Each edge from its later endpoint, both ways round, as the
            // solved check tests them.
            SetPair(e, f, segments.Cross(e, f));
        }
    }
}

void Crossings::SetPair(int e, int f, bool crossing)
{
    Uint8 v = crossing ? 1 : 0;
    // Tallies change only when the pair flips, so setting the same result twice counts once.
    if (pair[e][f] == v)
        return;
    pair[e][f] = v;
    pair[f][e] = v;
    int delta = crossing ? 1 : -1;
    hits[e] += delta;
    hits[f] += delta;
    count += delta;
}

bool Crossings::MarkIfCrossing(void* context, int e, int f)
{
    Crossings* crossings = static_cast<Crossings*>(context);
    if (crossings->segments.CandidateCrosses(e, f))
        crossings->SetPair(e, f, true);
    return true;
}

void Crossings::TestAll()
{
    memset(pair, 0, sizeof pair);
    memset(hits, 0, sizeof hits);
    count = 0;
    // The pairs left out are ones that do not cross.
    segments.VisitCandidates(MarkIfCrossing, this);
}
