// The crossing check and the crossing display leave out pairs of edges that
// cannot cross; what they answer must be what testing every pair answers, on
// every layout: degenerate, rounded, huge, tiny, NaN and infinite ones too.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <memory>
#include <random>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/segment_set.h"
#include "kit/crossing_pairs.h"
#include "puzzle/crossings.h"
#include "puzzle/puzzle.h"
#include "support/differential.h"
#include "support/game_harness.h"

namespace {

// SegmentsIntersect either way round: what every pair is tested with.
bool EitherWay(const float* s, const float* t)
{
    float x, y;
    return SegmentsIntersect(s[0], s[1], s[2], s[3], t[0], t[1], t[2], t[3], &x, &y) ||
           SegmentsIntersect(t[0], t[1], t[2], t[3], s[0], s[1], s[2], s[3], &x, &y);
}

struct Visited {
    std::vector<std::vector<int>> times; // by pair
    static bool Note(void* context, int s, int t)
    {
        Visited* v = static_cast<Visited*>(context);
        v->times[s][t]++;
        v->times[t][s]++;
        return true;
    }
};

const float nan = NAN;
const float inf = INFINITY;

TEST(SegmentSet, AnswersAsSegmentsIntersectOnPairsThatFoolBoxes)
{
    struct Case {
        const char* name;
        float s[4], t[4];
        int crosses; // -1: as the rounding in SegmentsIntersect falls
    } cases[] = {
        {"a crossing", {0, 0, 2, 2}, {0, 2, 2, 0}, true},
        // Collinear to within rounding, a third of the screen apart: the
        // test's rounding finds them crossing, so the check must too.
        {"nearly collinear, far apart", {-0.536849856f, 0.435620785f, -0.221572056f, 0.343949258f},
         {0.433557838f, 0.153460935f, 0.117533714f, 0.245349437f}, true},
        {"nearly collinear, boxes a hair apart", {0.0313802734f, -0.153180569f, 0.0413079187f, 0.026453495f},
         {0.0669276714f, 0.49002552f, 0.0512666143f, 0.206649333f}, true},
        // T starts the least float before S: its fraction rounds to 0.
        {"a crossing whose fraction vanishes", {0, 0, 1, 0}, {0.5f, -1e-45f, 0.5f, 4}, false},
        // T ends a float past S: its fraction is 1 less a float.
        {"a crossing a float short of an end", {0, 0, 1, 0}, {0.5f, -1, 0.5f, 1.0f / 8388608}, true},
        {"touching at an end", {0, 0, 2, 0}, {1, 0, 1, 1}, false},
        {"collinear, overlapping", {0, 0, 2, 0}, {1, 0, 3, 0}, false},
        {"parallel", {0, 0, 2, 1}, {0, 1, 2, 2}, false},
        {"a NaN end", {0, 0, nan, 2}, {0, 2, 2, 0}, false},
        {"an infinite end", {0, 0, inf, inf}, {0, 2, 2, 0}, false},
        {"ends so far apart that the difference overflows", {-FLT_MAX, 0, FLT_MAX, 1}, {0, -1, 0, 2}, false},
        {"a huge crossing", {-1e15f, -1e15f, 1e15f, 1e15f}, {-1e15f, 1e15f, 1e15f, -1e15f}, true},
        {"a crossing so large that the products overflow", {-1e30f, -1e30f, 1e30f, 1e30f},
         {-1e30f, 1e30f, 1e30f, -1e30f}, false},
        {"a tiny crossing", {0, 0, 2e-15f, 2e-15f}, {0, 2e-15f, 2e-15f, 0}, true},
        {"a crossing so small that the products vanish", {0, 0, 2e-30f, 2e-30f},
         {0, 2e-30f, 2e-30f, 0}, false},
        {"a crossing of subnormal segments", {0, 0, 4e-44f, 4e-44f}, {0, 4e-44f, 4e-44f, 0}, -1},
        {"nearly collinear subnormal segments apart", {0, 0, 3e-44f, 1e-44f}, {6e-44f, 2e-44f, 9e-44f, 3e-44f}, -1},
        {"one segment of no length", {1, 1, 1, 1}, {0, 0, 2, 2}, false},
    };
    for (const Case& c : cases) {
        bool crosses = EitherWay(c.s, c.t);
        if (c.crosses >= 0) {
            ASSERT_EQ(crosses, c.crosses == 1) << c.name;
        }
        SegmentSet set;
        int a = set.Add(c.s[0], c.s[1], c.s[2], c.s[3], &c.s[0], &c.s[2]);
        int b = set.Add(c.t[0], c.t[1], c.t[2], c.t[3], &c.t[0], &c.t[2]);
        EXPECT_EQ(set.Cross(a, b), crosses) << c.name;
        EXPECT_EQ(set.Cross(b, a), crosses) << c.name;
        Visited v;
        v.times.assign(2, std::vector<int>(2, 0));
        EXPECT_TRUE(set.VisitCandidates(Visited::Note, &v));
        EXPECT_LE(v.times[a][b], 1) << c.name;
        if (crosses) {
            EXPECT_EQ(v.times[a][b], 1) << c.name;
            EXPECT_TRUE(set.CandidateCrosses(a, b)) << c.name;
        }
        // Segments with an endpoint in common never cross.
        SegmentSet shared;
        a = shared.Add(c.s[0], c.s[1], c.s[2], c.s[3], &c.s[0], &c.s[2]);
        b = shared.Add(c.t[0], c.t[1], c.t[2], c.t[3], &c.s[2], &c.t[2]);
        EXPECT_FALSE(shared.Cross(a, b)) << c.name;
    }
}

// Places points the ways that fool a filter: on lines and grids, on top of
// each other, nearly parallel, huge, tiny, NaN and infinite.
class LayoutMaker {
public:
    enum Mode {
        UNIFORM,
        GRID,          // small multiples of a quarter: touching, collinear, shared places
        LINES,         // on a few lines, some a hair apart: nearly collinear, nearly parallel
        SAME_X,        // every point at one x (or, when mirrored, one y)
        FEW_PLACES,    // three places for all: points on top of each other
        HUGE,          // up to the largest floats, where differences overflow
        TINY,          // down to subnormals, about the shortest segment the sweep takes
        SPECIAL,       // NaN, infinities, the largest and least floats, -0
        CIRCLE,        // on the 0.3 circle in slot order (a solved deal, for dealt graphs
                       // laid out by their outline)
        CIRCLE_NUDGED, // the same with a few points a few floats or a little way off
        MODES
    };

