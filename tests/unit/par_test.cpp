#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <vector>

#include "kit/crossing_pairs.h"
#include "puzzle/par.h"
#include "puzzle/puzzle.h"
#include "support/differential.h"
#include "support/game_harness.h"
#include "support/reference_par.h"

namespace {

const double turn = 2 * 3.14159265358979;

// The deal's angle of a point (x = sin, y = cos), in [0, 2 pi).
double AngleOf(float x, float y)
{
    double a = atan2((double)x, (double)y);
    return a < 0 ? a + turn : a;
}

// The point at circle place k of n, laid out as the deal lays points out.
void CirclePlace(int k, int n, float* x, float* y)
{
    float step = 6.28318f / (float)n;
    float angle = step * (float)k;
    *x = sinf(angle) * 0.3f;
    *y = cosf(angle) * 0.3f;
}

// Whether the points at places (in this order) go once around the origin,
// the deal's way or (mirrored) the other: one step backwards at most,
// counted cyclically.
bool GoAround(const std::vector<double>& angles, bool mirrored)
{
    size_t n = angles.size();
    if (n < 3)
        return true;
    int backwards = 0;
    for (size_t i = 0; i < n; i++) {
        double from = angles[i], to = angles[(i + 1) % n];
        if (from == to)
            return false;
        if (mirrored ? to > from : to < from)
            backwards++;
    }
    return backwards == 1;
}

// The most points that already go around in outline order, by trying every
// subset: the par's definition, independently of ComputePar.
int ParBySearch(const std::vector<float>& x, const std::vector<float>& y,
                const std::vector<int>& outline)
{
    int n = (int)outline.size();
    int most = 0;
    for (unsigned subset = 0; subset < (1u << n); subset++) {
        std::vector<double> angles;
        for (int i = 0; i < n; i++) {
            if (subset & (1u << i))
                angles.push_back(AngleOf(x[outline[i]], y[outline[i]]));
        }
        if ((int)angles.size() > most && (GoAround(angles, false) || GoAround(angles, true)))
            most = (int)angles.size();
    }
    return n - most;
}

// A graph of nodes and links made by hand, checked by the game's own test.
struct Graph {
    Graph() : puzzle(nullptr) { puzzle.nodes = new TTypedList<Node>(true); }
    ~Graph() { puzzle.Discard(); }
    Puzzle puzzle;
};

// A real game deals; its puzzle is driven directly.
class Par : public ::testing::Test {
protected:
    Par() : puzzle(harness.game) {}
    ~Par() override { puzzle.Discard(); }

    void Deal(unsigned n, unsigned seed)
    {
        harness.game->random.Seed(seed);
        puzzle.pointCount = n;
        puzzle.NewPuzzle();
    }

    void Positions(std::vector<float>* x, std::vector<float>* y)
    {
        x->clear();
        y->clear();
        for (int i = 0; i < puzzle.nodes->Count(); i++) {
            x->push_back(puzzle.nodes->Get(i)->x);
            y->push_back(puzzle.nodes->Get(i)->y);
        }
    }

    int ParOfPuzzle(ParPlan* plan = nullptr)
    {
        std::vector<float> x, y;
        Positions(&x, &y);
        return ComputePar(x.data(), y.data(), puzzle.deal.outline, (int)x.size(), plan);
    }

