#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/puzzle.h"
#include "render/view.h"
#include "support/game_harness.h"

namespace {

typedef std::vector<std::vector<int>> LinkTable;

// A real Game (for Game::Random and the View with the Canvas's aspect) and a
// puzzle of its own, driven directly.
class Generator : public ::testing::Test {
protected:
    Generator() : puzzle(harness.game) {}
    ~Generator() override { puzzle.Discard(); }

    // Every node's links, as slots of the node list, in link order.
    LinkTable Links()
    {
        LinkTable table;
        for (int i = 0; i < puzzle.nodes->Count(); i++) {
            TTypedList<Node>* links = puzzle.nodes->Get(i)->links;
            std::vector<int> slots;
            for (int j = 0; j < links->Count(); j++)
                slots.push_back(puzzle.nodes->IndexOf(links->Get(j)));
            table.push_back(slots);
        }
        return table;
    }

    // Which of the n circle points each node sits on, or -1 if off them.
    std::vector<int> CirclePoints(int n)
    {
        std::vector<int> points;
        double step = 6.28318 / n;
        for (int i = 0; i < puzzle.nodes->Count(); i++) {
            Node* node = puzzle.nodes->Get(i);
            double angle = atan2(node->x, node->y); // point 0 is straight below
            if (angle < 0)
                angle += 2 * 3.14159265358979;
            double at = angle / step;
            int point = (int)lround(at) % n;
            bool onPoint = fabs(at - lround(at)) < 1e-3;
            points.push_back(onPoint ? point : -1);
        }
        return points;
    }