    explicit LayoutMaker(unsigned seed) : random(seed) {}

    // Places every node.
    void Place(TTypedList<Node>* nodes, const int* order, Mode mode)
    {
        int n = nodes->Count();
        lineCount = 1 + Below(3);
        for (int k = 0; k < lineCount; k++) {
            lineX[k] = Uniform(-0.6f, 0.6f);
            lineY[k] = Uniform(-0.5f, 0.5f);
            lineDx[k] = Uniform(-1, 1);
            lineDy[k] = Uniform(-1, 1);
            static const float offsets[] = {0, 0, 1e-7f, 1e-5f, 1e-3f};
            lineOffset[k] = offsets[Below(5)];
        }
        scale = ldexpf(1, mode == HUGE ? 60 + Below(68) : -(30 + Below(110)));
        sameX = Uniform(-0.6f, 0.6f);
        mirrored = Below(2) == 1;
        for (int k = 0; k < 3; k++) {
            placeX[k] = Uniform(-0.6f, 0.6f);
            placeY[k] = Uniform(-0.5f, 0.5f);
        }
        for (int i = 0; i < n; i++) {
            Node* node = nodes->Get(order ? order[i] : i);
            PlaceOne(node, i, n, mode);
        }
    }

    // Moves one node as the mode would have placed it, or a few floats or a
    // little way from where it is.
    void Move(Node* node, int place, int n, Mode mode)
    {
        switch (Below(3)) {
        case 0:
            PlaceOne(node, place, n, mode);
            break;
        case 1: {
            int steps = 1 + Below(3);
            for (int k = 0; k < steps; k++) {
                node->x = nextafterf(node->x, Below(2) ? inf : -inf);
                node->y = nextafterf(node->y, Below(2) ? inf : -inf);
            }
            break;
        }
        default:
            node->x += Uniform(-0.01f, 0.01f);
            node->y += Uniform(-0.01f, 0.01f);
            break;
        }
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

private:
    void PlaceOne(Node* node, int place, int n, Mode mode)
    {
        float x = Uniform(-0.6f, 0.6f), y = Uniform(-0.5f, 0.5f);
        switch (mode) {
        case GRID:
            x = 0.25f * (float)(Below(9) - 4);
            y = 0.25f * (float)(Below(9) - 4);
            break;
        case LINES: {
            int k = Below(lineCount);
            float s = Uniform(-1, 1);
            x = lineX[k] + s * lineDx[k] - lineOffset[k] * lineDy[k];
            y = lineY[k] + s * lineDy[k] + lineOffset[k] * lineDx[k];
            break;
        }
        case SAME_X:
            if (mirrored)
                y = sameX;
            else
                x = sameX;
            break;
        case FEW_PLACES: {
            int k = Below(3);
            x = placeX[k];
            y = placeY[k];
            break;
        }
        case HUGE:
        case TINY:
            x *= scale;
            y *= scale;
            break;
        case SPECIAL: {
            static const float values[] = {nan, inf, -inf, FLT_MAX, -FLT_MAX, -0.0f, 0, FLT_MIN,
                                           1e-45f, -1e-45f};
            if (Below(3) == 0)
                x = values[Below(10)];
            if (Below(3) == 0)
                y = values[Below(10)];
            break;
        }
        case CIRCLE:
        case CIRCLE_NUDGED: {
            float step = 6.28318f / (float)n;
            float angle = step * (float)place;
            x = sinf(angle) * 0.3f;
            y = cosf(angle) * 0.3f;
            if (mode == CIRCLE_NUDGED && Below(4) == 0) {
                if (Below(2)) {
                    x = nextafterf(x, Below(2) ? inf : -inf);
                    y = nextafterf(y, Below(2) ? inf : -inf);
                } else {
                    x += Uniform(-0.02f, 0.02f);
                    y += Uniform(-0.02f, 0.02f);
                }
            }
            break;
        }
        default:
            break;
        }
        node->x = x;
        node->y = y;
    }

    std::mt19937 random;
    int lineCount;
    float lineX[3], lineY[3], lineDx[3], lineDy[3], lineOffset[3];
    float scale, sameX;
    bool mirrored;
    float placeX[3], placeY[3];
};

// Segments between points placed as the layouts place them, so that many
// share an end or a place: Cross as both orders of SegmentsIntersect for
// every pair without a shared end, and every crossing pair a candidate, each
// pair at most once.
TEST(SegmentSet, AgreesWithEveryPairOnRandomAndDegenerateSets)
{
    LayoutMaker layouts(12345);
    TTypedList<Node> points(true);
    for (int i = 0; i < 24; i++)
        points.Add(new Node());
    long sets = DifferentialRuns(100000);
    long crossing = 0;
    SegmentSet set;
    for (long round = 0; round < sets; round++) {
        LayoutMaker::Mode mode = (LayoutMaker::Mode)layouts.Below(LayoutMaker::MODES);
        layouts.Place(&points, nullptr, mode);
        int n = 2 + layouts.Below(11);
        set.Clear();
        std::vector<Node*> from, to;
        for (int s = 0; s < n; s++) {
            from.push_back(points.Get(layouts.Below(24)));
            to.push_back(points.Get(layouts.Below(24)));
            set.Add(from[s]->x, from[s]->y, to[s]->x, to[s]->y, from[s], to[s]);
        }
        Visited v;
        v.times.assign(n, std::vector<int>(n, 0));
        ASSERT_TRUE(set.VisitCandidates(Visited::Note, &v));
        for (int s = 0; s < n; s++) {
            for (int t = s + 1; t < n; t++) {
                bool shared = from[s] == from[t] || from[s] == to[t] || to[s] == from[t] || to[s] == to[t];
                float a[4] = {from[s]->x, from[s]->y, to[s]->x, to[s]->y};
                float b[4] = {from[t]->x, from[t]->y, to[t]->x, to[t]->y};
                bool want = !shared && EitherWay(a, b);
                ASSERT_EQ(set.Cross(s, t), want) << "round " << round << ", mode " << mode;
                ASSERT_LE(v.times[s][t], 1) << "round " << round << ", mode " << mode;
                if (want) {
                    ASSERT_EQ(v.times[s][t], 1) << "round " << round << ", mode " << mode;
                    ASSERT_TRUE(set.CandidateCrosses(s, t));
                    crossing++;
                }
            }
        }
    }
    EXPECT_GT(crossing, sets); // the sets do cross, often
}

// Graphs as dealt and arbitrary ones, laid out by LayoutMaker, then moved a
// point or a few at a time, a million layouts in all: the crossing check
// gives the all-pairs answer, and the crossing display (brought up to date
// move by move, as in play) the all-pairs count and crossing edges.
class CrossingCheck : public ::testing::Test {
protected:
    CrossingCheck() : puzzle(harness.game), crossings(new Crossings()), layouts(2026) {}
    ~CrossingCheck() override { puzzle.Discard(); }