    GameHarness harness;
    Puzzle puzzle;
};

// Moving exactly the par's points to their places untangles every deal: by
// the game's test and by the slow count, with every point on the circle in
// outline order afterwards, so that nothing is left to move.
TEST_F(Par, MovingThePlannedPointsUntanglesEveryDeal)
{
    const unsigned seeds[] = {1, 2, 3, 7, 17, 42, 99, 1000, 4242, 31337, 65535, 123456789, 2026};
    const int seedCount = sizeof seeds / sizeof seeds[0];
    for (unsigned n = 4; n <= 128; n++) {
        // Every size with several seeds, the seeds taken in turn so that
        // each is seen across the sizes; all of them for the small, quick
        // sizes (the game's check costs about n^3 on a graph without
        // crossings).
        int perSize = n <= 24 ? seedCount : 2;
        for (int s = 0; s < perSize; s++) {
            unsigned seed = seeds[(n + s) % seedCount];
            SCOPED_TRACE(testing::Message() << n << " points, seed " << seed);
            Deal(n, seed);
            std::vector<float> x, y;
            Positions(&x, &y);

            ParPlan plan;
            int par = ComputePar(x.data(), y.data(), puzzle.deal.outline, (int)n, &plan);
            EXPECT_EQ(plan.par, par);
            EXPECT_GE(par, 0);
            EXPECT_LE(par, (int)n - 3);
            EXPECT_EQ(par, ComputePar(x.data(), y.data(), puzzle.deal.outline, (int)n, nullptr));

            int moved = 0;
            for (unsigned slot = 0; slot < n; slot++) {
                if (plan.moves[slot]) {
                    moved++;
                    EXPECT_TRUE(plan.x[slot] != x[slot] || plan.y[slot] != y[slot])
                        << "slot " << slot << " planned to move stays";
                    EXPECT_NEAR(hypotf(plan.x[slot], plan.y[slot]), 0.3f, 1e-6f)
                        << "slot " << slot;
                } else {
                    EXPECT_EQ(plan.x[slot], x[slot]) << "kept slot " << slot;
                    EXPECT_EQ(plan.y[slot], y[slot]) << "kept slot " << slot;
                }
                puzzle.PutNode((int)slot, plan.x[slot], plan.y[slot]);
            }
            EXPECT_EQ(moved, par);
            EXPECT_TRUE(puzzle.IsCrossingFree());
            EXPECT_EQ(kit::AllPairsCrossings(puzzle.nodes), 0);

            std::vector<double> angles;
            for (unsigned i = 0; i < n; i++)
                angles.push_back(AngleOf(plan.x[puzzle.deal.outline[i]], plan.y[puzzle.deal.outline[i]]));
            EXPECT_TRUE(GoAround(angles, plan.mirrored));
            EXPECT_EQ(ParOfPuzzle(), 0);
            if (HasFailure())
                return;
        }
    }
}

// The par is the least number of points to move onto the circle: the most
// that may stay, found by trying every subset, on real deals and on random
// orders with random outlines.
TEST_F(Par, KeepsAsManyPointsAsTryingEverySubset)
{
    for (unsigned n = 4; n <= 12; n++) {
        for (unsigned seed : {1u, 5u, 42u, 777u}) {
            SCOPED_TRACE(testing::Message() << n << " points, seed " << seed);
            Deal(n, seed);
            std::vector<float> x, y;
            Positions(&x, &y);
            std::vector<int> outline(puzzle.deal.outline, puzzle.deal.outline + n);
            EXPECT_EQ(ParOfPuzzle(), ParBySearch(x, y, outline));
        }
    }
    std::mt19937 random(29);
    for (int trial = 0; trial < 200; trial++) {
        int n = 1 + trial % 12;
        std::vector<int> places(n), outline(n);
        for (int i = 0; i < n; i++)
            places[i] = outline[i] = i;
        std::shuffle(places.begin(), places.end(), random);
        std::shuffle(outline.begin(), outline.end(), random);
        std::vector<float> x(n), y(n);
        for (int slot = 0; slot < n; slot++)
            CirclePlace(places[slot], n, &x[slot], &y[slot]);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << n << " points");
        EXPECT_EQ(ComputePar(x.data(), y.data(), outline.data(), n, nullptr),
                  ParBySearch(x, y, outline));
    }
}

// Pars of known deals (seeded as --seed does, the menu's sizes and the
// largest), so that a par once shown and recorded stays the same.
TEST_F(Par, KnownDealsKeepTheirPars)
{
    const struct {
        unsigned n, seed;
        int par;
    } cases[] = {{6, 1, 2}, {12, 1, 6}, {12, 42, 5}, {24, 1, 14}, {24, 20803, 15},
                 {128, 1, 105}, {128, 42, 107}};
    for (const auto& c : cases) {
        Deal(c.n, c.seed);
        EXPECT_EQ(ParOfPuzzle(), c.par) << c.n << " points, seed " << c.seed;
    }
}

