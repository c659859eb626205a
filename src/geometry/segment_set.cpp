#include "geometry/segment_set.h"

#include <math.h>

#include "geometry/float_order.h"
#include "geometry/geometry.h"

// Why a pair may be left out. SegmentsIntersect rounds every step to float
// (an error of at most 2^-24 of the result each), so two nearly collinear
// segments far apart along their common line can come out crossing: boxes
// alone would lose such pairs. Take the directions of two segments as the
// differences x2 - x1, y2 - y1 it computes. Where they are at least an angle
// a apart, its denominator is at least sin(a) less about 2^-23 of the
// product of the two lengths, and when it reports a crossing, the points at
// its fractions u and t on the two segments are less than
// (2 + 10.001 / (sin(a) - 2^-23)) 2^-24 (W + G) apart in x and in y (W: the
// sum of the boxes' sizes, G: the larger gap between the boxes). Directions
// two groups apart below are at least 2 / directions apart, less a few
// roundings, which makes that less than 1.6e-4 (W + G): boxes widened by
// 2^-9 of their size keep every pair it could find crossing, and the pairs
// of near directions are all tested. Segments shorter than 2^-40 are paired
// with every other: underflow would void the bound.
static const int directions = SegmentSet::directions;
static const float widen = 1.0f / 512.0f;
static const uint32_t shortest = 0x2B800000u; // 2^-40, as a magnitude
static const uint32_t infinity = 0x7F800000u; // as a magnitude; above it, NaN

// A measure of the line's direction (half a turn round) without
// trigonometry: 0 to 2, never growing faster than the angle itself, so that
// two measures p apart are at least p radians apart.
static int Direction(float dx, float dy)
{
    if (OrderedFloat(dy) < 0 || (OrderedFloat(dy) == 0 && OrderedFloat(dx) < 0)) {
        dx = -dx;
        dy = -dy;
    }
    float p = OrderedFloat(dx) >= 0 ? dy / (dx + dy) : 1 + -dx / (dy - dx);
    int k = (int)(p * (directions / 2));
    // A direction next to half a turn may round up to 2, which is 0 again.
    return k < directions ? k : k - directions;
}

// What SegmentsIntersect answers, worked out from its own steps.
enum Answer { ANSWER_NO, ANSWER_YES, ANSWER_ASK };

// Its fraction n / d, rounded, strictly between 0 and 1. That needs n
// smaller than d, not 0 and of d's sign. Then n is at most the float below
// d, so n / d is at most 1 - 2^-24 and never rounds up to 1; it rounds to 0
// only at 2^-150 or below, and an n whose exponent is no more than 100
// below d's makes it more than 2^-123. The rest (d infinite or NaN, n far smaller)
// is left to the test itself.
static Answer Fraction(float n, float d)
{
    uint32_t nm = FloatMagnitude(n), dm = FloatMagnitude(d);
    if (!(nm < dm && nm != 0 && ((FloatBits(n) ^ FloatBits(d)) & 0x80000000u) == 0))
        return ANSWER_NO;
    int nExponent = (int)(nm >> 23), dExponent = (int)(dm >> 23);
    if (dExponent == 255 || nExponent + 100 < dExponent)
        return ANSWER_ASK;
    return ANSWER_YES;
}

// SegmentsIntersect's own steps up to its two fractions, operand for
// operand, and what they make of its answer (the same floats as long as no
// compiler fuses a product into a sum, which none of the game's targets
// does). The other order of the two segments negates d and swaps the
// fractions: the same answer.
static Answer Decide(float x1, float y1, float dx12, float dy12,
                     float x3, float y3, float dx34, float dy34)
{
    float d = dy12 * dx34 - dx12 * dy34;
    if (FloatMagnitude(d) == 0)
        return ANSWER_NO;
    float dy13 = y3 - y1;
    float dx13 = x3 - x1;
    Answer u = Fraction(dx12 * dy13 - dy12 * dx13, d);
    if (u == ANSWER_NO)
        return ANSWER_NO;
    Answer t = Fraction(dx34 * dy13 - dy34 * dx13, d);
    if (t == ANSWER_NO)
        return ANSWER_NO;
    return u == ANSWER_YES && t == ANSWER_YES ? ANSWER_YES : ANSWER_ASK;
}

SegmentSet::SegmentSet()
{
}

void SegmentSet::Clear()
{
    segments.clear();
}

int SegmentSet::Add(float x1, float y1, float x2, float y2, const void* end1, const void* end2)
{
    Segment s;
    s.end1 = end1;
    s.end2 = end2;
    segments.push_back(s);
    int n = (int)segments.size() - 1;
    Place(n, x1, y1, x2, y2);
    return n;
}

void SegmentSet::Place(int s, float x1, float y1, float x2, float y2)
{
    Segment& g = segments[s];
    g.x1 = x1;
    g.y1 = y1;
    g.x2 = x2;
    g.y2 = y2;
    Derive(g);
}