    enum Shape { DEALT, DEALT_LARGE, ARBITRARY, COMPLETE, OUTSIDE_LINK, SHAPES };

    // A new graph of that shape in puzzle.nodes; order gets the places'
    // slots (the outline of a dealt graph, where the circle solves it).
    void Build(Shape shape)
    {
        outside.reset();
        order.clear();
        if (shape == DEALT || shape == DEALT_LARGE) {
            unsigned n = shape == DEALT ? 4 + layouts.Below(21) : 128;
            puzzle.Generate(n);
            order.assign(puzzle.deal.outline, puzzle.deal.outline + n);
            return;
        }
        puzzle.Discard();
        puzzle.nodes = new TTypedList<Node>(true);
        int n = shape == COMPLETE ? 4 + layouts.Below(4) : 2 + layouts.Below(11);
        for (int i = 0; i < n; i++)
            puzzle.nodes->Add(new Node());
        if (shape == COMPLETE) {
            for (int i = 0; i < n; i++) {
                for (int j = 0; j < i; j++)
                    puzzle.nodes->Get(i)->Link(puzzle.nodes->Get(j));
            }
            return;
        }
        // Any links: repeated ones and a node linked to itself too.
        int links = layouts.Below(2 * n + 1);
        for (int k = 0; k < links; k++)
            puzzle.nodes->Get(layouts.Below(n))->Link(puzzle.nodes->Get(layouts.Below(n)));
        if (shape == OUTSIDE_LINK) {
            // A node the list does not hold: the check takes the link as an
            // edge from the listed end, the display leaves it out.
            outside.reset(new Node());
            outside->Link(puzzle.nodes->Get(layouts.Below(n)));
            outside->Link(puzzle.nodes->Get(layouts.Below(n)));
        }
    }