// Points already around the circle in outline order, either way round and
// starting anywhere, as Solve leaves them or near enough: nothing to move.
TEST_F(Par, IsZeroForADealInOutlineOrder)
{
    const struct {
        const char* name;
        bool mirrored;
        int start; // circle place of the outline's first point
    } ways[] = {{"as Solve lays them", false, 0},
                {"started elsewhere", false, 5},
                {"mirrored", true, 0},
                {"mirrored, started elsewhere", true, 3}};
    for (unsigned n : {4u, 5u, 6u, 12u, 24u, 57u, 128u}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << n << " points, " << way.name);
            Deal(n, 3);
            int count = (int)n;
            for (int i = 0; i < count; i++) {
                int k = way.mirrored ? way.start - i : way.start + i;
                float x, y;
                CirclePlace(((k % count) + count) % count, count, &x, &y);
                puzzle.PutNode(puzzle.deal.outline[i], x, y);
            }
            ASSERT_TRUE(puzzle.IsCrossingFree());
            ParPlan plan;
            EXPECT_EQ(ParOfPuzzle(&plan), 0);
            EXPECT_EQ(plan.par, 0);
            for (unsigned slot = 0; slot < n; slot++) {
                EXPECT_FALSE(plan.moves[slot]) << "slot " << slot;
                EXPECT_EQ(plan.x[slot], puzzle.nodes->Get(slot)->x);
                EXPECT_EQ(plan.y[slot], puzzle.nodes->Get(slot)->y);
            }
        }
    }
}

// Small graphs made by hand whose outline is a ring of edges, with a known
// par.
TEST(ParByHand, KnownParsAndWherePointsGo)
{
    const struct {
        const char* name;
        std::vector<int> places; // the circle place of each outline point, of n
        int par;
        // The circle places the moved points may end between (an arc from,
        // to the deal's way round), or -1.
        int arcFrom, arcTo;
    } cases[] = {
        // Points 1 and 2 swapped: the ring crosses itself once.
        {"a bow tie", {0, 2, 1, 3}, 1, -1, -1},
        // One way to untangle each, and the point that moves must go past
        // angle 0, between places 4 and 0: the deal's way round, and the
        // other.
        {"across angle 0", {0, 1, 3, 4, 2}, 1, 4, 0},
        {"across angle 0, mirrored", {0, 2, 4, 3, 1}, 1, 4, 0},
        // The same turned by 3 places: across a half turn instead.
        {"across a half turn", {3, 4, 1, 2, 0}, 1, 2, 3},
        {"across a half turn, mirrored", {3, 0, 2, 1, 4}, 1, 2, 3},
        // Half of the ring runs one way, half the other: five stay (one
        // half and one point of the other), so three move.
        {"two halves", {0, 1, 2, 3, 7, 6, 5, 4}, 3, -1, -1},
        // Every other point in the wrong half of the circle.
        {"a star", {0, 2, 4, 1, 3}, 2, -1, -1},
        {"in order", {0, 1, 2, 3, 4, 5}, 0, -1, -1},
        {"mirrored", {5, 4, 3, 2, 1, 0}, 0, -1, -1},
        // Either of the two may move: it goes between places 4 and 7.
        {"one swap in twelve", {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11}, 1, 4, 7},
        // The outline's first point is one of those that move.
        {"the first point moves", {1, 3, 0, 2, 4}, 2, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int n = (int)c.places.size();
        Graph g;
        std::vector<int> outline;
        for (int i = 0; i < n; i++) {
            Node* node = new Node();
            CirclePlace(c.places[i], n, &node->x, &node->y);
            g.puzzle.nodes->Add(node);
            outline.push_back(i);
        }
        // The ring, and a chord or two inside it, drawn as the outline
        // allows: from the first point to every third.
        for (int i = 0; i < n; i++)
            g.puzzle.nodes->Get(i)->Link(g.puzzle.nodes->Get((i + 1) % n));
        for (int i = 3; i < n - 1; i += 3)
            g.puzzle.nodes->Get(0)->Link(g.puzzle.nodes->Get(i));
        EXPECT_EQ(c.par == 0, g.puzzle.IsCrossingFree());

        std::vector<float> x, y;
        for (int i = 0; i < n; i++) {
            x.push_back(g.puzzle.nodes->Get(i)->x);
            y.push_back(g.puzzle.nodes->Get(i)->y);
        }
        EXPECT_EQ(ParBySearch(x, y, outline), c.par);
        ParPlan plan;
        ASSERT_EQ(ComputePar(x.data(), y.data(), outline.data(), n, &plan), c.par);
        int moved = 0;
        for (int slot = 0; slot < n; slot++) {
            if (!plan.moves[slot])
                continue;
            moved++;
            g.puzzle.PutNode(slot, plan.x[slot], plan.y[slot]);
            if (c.arcFrom >= 0) {
                double from = turn * c.arcFrom / n, to = turn * c.arcTo / n;
                double at = AngleOf(plan.x[slot], plan.y[slot]);
                if (to <= from)
                    to += turn;
                if (at < from)
                    at += turn;
                EXPECT_GT(at, from) << "slot " << slot;
                EXPECT_LT(at, to) << "slot " << slot;
            }
        }
        EXPECT_EQ(moved, c.par);
        std::vector<double> angles;
        for (int i = 0; i < n; i++)
            angles.push_back(AngleOf(g.puzzle.nodes->Get(i)->x, g.puzzle.nodes->Get(i)->y));
        EXPECT_TRUE(GoAround(angles, plan.mirrored));
        EXPECT_TRUE(g.puzzle.IsCrossingFree());
        EXPECT_EQ(kit::AllPairsCrossings(g.puzzle.nodes), 0);
    }
}

// The points that move between two kept ones split the arc between them
// into equal parts, the way the kept points run: one goes to the middle.
TEST(ParByHand, MovedPointsSpreadEvenlyBetweenTheirKeptNeighbours)
{
    std::mt19937 random(3);
    int gaps = 0, mirrored = 0;
    for (int trial = 0; trial < 300; trial++) {
        int n = 4 + trial % 20;
        std::vector<int> places(n), outline(n);
        for (int i = 0; i < n; i++)
            places[i] = outline[i] = i;
        std::shuffle(places.begin(), places.end(), random);
        std::shuffle(outline.begin(), outline.end(), random);
        std::vector<float> x(n), y(n);
        for (int slot = 0; slot < n; slot++)
            CirclePlace(places[slot], n, &x[slot], &y[slot]);
        ParPlan plan;
        int par = ComputePar(x.data(), y.data(), outline.data(), n, &plan);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << n << " points, par " << par);
        mirrored += plan.mirrored;
        for (int from = 0; from < n; from++) {
            if (plan.moves[outline[from]])
                continue;
            int to = (from + 1) % n, between = 0;
            while (plan.moves[outline[to]]) {
                to = (to + 1) % n;
                between++;
            }
            if (between == 0)
                continue;
            gaps++;
            // The arc from one kept point to the next, the plan's way round.
            double a = AngleOf(x[outline[from]], y[outline[from]]);
            double arc = AngleOf(x[outline[to]], y[outline[to]]) - a;
            if (!plan.mirrored && arc <= 0)
                arc += turn;
            if (plan.mirrored && arc >= 0)
                arc -= turn;
            for (int k = 1; k <= between; k++) {
                int slot = outline[(from + k) % n];
                double want = a + arc * k / (between + 1);
                double at = AngleOf(plan.x[slot], plan.y[slot]);
                double off = fmod(at - want + 3 * turn, turn);
                EXPECT_LT(std::min(off, turn - off), 1e-4) << "point " << k << " of " << between;
            }
        }
    }
    EXPECT_GT(gaps, 300);
    EXPECT_GT(mirrored, 30) << "both ways round";
}