    GameHarness harness;
    Puzzle puzzle;
};

// The game's generator seeded, then skip draws, as if the puzzle had made them.
void SeedAndSkip(GnuRandom& random, unsigned seed, int skip)
{
    random.Seed(seed);
    for (int i = 0; i < skip; i++)
        random.Next();
}

// How many values the game's generator has drawn since it was seeded with
// seed: takes its next value and finds it in a parallel sequence. Consumes
// one draw.
int DrawsSince(GnuRandom& random, unsigned seed, int limit = 10000)
{
    int next = random.Next();
    GnuRandom parallel;
    parallel.Seed(seed);
    for (int i = 0; i < limit; i++) {
        if (parallel.Next() == next)
            return i;
    }
    return -1;
}

std::string Describe(const LinkTable& links)
{
    std::ostringstream out;
    for (size_t i = 0; i < links.size(); i++) {
        out << i << ": [";
        for (size_t j = 0; j < links[i].size(); j++)
            out << (j ? ", " : "") << links[i][j];
        out << "]\n";
    }
    return out.str();
}

TEST_F(Generator, TheGameDrawsTheGnuSequenceTheExamplesUse)
{
    const int first[] = {1804289383, 846930886, 1681692777, 1714636915, 1957747793,
                         424238335, 719885386, 1649760492, 596516649, 1189641421};
    harness.game->random.Seed(1);
    for (int value : first)
        ASSERT_EQ(harness.game->Random(), value);
}

TEST_F(Generator, KnownSequencesGiveKnownPuzzles)
{
    struct Case {
        const char* name;
        unsigned seed;
        int skip; // draws made before the puzzle
        unsigned n;
        LinkTable links;
        std::vector<int> table; // the circle point of each node
        int draws;
    } cases[] = {
        // 4 draws build, none thin, 6 scramble.
        {"6 points after seed 1", 1, 0, 6,
         {{1, 2}, {0, 2, 3, 4, 5}, {0, 1, 3}, {2, 1, 4}, {3, 1, 5}, {4, 1}},
         {3, 0, 4, 2, 5, 1}, 10},
        // 10 build; 3 thin: an attempt on node 11 (degree 2), then node 8
        // from its slot 3, taking out the edge 8-10; 12 scramble.
        {"12 points after the 6", 1, 10, 12,
         {{1, 2}, {0, 2, 3, 4, 5}, {0, 1, 3}, {2, 1, 4}, {3, 1, 5, 6}, {4, 1, 6, 7, 8},
          {4, 5, 7}, {6, 5, 8, 9}, {7, 5, 9}, {7, 8, 10, 11}, {9, 11}, {9, 10}},
         {9, 2, 3, 1, 7, 11, 10, 4, 5, 8, 0, 6}, 25},
        // The rest of these were worked out from the algorithm independently
        // of this code. Here node A has degree exactly 4 when r & 3 is 0.
        {"24 points after the 12", 1, 35, 24,
         {{1, 2}, {0, 4}, {0, 3}, {2, 4, 5}, {3, 1, 5, 6, 7}, {3, 4, 6}, {5, 4, 7, 8},
          {6, 4, 8, 9, 10}, {6, 7, 9}, {8, 7, 10, 11, 12}, {9, 7, 11}, {9, 10, 12, 13, 14},
          {9, 11, 13}, {12, 11, 14, 15}, {13, 11, 15, 16, 17}, {13, 14, 16}, {15, 14, 17, 18},
          {16, 14, 18, 19, 20}, {16, 17, 19}, {18, 17, 20, 22}, {19, 17, 21}, {20, 22, 23},
          {19, 21, 23}, {22, 21}},
         {3, 5, 11, 23, 9, 8, 4, 6, 0, 10, 2, 14, 19, 17, 16, 22, 20, 12, 15, 1, 21, 13, 18, 7}, 52},
        // A removal whose scan of the links wraps round past the last slot.
        {"24 points after seed 23", 23, 0, 24,
         {{1, 2}, {0, 3, 4, 5}, {0, 3}, {2, 1, 4}, {3, 1, 5, 6, 7}, {4, 1}, {4, 7, 8},
          {4, 6, 8, 9}, {7, 6, 9, 10, 11}, {7, 8, 10}, {9, 8, 11, 12}, {10, 8, 12, 13, 14},
          {10, 11, 13}, {12, 11, 14, 15}, {13, 11, 15, 16, 17}, {13, 14, 16}, {15, 14, 17, 18},
          {16, 14, 18, 19, 20}, {16, 17, 19}, {18, 17, 20, 21}, {19, 17, 21, 22, 23}, {19, 20},
          {20, 23}, {22, 20}},
         {1, 4, 5, 11, 3, 21, 23, 9, 13, 6, 8, 7, 16, 20, 12, 2, 22, 19, 18, 15, 14, 0, 17, 10}, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedAndSkip(harness.game->random, c.seed, c.skip);
        puzzle.pointCount = c.n;
        puzzle.NewPuzzle();

        EXPECT_EQ(Links(), c.links) << Describe(Links());
        // Node i sits at circle point table[i]: the 6.28318 step is divided
        // first, then multiplied.
        float step = 6.28318f / (float)c.n;
        for (unsigned i = 0; i < c.n; i++) {
            float angle = step * (float)c.table[i];
            EXPECT_EQ(puzzle.nodes->Get(i)->x, sinf(angle) * 0.3f) << "node " << i;
            EXPECT_EQ(puzzle.nodes->Get(i)->y, cosf(angle) * 0.3f) << "node " << i;
        }
        EXPECT_EQ(DrawsSince(harness.game->random, c.seed), c.skip + c.draws);
    }
}

TEST_F(Generator, PointZeroIsBelowTheOriginAndTheCircleRunsCounterClockwise)
{
    SeedAndSkip(harness.game->random, 1, 10);
    puzzle.pointCount = 12;
    puzzle.NewPuzzle();
    // Nodes 10, 2, 11 and 0 sit at points 0, 3, 6 and 9: below the origin,
    // then right, above and left of it.
    const struct {
        int node;
        float x, y;
    } quarters[] = {{10, 0, 0.3f}, {2, 0.3f, 0}, {11, 0, -0.3f}, {0, -0.3f, 0}};
    for (const auto& q : quarters) {
        EXPECT_NEAR(puzzle.nodes->Get(q.node)->x, q.x, 1e-5f) << "node " << q.node;
        EXPECT_NEAR(puzzle.nodes->Get(q.node)->y, q.y, 1e-5f) << "node " << q.node;
    }
    EXPECT_EQ(puzzle.nodes->Get(10)->x, 0.0f);
    EXPECT_EQ(puzzle.nodes->Get(10)->y, 0.3f);
}

TEST_F(Generator, ThreePointsAreOneTriangle)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        harness.game->random.Seed(seed);
        puzzle.Generate(3);
        LinkTable expected = {{1, 2}, {0, 2}, {0, 1}};
        EXPECT_EQ(Links(), expected) << "seed " << seed;
    }
}

