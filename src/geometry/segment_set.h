#pragma once

#include <stdint.h>

#include <vector>

// A set of segments that finds the pairs SegmentsIntersect finds crossing
// without testing every pair: a sweep over boxes and a grouping by direction
// leave out only pairs it provably finds apart, and a pair left in gets its
// answer, from its own arithmetic up to its two divisions (and from the
// test itself where their rounding could decide), so the answers are the
// all-pairs answers on every input, rounding, NaN and infinity included.
class SegmentSet {
public:
    // Half a turn of directions is split into this many groups: pairs of
    // segments in the same or neighbouring groups are always tested.
    enum { directions = 512 };

    // Calls back with two segment numbers; false stops the visit.
    typedef bool (*PairVisit)(void* context, int s, int t);

    SegmentSet();

    // No segments. The storage is kept for the next ones.
    void Clear();
    // Adds the segment from (x1, y1) to (x2, y2), which SegmentsIntersect
    // takes in that order, between the endpoints end1 and end2 (any
    // identities: segments with one in common never cross). Returns its
    // number, counting from 0.
    int Add(float x1, float y1, float x2, float y2, const void* end1, const void* end2);
    // Moves segment s, keeping its endpoints' identities.
    void Place(int s, float x1, float y1, float x2, float y2);
    int Count() const { return (int)segments.size(); }

    // SegmentsIntersect(s, t) or SegmentsIntersect(t, s), each taken as
    // added; false when the two share an endpoint.
    bool Cross(int s, int t) const;
    // Cross for a pair that VisitCandidates gave, without the tests that
    // made it a candidate.
    bool CandidateCrosses(int s, int t) const;
    // Calls visit for every pair (s, t) that might cross, each pair once,
    // in no particular order, until visit returns false. True when it
    // never did. Every pair for which Cross holds is visited.
    bool VisitCandidates(PairVisit visit, void* context);

private:
    // How a segment takes part in the sweep.
    enum Kind {
        KIND_NEVER, // no length, or a coordinate or a difference not finite: crosses nothing
        KIND_EVERY, // too short for the sweep's bound: paired with every other
        KIND_SWEPT
    };

    struct Segment {
        float x1, y1, x2, y2;
        float dx, dy; // x2 - x1 and y2 - y1, as SegmentsIntersect computes them
        const void* end1;
        const void* end2;
        int kind;
        int direction;                  // 0..directions-1, half a turn round
        int32_t left, right, top, bottom; // the widened box, in ordered float bits
    };

    // What the sweep reads of a segment, side by side.
    struct Box {
        int32_t left, right, top, bottom;
        int direction;
        int segment;
    };
    // Directions in the same group or in neighbouring ones.
    static bool NearDirections(int a, int b);
    void Derive(Segment& s);
    // Sorts boxes by left edge, segments in order where the edges are equal.
    void SortByLeft();

    std::vector<Segment> segments;
    std::vector<Box> boxes;       // KIND_SWEPT segments, by left edge
    std::vector<Box> sorting;     // SortByLeft's other half
    std::vector<int> every;       // KIND_EVERY segments
    std::vector<int> byDirection; // KIND_SWEPT segments grouped by direction
    int groupStart[directions + 1]; // where each direction's group starts in byDirection
    int groupFill[directions];      // where the next one of each group goes
};
