// The crossings kept from frame to frame against every pair of edges tested
// afresh, after moves that change one coordinate of both ends of an edge,
// either coordinate of one point, or all of them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kit/crossing_pairs.h"
#include "puzzle/crossings.h"
#include "puzzle/puzzle.h"

namespace {

// A ring of points with chords across it: many crossings to follow.
struct Wheel {
    explicit Wheel(int n) : nodes(true)
    {
        for (int i = 0; i < n; i++) {
            Node* p = new Node();
            p->x = 0.3f * (float)((i * 7) % n) / (float)n;
            p->y = 0.3f * (float)((i * 3) % n) / (float)n;
            nodes.Add(p);
        }
        for (int i = 0; i < n; i++) {
            nodes.Get(i)->Link(nodes.Get((i + 1) % n));
            if (i % 3 == 0)
                nodes.Get(i)->Link(nodes.Get((i + n / 2) % n));
        }
    }
    TTypedList<Node> nodes;
};

::testing::AssertionResult AsEveryPair(Crossings& crossings, TTypedList<Node>* nodes)
{
    crossings.Update(nodes);
    std::vector<bool> crossing;
    int count = kit::AllPairsCrossings(nodes, &crossing);
    if (crossings.Count() != count || crossings.EdgeCount() != (int)crossing.size())
        return ::testing::AssertionFailure() << crossings.Count() << " pairs of " << crossings.EdgeCount()
                                             << " edges, every pair says " << count << " of " << crossing.size();
    for (size_t e = 0; e < crossing.size(); e++) {
        if (crossings.EdgeCrosses((int)e) != crossing[e])
            return ::testing::AssertionFailure() << "edge " << e;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Crossings, FollowEveryKindOfMove)
{
    Wheel wheel(24);
    TTypedList<Node>* nodes = &wheel.nodes;
    Crossings crossings;
    ASSERT_TRUE(AsEveryPair(crossings, nodes));
    ASSERT_GT(crossings.Count(), 10);

    std::mt19937 random(17);
    std::uniform_real_distribution<float> step(-0.05f, 0.05f);
    std::uniform_int_distribution<int> slot(0, 23);
    for (int i = 0; i < 300; i++) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        Node* p = nodes->Get(slot(random));
        Node* q = p->links->Get(0);
        float dx = step(random), dy = step(random);
        switch (i % 7) {
        case 0: // an edge across, both ends alike
            p->x += dx;
            q->x += dx;
            break;
        case 1: // an edge up or down
            p->y += dy;
            q->y += dy;
            break;
        case 2: // one point across, then one up or down
            p->x += dx;
            break;
        case 3:
            p->y += dy;
            break;
        case 4: // every point
            for (int k = 0; k < nodes->Count(); k++) {
                nodes->Get(k)->x += step(random);
                nodes->Get(k)->y += step(random);
            }
            break;
        case 5: // every point across, each its own way
            for (int k = 0; k < nodes->Count(); k++)
                nodes->Get(k)->x += step(random);
            break;
        case 6: // every point up or down
            for (int k = 0; k < nodes->Count(); k++)
                nodes->Get(k)->y += step(random);
            break;
        }
        ASSERT_TRUE(AsEveryPair(crossings, nodes));
    }
}