// No points, or one, have nothing to move.
TEST(ParByHand, NoPointsOrOneHaveAParOfNothing)
{
    const float x[] = {0.0f};
    const float y[] = {0.3f};
    const int outline[] = {0};
    for (int n = 0; n <= 1; n++) {
        ParPlan plan;
        EXPECT_EQ(ComputePar(x, y, outline, n, &plan), 0) << n;
        EXPECT_EQ(plan.par, 0) << n;
        EXPECT_EQ(ComputePar(x, y, outline, n, nullptr), 0) << n;
    }
}

// Up to three points always go around in some order, wherever they are,
// and no points at all is a par of 0 too.
TEST(ParByHand, FewPointsNeverMove)
{
    const float x[] = {0.1f, -0.2f, 0.0f};
    const float y[] = {0.25f, 0.0f, -0.3f};
    const int outlines[][3] = {{0, 1, 2}, {0, 2, 1}, {2, 1, 0}};
    for (int n = 0; n <= 3; n++) {
        for (const auto& outline : outlines) {
            if (n < 3 && (outline[0] >= n || outline[1] >= n))
                continue;
            SCOPED_TRACE(testing::Message() << n << " points");
            ParPlan plan;
            EXPECT_EQ(ComputePar(x, y, outline, n, &plan), 0);
            EXPECT_EQ(plan.par, 0);
            for (int slot = 0; slot < n; slot++) {
                EXPECT_FALSE(plan.moves[slot]);
                EXPECT_EQ(plan.x[slot], x[slot]);
                EXPECT_EQ(plan.y[slot], y[slot]);
            }
        }
    }
}

