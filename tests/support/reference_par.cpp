// The par as first written, kept as the reference of the faster one: the
// same steps, word for word, but for its name.
#include "support/reference_par.h"

#include <assert.h>
#include <math.h>

#include <algorithm>

static const int maxPoints = ParPlan::maxPoints;
static const float radius = 0.3f;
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
// one direction keep their slot order.
struct AngleOrder {
    const float* x;
    const float* y;

    bool operator()(int a, int b) const
    {
        int ha = Half(x[a], y[a]);
        int hb = Half(x[b], y[b]);
        if (ha != hb)
            return ha < hb;
        double turn = (double)x[b] * y[a] - (double)y[b] * x[a];
        if (turn != 0)
            return turn > 0;
        return a < b;
    }
};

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

} // namespace

int ReferencePar(const float* x, const float* y, const int* outline, int n, ParPlan* plan)
{
    assert(n >= 0 && n <= maxPoints);

    int bySlot[maxPoints];
    for (int i = 0; i < n; i++)
        bySlot[i] = i;
    AngleOrder order = {x, y};
    std::sort(bySlot, bySlot + n, order);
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
    // longest wins, so the plan is the same on every run.
    int best = 0;
    bool mirrored = false;
    bool kept[maxPoints]; // by outline place
    for (int i = 0; i < n; i++)
        kept[i] = false;
    for (int way = 0; way < 2; way++) {
        const int* ranks = way == 0 ? rank : mirroredRank;
        for (int start = 0; start < n; start++) {
            bool keep[maxPoints];
            int length = LongestIncreasing(ranks + start, n, keep);
            if (length > best) {
                best = length;
                mirrored = way == 1;
                for (int k = 0; k < n; k++)
                    kept[start + k < n ? start + k : start + k - n] = keep[k];
            }
        }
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
