#include "puzzle/par.h"

#include <assert.h>
#include <math.h>
#include <stdint.h>

static const int maxPoints = ParPlan::maxPoints;
static const float radius = dealRadius;
static const float fullTurn = 6.28318531f;

namespace {

// Which half of the turn a point's angle falls in, the angle measured as the
// deal lays points out (x = sin, y = cos): 0 for [0, pi), 1 for [pi, 2 pi),
// -1 for the origin, which has none and goes first.
int Half(float x, float y)
{
    if (x == 0 && y == 0)
        return -1;
    return x > 0 || (x == 0 && y > 0) ? 0 : 1;
}

// Orders slots by angle without trigonometry, so that the par is the same
// on every flavour whatever its maths library: products of floats are exact
// in double, and the sign of their difference is then exact too. Points in
// one direction keep their slot order. Each point's half and coordinates in
// double are worked out once, not at every comparison: floats are software
// on the console.
struct AngleOrder {
    const int* half;
    const double* x;
    const double* y;

    bool operator()(int a, int b) const
    {
        if (half[a] != half[b])
            return half[a] < half[b];
        double turn = x[b] * y[a] - y[b] * x[a];
        if (turn != 0)
            return turn > 0;
        return a < b;
    }
};

// Sorts slots[0..n-1] by order, a strict order of them all, so that any
// sort gives the same. By binary insertion: few comparisons (each two
// products in double, software on the console), moves that cost next to
// nothing, and less code than std::sort's, which the page downloads.
void SortSlots(int* slots, int n, const AngleOrder& order)
{
    for (int i = 1; i < n; i++) {
        int slot = slots[i];
        int low = 0, high = i;
        while (low < high) {
            int mid = (low + high) >> 1;
            if (order(slot, slots[mid]))
                high = mid;
            else
                low = mid + 1;
        }
        for (int j = i; j > low; j--)
            slots[j] = slots[j - 1];
        slots[low] = slot;
    }
}

// The longest strictly increasing subsequence of seq[0..n-1]: its length,
// and in keep[] whether each index is in it.
int LongestIncreasing(const int* seq, int n, bool* keep)
{
    int tails[maxPoints]; // index of the least last value of a run of each length
    int before[maxPoints];
    int length = 0;
    for (int i = 0; i < n; i++) {
        int low = 0, high = length;
        while (low < high) {
            int mid = (low + high) / 2;
            if (seq[tails[mid]] < seq[i])
                low = mid + 1;
            else
                high = mid;
        }
        before[i] = low > 0 ? tails[low - 1] : -1;
        tails[low] = i;
        if (low == length)
            length++;
    }
    for (int i = 0; i < n; i++)
        keep[i] = false;
    for (int i = length > 0 ? tails[length - 1] : -1; i >= 0; i = before[i])
        keep[i] = true;
    return length;
}

// The length alone, of ranks 0..maxPoints-1 each at most once: the least
// last ranks of the runs of each length (the tails above) form a set, kept
// as bits, in which each new rank takes the place of the least one above
// it, or lengthens the longest run when there is none. A few word
// operations a rank instead of a binary search.
int LongestIncreasingLength(const int* seq, int n)
{
    const int words = (maxPoints + 31) / 32;
    uint32_t tails[words];
    for (int w = 0; w < words; w++)
        tails[w] = 0;
    int length = 0;
    for (int i = 0; i < n; i++) {
        int word = seq[i] >> 5;
        uint32_t bit = 1u << (seq[i] & 31);
        uint32_t above = tails[word] & ~(bit - 1);
        int at = word;
        while (above == 0 && ++at < words)
            above = tails[at];
        if (above != 0)
            tails[at] ^= above & (0u - above); // its least bit
        else
            length++;
        tails[word] |= bit;
    }
    return length;
}

} // namespace