// The par and its plan, bit for bit, as the reference (every rotation
// measured) works them out.
::testing::AssertionResult SameAsReference(const float* x, const float* y, const int* outline, int n)
{
    ParPlan want, got;
    memset(&want, 0, sizeof want);
    memset(&got, 0, sizeof got);
    int wantPar = ReferencePar(x, y, outline, n, &want);
    int gotPar = ComputePar(x, y, outline, n, &got);
    if (gotPar != wantPar || ComputePar(x, y, outline, n, nullptr) != wantPar)
        return ::testing::AssertionFailure() << "par " << gotPar << ", the reference's " << wantPar;
    if (got.par != want.par || got.mirrored != want.mirrored)
        return ::testing::AssertionFailure() << "another way round";
    for (int slot = 0; slot < n; slot++) {
        if (got.moves[slot] != want.moves[slot] || memcmp(&got.x[slot], &want.x[slot], sizeof(float)) ||
            memcmp(&got.y[slot], &want.y[slot], sizeof(float)))
            return ::testing::AssertionFailure() << "another plan for slot " << slot;
    }
    return ::testing::AssertionSuccess();
}

// Deals of every size, as dealt.
TEST_F(Par, GivesTheReferencesParAndPlanOnDeals)
{
    int seeds = (int)DifferentialRuns(40);
    for (unsigned n = 2; n <= 128; n++) {
        for (int seed = 1; seed <= seeds; seed++) {
            Deal(n, (unsigned)seed * 7919u);
            std::vector<float> x, y;
            Positions(&x, &y);
            ASSERT_TRUE(SameAsReference(x.data(), y.data(), puzzle.deal.outline, (int)n))
                << n << " points, seed " << seed * 7919;
        }
    }
}

// Points on the circle and off it in any order, with any outline, and the
// layouts that make ties: points in one direction, at the origin, on the
// axes, nearly in outline order (many rotations as long as the longest),
// tiny and huge.
TEST(ParAgainstReference, GivesTheReferencesParAndPlanOnAdversarialLayouts)
{
    std::mt19937 random(4711);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    long runs = DifferentialRuns(100000);
    for (long run = 0; run < runs; run++) {
        // Mostly small, where ties are common, some up to the largest deal.
        int n = below(8) == 0 ? below(129) : below(17);
        std::vector<int> places(n), outline(n);
        for (int i = 0; i < n; i++)
            places[i] = outline[i] = i;
        std::shuffle(outline.begin(), outline.end(), random);
        int mode = below(8);
        if (mode == 0) {
            // In outline order, either way round, then a few swapped.
            bool mirrored = below(2) == 1;
            for (int i = 0; i < n; i++)
                places[outline[i]] = mirrored ? n - 1 - i : i;
            for (int swaps = below(4); swaps > 0 && n > 1; swaps--)
                std::swap(places[below(n)], places[below(n)]);
        } else {
            std::shuffle(places.begin(), places.end(), random);
        }
        std::vector<float> x(n), y(n);
        for (int slot = 0; slot < n; slot++) {
            CirclePlace(places[slot], n, &x[slot], &y[slot]);
            switch (mode) {
            case 2: // a few places for all: points on top of each other
                CirclePlace(places[slot] % 3, n, &x[slot], &y[slot]);
                break;
            case 3: // one direction, other radii
                if (below(2)) {
                    float k = below(2) ? 0.5f : 2.0f;
                    x[slot] *= k;
                    y[slot] *= k;
                }
                break;
            case 4: { // the origin and the axes, signed zeros too
                static const float axes[][2] = {{0, 0}, {-0.0f, 0}, {0, -0.0f}, {0, 0.3f}, {-0.0f, 0.3f},
                                                {0, -0.3f}, {0.3f, 0}, {-0.3f, 0}, {-0.3f, -0.0f}};
                if (below(2)) {
                    int k = below(9);
                    x[slot] = axes[k][0];
                    y[slot] = axes[k][1];
                }
                break;
            }
            case 5: // anywhere
                x[slot] = uniform(-1, 1);
                y[slot] = uniform(-1, 1);
                break;
            case 6: { // tiny and huge
                float k = below(2) ? 1e-30f : 1e30f;
                x[slot] *= k;
                y[slot] *= k;
                break;
            }
            default:
                break;
            }
        }
        ASSERT_TRUE(SameAsReference(x.data(), y.data(), outline.data(), n))
            << "run " << run << ", mode " << mode << ", " << n << " points";
    }
}

} // namespace