TEST_F(Generator, EverySizeGivesAThinnedStripScrambledOntoTheCircle)
{
    const unsigned seeds[] = {1, 2, 3, 17, 42, 1000, 31337, 123456789};
    for (unsigned n = 2; n <= 128; n++) {
        for (unsigned seed : seeds) {
            SCOPED_TRACE(testing::Message() << n << " points, seed " << seed);
            // Leave the view, offsets and selection elsewhere, to see them reset.
            harness.game->view->CentreOn(3, -2);
            puzzle.offsetX = puzzle.offsetY = puzzle.targetX = puzzle.targetY = 1;
            puzzle.selected = nullptr;

            harness.game->random.Seed(seed);
            puzzle.pointCount = n;
            puzzle.NewPuzzle();
            ASSERT_EQ(puzzle.nodes->Count(), (int)n);
            LinkTable links = Links();

            int degreeSum = 0;
            for (unsigned i = 0; i < n; i++) {
                std::set<int> distinct(links[i].begin(), links[i].end());
                EXPECT_EQ(distinct.size(), links[i].size()) << "duplicate link at " << i;
                EXPECT_EQ(distinct.count((int)i), 0u) << "self-link at " << i;
                EXPECT_EQ(distinct.count(-1), 0u) << "link to a foreign node at " << i;
                EXPECT_GE(links[i].size(), n == 2 ? 1u : 2u) << "degree of " << i;
                for (int j : links[i]) {
                    if (j >= 0) {
                        EXPECT_EQ(std::count(links[j].begin(), links[j].end(), (int)i), 1)
                            << "link " << i << "-" << j << " is one-sided";
                    }
                }
                degreeSum += links[i].size();
            }
            ASSERT_EQ(degreeSum % 2, 0);
            int edges = degreeSum / 2;
            int removed = (int)(2 * n - 3) - edges;
            int k = n >> 3;
            EXPECT_GE(removed, 0);
            EXPECT_LE(removed, k);
            if (n == 6 || n == 12 || n == 24) {
                EXPECT_EQ(removed, k);
            }
            // Thinning stops short only when no edge joins two nodes of
            // degree above 2.
            if (removed < k) {
                for (unsigned i = 0; i < n; i++) {
                    for (int j : links[i]) {
                        EXPECT_FALSE(links[i].size() > 2 && links[j].size() > 2)
                            << "edge " << i << "-" << j << " was left to remove";
                    }
                }
            }
            // Below 8 points nothing is thinned: n - 2 draws build, n scramble,
            // counted from the deal kept.
            if (n < 8) {
                EXPECT_EQ((int)(harness.game->random.Drawn() - puzzle.deal.drawn), (int)(2 * n - 2));
            }
            // A size the menu offers deals at once; another from 4 points up
            // that starts solved is dealt again, drawing on.
            if (n == 6 || n == 12 || n == 24) {
                EXPECT_EQ(puzzle.deal.drawn, 0u);
            } else if (n >= 4) {
                EXPECT_FALSE(puzzle.IsCrossingFree());
            }
            EXPECT_EQ(puzzle.deal.par == 0, puzzle.IsCrossingFree()) << "par 0 for nothing to untangle";

            std::vector<int> points = CirclePoints(n);
            std::set<int> distinctPoints(points.begin(), points.end());
            EXPECT_EQ(distinctPoints.size(), n) << "two nodes share a point";
            EXPECT_EQ(distinctPoints.count(-1), 0u) << "a node is off the circle's points";
            for (unsigned i = 0; i < n; i++) {
                Node* node = puzzle.nodes->Get(i);
                EXPECT_NEAR(sqrtf(node->x * node->x + node->y * node->y), 0.3f, 1e-6f);
            }

            EXPECT_EQ(puzzle.selected, puzzle.nodes->Get(0));
            EXPECT_EQ(puzzle.offsetX, 0.0f);
            EXPECT_EQ(puzzle.offsetY, 0.0f);
            EXPECT_EQ(puzzle.targetX, 0.0f);
            EXPECT_EQ(puzzle.targetY, 0.0f);
            EXPECT_EQ(harness.game->view->left, -0.6666667f);
            EXPECT_EQ(harness.game->view->top, -0.5f);

            // The same seed and size give the same graph and positions.
            std::vector<float> xs, ys;
            for (unsigned i = 0; i < n; i++) {
                xs.push_back(puzzle.nodes->Get(i)->x);
                ys.push_back(puzzle.nodes->Get(i)->y);
            }
            harness.game->random.Seed(seed);
            puzzle.NewPuzzle();
            EXPECT_EQ(Links(), links);
            for (unsigned i = 0; i < n; i++) {
                EXPECT_EQ(puzzle.nodes->Get(i)->x, xs[i]);
                EXPECT_EQ(puzzle.nodes->Get(i)->y, ys[i]);
            }
            if (HasFailure())
                return;
        }
    }
}