int ComputePar(const float* x, const float* y, const int* outline, int n, ParPlan* plan)
{
    assert(n >= 0 && n <= maxPoints);

    int bySlot[maxPoints];
    for (int i = 0; i < n; i++)
        bySlot[i] = i;
    int half[maxPoints];
    double xd[maxPoints], yd[maxPoints];
    for (int i = 0; i < n; i++) {
        half[i] = Half(x[i], y[i]);
        xd[i] = x[i];
        yd[i] = y[i];
    }
    AngleOrder order = {half, xd, yd};
    SortSlots(bySlot, n, order);
    int rankOfSlot[maxPoints];
    for (int r = 0; r < n; r++)
        rankOfSlot[bySlot[r]] = r;
    // rank[i]: where the point at outline place i comes around the circle,
    // twice over so that every rotation of the outline is a run of n; and
    // mirrored, counted the other way round. No division in the loops
    // below: the console's processor has none.
    int rank[2 * maxPoints], mirroredRank[2 * maxPoints];
    for (int i = 0; i < n; i++) {
        rank[i] = rank[n + i] = rankOfSlot[outline[i]];
        mirroredRank[i] = mirroredRank[n + i] = n - 1 - rank[i];
    }

    // A set follows the outline around the circle exactly when, read in
    // outline order from its point of least rank, its ranks rise: try every
    // start, and the mirrored ranks for the other way round. The first
    // longest wins, so the plan is the same on every run. One start on, the
    // longest run loses at most the point that went to the back and gains
    // at most that point: a start is skipped while the last one measured
    // leaves it no room to beat the best.
    int best = 0;
    int bestWay = 0, bestStart = 0;
    for (int way = 0; way < 2; way++) {
        const int* ranks = way == 0 ? rank : mirroredRank;
        int measured = -1, measuredAt = 0;
        for (int start = 0; start < n; start++) {
            if (measured >= 0 && measured + (start - measuredAt) <= best)
                continue;
            measured = LongestIncreasingLength(ranks + start, n);
            measuredAt = start;
            if (measured > best) {
                best = measured;
                bestWay = way;
                bestStart = start;
            }
        }
    }
    bool mirrored = bestWay == 1;
    bool kept[maxPoints]; // by outline place
    for (int i = 0; i < n; i++)
        kept[i] = false;
    if (n > 0) {
        bool keep[maxPoints];
        LongestIncreasing((mirrored ? mirroredRank : rank) + bestStart, n, keep);
        for (int k = 0; k < n; k++)
            kept[bestStart + k < n ? bestStart + k : bestStart + k - n] = keep[k];
    }
    int par = n - best;
    if (!plan)
        return par;

    plan->par = par;
    plan->mirrored = mirrored;
    for (int slot = 0; slot < n; slot++) {
        plan->moves[slot] = false;
        plan->x[slot] = x[slot];
        plan->y[slot] = y[slot];
    }
    if (par == 0)
        return par;

    // From each kept point to the next in outline order, the moved points
    // between them spread evenly over the arc between the two, the way the
    // kept points run. A single kept point has the whole circle.
    int first = 0;
    while (!kept[first])
        first++;
    int from = first;
    do {
        int to = (from + 1) % n;
        int between = 0;
        while (!kept[to]) {
            to = (to + 1) % n;
            between++;
        }
        if (between > 0) {
            float fromAngle = atan2f(x[outline[from]], y[outline[from]]);
            float arc = atan2f(x[outline[to]], y[outline[to]]) - fromAngle;
            // atan2f's angles jump by a turn at a half turn: an arc across
            // it comes out the wrong way round, and goes the long way back.
            if (to == from)
                arc = 0;
            if (!mirrored && arc <= 0)
                arc += fullTurn;
            if (mirrored && arc >= 0)
                arc -= fullTurn;
            for (int k = 1; k <= between; k++) {
                int slot = outline[(from + k) % n];
                float angle = fromAngle + arc * (float)k / (float)(between + 1);
                plan->moves[slot] = true;
                plan->x[slot] = sinf(angle) * radius;
                plan->y[slot] = cosf(angle) * radius;
            }
        }
        from = to;
    } while (from != first);
    return par;
}