    void Lay(LayoutMaker::Mode mode)
    {
        layouts.Place(puzzle.nodes, order.empty() ? nullptr : order.data(), mode);
        if (outside) {
            TTypedList<Node> one(false);
            one.Add(outside.get());
            layouts.Place(&one, nullptr, mode);
        }
    }

    // The check and the display against every pair, at the layout as it is.
    ::testing::AssertionResult AgreeWithAllPairs()
    {
        bool free = kit::AllPairsCrossingFree(puzzle.nodes);
        if (puzzle.IsCrossingFree() != free)
            return ::testing::AssertionFailure() << "IsCrossingFree differs from all pairs: " << free;
        crossings->Update(puzzle.nodes);
        std::vector<bool> crossing;
        int count = kit::AllPairsCrossings(puzzle.nodes, &crossing);
        if (crossings->Count() != count)
            return ::testing::AssertionFailure()
                   << "the display counts " << crossings->Count() << ", all pairs " << count;
        if (crossings->EdgeCount() != (int)crossing.size())
            return ::testing::AssertionFailure() << "the display numbers another set of edges";
        for (size_t e = 0; e < crossing.size(); e++) {
            if (crossings->EdgeCrosses((int)e) != crossing[e])
                return ::testing::AssertionFailure() << "edge " << e << " crossing or not";
        }
        return ::testing::AssertionSuccess();
    }

    GameHarness harness;
    Puzzle puzzle;
    std::unique_ptr<Crossings> crossings; // 64 KB: not on the stack
    LayoutMaker layouts;
    std::vector<int> order;
    std::unique_ptr<Node> outside;
};

TEST_F(CrossingCheck, AnswersAsEveryPairOnAMillionLayouts)
{
    long total = DifferentialRuns(1000000);
    long done = 0, free = 0;
    while (done < total) {
        // Large deals are dear to test every pair of: one graph in a thousand.
        int pick = layouts.Below(1000);
        Shape shape = pick == 0 ? DEALT_LARGE : (Shape)(pick % (SHAPES - 1));
        if (shape == DEALT_LARGE && pick != 0)
            shape = DEALT;
        Build(shape);
        LayoutMaker::Mode mode = (LayoutMaker::Mode)layouts.Below(LayoutMaker::MODES);
        Lay(mode);
        int n = puzzle.nodes->Count();
        int moves = layouts.Below(32);
        for (int m = 0; m <= moves && done < total; m++, done++) {
            if (m > 0) {
                // A point moved, as in play, or a few, or a new layout.
                int kind = layouts.Below(8);
                if (kind == 0) {
                    mode = (LayoutMaker::Mode)layouts.Below(LayoutMaker::MODES);
                    Lay(mode);
                } else {
                    int count = kind < 6 ? 1 : 1 + layouts.Below(3);
                    for (int k = 0; k < count; k++) {
                        int place = layouts.Below(n);
                        layouts.Move(puzzle.nodes->Get(order.empty() ? place : order[place]), place, n, mode);
                    }
                }
            }
            ASSERT_TRUE(AgreeWithAllPairs()) << "shape " << shape << ", mode " << mode << ", layout " << done;
            free += puzzle.IsCrossingFree();
        }
    }
    // Both answers come up often.
    EXPECT_GT(free, total / 10);
    EXPECT_LT(free, total - total / 10);
}

} // namespace
