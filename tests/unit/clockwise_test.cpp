#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "puzzle/clockwise.h"
#include "puzzle/puzzle.h"

namespace {

struct Graph {
    explicit Graph(const std::vector<std::pair<float, float>>& at) : nodes(true)
    {
        for (auto p : at) {
            Node* n = new Node();
            n->x = p.first;
            n->y = p.second;
            nodes.Add(n);
        }
    }
    // Slots visited by steps of one from slot start, until back at start.
    std::vector<int> Lap(int start, int steps)
    {
        std::vector<int> lap;
        Node* n = nodes.Get(start);
        do {
            n = ClockwiseStep(&nodes, n, steps);
            lap.push_back(nodes.IndexOf(n));
        } while (n != nodes.Get(start) && lap.size() <= (size_t)nodes.Count());
        return lap;
    }
    TTypedList<Node> nodes;
};

} // namespace

TEST(ClockwiseStep, RingsAboutTheMiddleOfTheBoxFromTheTop)
{
    const struct {
        const char* name;
        std::vector<std::pair<float, float>> at;
        std::vector<int> lap; // from slot 0, stepping +1
    } cases[] = {
        // y grows downward: slot 1 is straight above the middle.
        {"compass", {{-1, 0}, {0, -1}, {1, 0}, {0, 1}}, {1, 2, 3, 0}},
        // The middle of the box, not the mean: (1, 0), not (0.75, 0).
        {"box middle", {{0, 0}, {1, -1}, {2, 0}, {1, 1}, {1.2f, 0.1f}, {0.9f, 0.1f}},
         {1, 2, 4, 3, 5, 0}},
        // Same angle: the nearer first, then slot order for the same spot.
        {"ties", {{0, -1}, {0, -0.5f}, {1, 1}, {-1, 1}, {0, -0.5f}}, {2, 3, 1, 4, 0}},
        // A point on the middle itself has angle 0 and distance 0: first.
        {"on the middle", {{1, 0}, {-1, 0}, {0, 0}, {0, -1}, {0, 1}}, {4, 1, 2, 3, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g(c.at);
        EXPECT_EQ(g.Lap(0, 1), c.lap);
        // Back the other way, and in bigger steps.
        std::vector<int> back = g.Lap(0, -1);
        std::vector<int> expected(c.lap.rbegin() + 1, c.lap.rend());
        expected.push_back(0);
        EXPECT_EQ(back, expected);
        int n = (int)c.at.size();
        EXPECT_EQ(g.nodes.IndexOf(ClockwiseStep(&g.nodes, g.nodes.Get(0), n)), 0);
        EXPECT_EQ(g.nodes.IndexOf(ClockwiseStep(&g.nodes, g.nodes.Get(0), 2)), c.lap[1]);
        EXPECT_EQ(g.nodes.IndexOf(ClockwiseStep(&g.nodes, g.nodes.Get(0), -n - 1)),
                  expected[0]);
    }
}

TEST(ClockwiseStep, OddInputsStayInTheList)
{
    Graph g({{0, 0}, {NAN, 1}, {1, INFINITY}, {0.5f, 0.5f}});
    std::vector<int> lap = g.Lap(0, 1);
    EXPECT_EQ(lap.size(), 4u);
    EXPECT_EQ(lap.back(), 0);
    Node stranger;
    EXPECT_EQ(ClockwiseStep(&g.nodes, &stranger, 1), &stranger);
    TTypedList<Node> empty(true);
    EXPECT_EQ(ClockwiseStep(&empty, &stranger, 1), &stranger);
}

// The middle is that of the box around every point, the first one's too;
// a point whose angle is not a number comes last, after those straight up
// to the left of the middle.
TEST(ClockwiseStep, TheFirstPointCountsAndANumberlessOneComesLast)
{
    const struct {
        const char* name;
        std::vector<std::pair<float, float>> at;
        std::vector<int> lap;
    } cases[] = {
        // Slot 0 alone reaches y = -4: the middle is (0, -1.5), which slot 1
        // is level with and slot 3 a little below, so slot 1 comes first.
        {"the first point the highest", {{0, -4}, {1, -1.5f}, {-1, 1}, {0.2f, -1.4f}}, {1, 3, 2, 0}},
        {"a point with no angle", {{0, -1}, {NAN, 0}, {1, 0}, {-1, 0}}, {2, 3, 1, 0}},
        {"two, in slot order", {{0, -1}, {NAN, 0}, {1, 0}, {NAN, 1}, {-1, 0}}, {2, 4, 1, 3, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g(c.at);
        EXPECT_EQ(g.Lap(0, 1), c.lap);
    }
}