// Seed 2401 deals 8 points with no crossing at first: dealt again, the
// generator drawing on, the deal kept is one to untangle, and it is the
// deal the values drawn before it give.
TEST_F(Generator, ADealOfAnotherSizeThatStartsSolvedIsDealtAgain)
{
    harness.game->random.Seed(2401);
    puzzle.pointCount = 8;
    puzzle.Scramble();
    ASSERT_TRUE(puzzle.IsCrossingFree()) << "the first deal of seed 2401 at 8 points";

    harness.game->random.Seed(2401);
    puzzle.NewPuzzle();
    EXPECT_FALSE(puzzle.IsCrossingFree());
    EXPECT_GT(puzzle.deal.drawn, 0u);
    EXPECT_GT(puzzle.deal.par, 0u);
    std::vector<float> x;
    for (int i = 0; i < puzzle.nodes->Count(); i++)
        x.push_back(puzzle.nodes->Get(i)->x);
    harness.game->random.Seed(2401);
    for (Uint32 i = 0; i < puzzle.deal.drawn; i++)
        harness.game->random.Next();
    puzzle.Scramble();
    for (int i = 0; i < puzzle.nodes->Count(); i++)
        EXPECT_EQ(puzzle.nodes->Get(i)->x, x[(size_t)i]) << "point " << i;
}

TEST_F(Generator, SetActiveStartsAndEndsPlay)
{
    puzzle.SetActive(false);
    EXPECT_EQ(puzzle.active, 0);
    EXPECT_EQ(puzzle.nodes, nullptr);

    puzzle.pointCount = 12;
    puzzle.spin = 2.5f;
    puzzle.SetActive(true);
    EXPECT_EQ(puzzle.active, 1);
    ASSERT_NE(puzzle.nodes, nullptr);
    EXPECT_EQ(puzzle.nodes->Count(), 12);
    EXPECT_EQ(puzzle.selected, puzzle.nodes->Get(0));
    EXPECT_EQ(puzzle.spin, 2.5f);

    // A new puzzle while active replaces the graph and stays active.
    puzzle.pointCount = 24;
    puzzle.NewPuzzle();
    EXPECT_EQ(puzzle.active, 1);
    EXPECT_EQ(puzzle.nodes->Count(), 24);

    puzzle.SetActive(false);
    EXPECT_EQ(puzzle.active, 0);
    EXPECT_EQ(puzzle.nodes, nullptr);
}

} // namespace
