#pragma once

#include <SDL.h>

#include "geometry/segment_set.h"
#include "puzzle/slot_table.h"
#include "puzzle/tlist.h"
#include "rules/limits.h"

class Node;

// Which edges of the graph cross, by the solved check's own test: each edge
// taken from its later endpoint, a pair counting when either way round
// crosses, edges with a shared endpoint never. Kept from frame to frame: only
// the pairs with an edge at a point that moved are tested again.
class Crossings {
public:
    // The generator's limits: n points make at most 2n - 3 edges.
    enum { maxNodes = mostPoints, maxEdges = 2 * mostPoints, maxLinks = 2 * maxEdges };

    Crossings();

    // Brings everything up to date with the graph: every pair is tested when
    // the edges differ from the last call's (or after Forget), else only the
    // pairs touching a point whose coordinates changed. Edges are numbered as
    // Puzzle::Draw visits them: from the earlier endpoint, in slot order, then
    // in link order. Points and edges beyond the limits are left out.
    void Update(TTypedList<Node>* nodes);
    // The next Update tests every pair again.
    void Forget();

    // Pairs of edges that cross.
    int Count() const { return count; }
    int EdgeCount() const { return edgeCount; }
    // Edge e (0..EdgeCount()-1) crosses at least one other.
    bool EdgeCrosses(int e) const { return hits[e] > 0; }

private:
    Crossings(const Crossings&);
    Crossings& operator=(const Crossings&);

    // Reads the graph's edges into from and to, and notes its nodes and
    // links for SameGraph.
    void ReadGraph(TTypedList<Node>* nodes, int n);
    // The same nodes with the same links, in the same order, as last read:
    // a few pointer comparisons, where reading the edges looks every link up.
    bool SameGraph(TTypedList<Node>* nodes, int n);
    void SetPair(int e, int f, bool crossing);
    // A visit of SegmentSet's candidates: sets the pair if it crosses.
    static bool MarkIfCrossing(void* context, int e, int f);
    void TestAll();

    bool valid;
    int count;
    int nodeCount;
    Node* node[maxNodes];
    Uint32 xBits[maxNodes], yBits[maxNodes]; // coordinates last tested, bit for bit
    float x[maxNodes], y[maxNodes];
    bool moved[maxNodes];
    int edgeCount;
    Uint8 from[maxEdges], to[maxEdges];      // slots, from < to
    Node* linked[maxLinks];                  // every node's links, one after another
    int linkCount[maxNodes];                 // -1 where they did not fit
    int hits[maxEdges];                      // crossing partners per edge
    Uint8 pair[maxEdges][maxEdges];          // 1 where two edges cross
    SlotTable slots;                         // the slots of the nodes last read
    SegmentSet segments;                     // edge e, from its later endpoint
};