void SegmentSet::Derive(Segment& s)
{
    s.dx = s.x2 - s.x1;
    s.dy = s.y2 - s.y1;
    s.direction = 0;
    s.left = s.right = s.top = s.bottom = 0;
    // A difference that is not finite (so also NaN and infinite ends) makes
    // SegmentsIntersect's denominator NaN or infinite, and a length of 0 makes
    // it 0: such a segment crosses nothing.
    uint32_t mx = FloatMagnitude(s.dx), my = FloatMagnitude(s.dy);
    if (mx >= infinity || my >= infinity || (mx == 0 && my == 0)) {
        s.kind = KIND_NEVER;
        return;
    }
    float size = mx > my ? fabsf(s.dx) : fabsf(s.dy);
    if ((mx > my ? mx : my) < shortest) {
        s.kind = KIND_EVERY;
        return;
    }
    s.kind = KIND_SWEPT;
    s.direction = Direction(s.dx, s.dy);
    float margin = size * widen;
    bool rightward = OrderedFloat(s.x1) < OrderedFloat(s.x2);
    bool downward = OrderedFloat(s.y1) < OrderedFloat(s.y2);
    float left = rightward ? s.x1 : s.x2;
    float right = rightward ? s.x2 : s.x1;
    float top = downward ? s.y1 : s.y2;
    float bottom = downward ? s.y2 : s.y1;
    // Two floats further out than the rounded edges: the rounding of the
    // sums never narrows the box.
    s.left = OrderedFloat(left - margin) - 2;
    s.right = OrderedFloat(right + margin) + 2;
    s.top = OrderedFloat(top - margin) - 2;
    s.bottom = OrderedFloat(bottom + margin) + 2;
}

bool SegmentSet::NearDirections(int a, int b)
{
    int apart = a > b ? a - b : b - a;
    return apart <= 1 || apart >= directions - 1;
}

bool SegmentSet::Cross(int s, int t) const
{
    const Segment& a = segments[s];
    const Segment& b = segments[t];
    if (a.kind == KIND_SWEPT && b.kind == KIND_SWEPT && !NearDirections(a.direction, b.direction) &&
        (a.left > b.right || b.left > a.right || a.top > b.bottom || b.top > a.bottom))
        return false;
    return CandidateCrosses(s, t);
}

bool SegmentSet::CandidateCrosses(int s, int t) const
{
    const Segment& a = segments[s];
    const Segment& b = segments[t];
    if (a.end1 == b.end1 || a.end1 == b.end2 || a.end2 == b.end1 || a.end2 == b.end2)
        return false;
    if (a.kind == KIND_NEVER || b.kind == KIND_NEVER)
        return false;
    Answer answer = Decide(a.x1, a.y1, a.dx, a.dy, b.x1, b.y1, b.dx, b.dy);
    if (answer != ANSWER_ASK)
        return answer == ANSWER_YES;
    float x, y;
    return SegmentsIntersect(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, &x, &y) ||
           SegmentsIntersect(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1, a.x2, a.y2, &x, &y);
}

void SegmentSet::SortByLeft()
{
    // A radix sort, a byte a pass from the lowest: each pass keeps the order
    // of equal bytes, so equal edges keep the segments' order. The sign bit
    // flipped puts negative edges first.
    size_t n = boxes.size();
    sorting.resize(n);
    for (int shift = 0; shift < 32; shift += 8) {
        size_t start[257];
        for (int k = 0; k <= 256; k++)
            start[k] = 0;
        for (size_t i = 0; i < n; i++)
            start[((((uint32_t)boxes[i].left ^ 0x80000000u) >> shift) & 255) + 1]++;
        for (int k = 0; k < 256; k++)
            start[k + 1] += start[k];
        for (size_t i = 0; i < n; i++)
            sorting[start[(((uint32_t)boxes[i].left ^ 0x80000000u) >> shift) & 255]++] = boxes[i];
        boxes.swap(sorting);
    }
}

bool SegmentSet::VisitCandidates(PairVisit visit, void* context)
{
    int n = (int)segments.size();
    boxes.clear();
    every.clear();
    for (int s = 0; s < n; s++) {
        const Segment& g = segments[s];
        if (g.kind == KIND_SWEPT) {
            Box box = {g.left, g.right, g.top, g.bottom, g.direction, s};
            boxes.push_back(box);
        } else if (g.kind == KIND_EVERY) {
            every.push_back(s);
        }
    }

    // Pairs of directions apart whose widened boxes meet: a sweep from left
    // to right.
    SortByLeft();
    int count = (int)boxes.size();
    for (int i = 0; i < count; i++) {
        const Box& a = boxes[i];
        for (int j = i + 1; j < count; j++) {
            const Box& b = boxes[j];
            if (b.left > a.right)
                break;
            if (a.top > b.bottom || b.top > a.bottom || NearDirections(a.direction, b.direction))
                continue;
            if (!visit(context, a.segment, b.segment))
                return false;
        }
    }

    // Pairs of near directions, wherever they lie: within each group and
    // with the next group round.
    for (int k = 0; k <= directions; k++)
        groupStart[k] = 0;
    for (int i = 0; i < count; i++)
        groupStart[boxes[i].direction + 1]++;
    for (int k = 0; k < directions; k++) {
        groupStart[k + 1] += groupStart[k];
        groupFill[k] = groupStart[k];
    }
    byDirection.resize(count);
    for (int i = 0; i < count; i++)
        byDirection[groupFill[boxes[i].direction]++] = boxes[i].segment;
    for (int k = 0; k < directions; k++) {
        int next = (k + 1) % directions;
        for (int i = groupStart[k]; i < groupStart[k + 1]; i++) {
            for (int j = i + 1; j < groupStart[k + 1]; j++) {
                if (!visit(context, byDirection[i], byDirection[j]))
                    return false;
            }
            for (int j = groupStart[next]; j < groupStart[next + 1]; j++) {
                if (!visit(context, byDirection[i], byDirection[j]))
                    return false;
            }
        }
    }

    // The shortest segments, with every other that might cross.
    for (size_t i = 0; i < every.size(); i++) {
        int s = every[i];
        for (int t = 0; t < n; t++) {
            int kind = segments[t].kind;
            if (t == s || kind == KIND_NEVER || (kind == KIND_EVERY && t < s))
                continue;
            if (!visit(context, s, t))
                return false;
        }
    }
    return true;
}
