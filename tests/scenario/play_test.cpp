#include <gtest/gtest.h>

#include "support/game_harness.h"

// A 6-point game in play.
class Play : public ::testing::Test {
protected:
    Play() : h(1)
    {
        h.Tap(BUTTON_A);
        puzzle = h.game->puzzle;
    }

    // Lays the nodes out by hand, for the selection rules.
    void Place(const std::vector<std::pair<float, float>>& at)
    {
        for (size_t i = 0; i < at.size(); i++) {
            puzzle->nodes->Get((int)i)->x = at[i].first;
            puzzle->nodes->Get((int)i)->y = at[i].second;
        }
    }

    GameHarness h;
    Puzzle* puzzle;
};

TEST_F(Play, HoldingAWithTwoDirectionsMovesDiagonally)
{
    Node* n = puzzle->selected;
    float x = n->x, y = n->y;
    h.Press(BUTTON_A);
    PushButton(BUTTON_UP, true);
    PushButton(BUTTON_LEFT, true);
    h.Step(100);
    float step = 100 * 0.0007f;
    EXPECT_FLOAT_EQ(n->x, x - step);
    EXPECT_FLOAT_EQ(n->y, y - step);
    // The down-right diagonal button alone moves along both axes too.
    PushButton(BUTTON_UP, false);
    PushButton(BUTTON_LEFT, false);
    h.Step();
    x = n->x;
    y = n->y;
    h.Press(BUTTON_DOWN_RIGHT, 100);
    EXPECT_FLOAT_EQ(n->x, x + step);
    EXPECT_FLOAT_EQ(n->y, y + step);
}

TEST_F(Play, HoldingAAloneMovesNothingButSpinsAndEases)
{
    Node* n = puzzle->selected;
    float x = n->x, y = n->y;
    float spin = puzzle->spin;
    h.Press(BUTTON_A, 50);
    h.Step(50);
    EXPECT_EQ(n->x, x);
    EXPECT_EQ(n->y, y);
    EXPECT_NE(puzzle->spin, spin);
}

TEST_F(Play, AStepThatWouldReachTheMarginIsRefusedWhole)
{
    Node* n = puzzle->selected;
    float limit = h.game->view->right - 0.08f;
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 100);
    float step = 100 * 0.0007f;
    for (int i = 0; i < 40; i++)
        h.Step(100);
    // Stopped short of the margin by less than a step, never clamped onto it.
    EXPECT_LT(n->x, limit);
    EXPECT_GE(n->x + step, limit);
    float stuck = n->x;
    h.Step(100);
    EXPECT_EQ(n->x, stuck);
    // It comes back in.
    h.Release(BUTTON_RIGHT);
    h.Press(BUTTON_LEFT, 100);
    EXPECT_FLOAT_EQ(n->x, stuck - step);
}

TEST_F(Play, ANodeOutsideTheMarginMovesOnlyBackIn)
{
    Node* n = puzzle->selected;
    n->x = h.game->view->right - 0.05f; // as if the view had moved away
    float x = n->x;
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 10);
    EXPECT_EQ(n->x, x);
    h.Release(BUTTON_RIGHT);
    h.Press(BUTTON_LEFT, 10);
    EXPECT_LT(n->x, x);
}

TEST_F(Play, SelectionPicksTheNearestNodeInTheCone)
{
    // Node 0 selected at the origin. Right: node 3 is nearest but outside the
    // cone; nodes 1 and 2 tie and the earlier one wins.
    Place({{0, 0}, {0.2f, 0.1f}, {0.2f, -0.1f}, {0.05f, 0.15f}, {-0.3f, 0}, {0, 0.25f}});
    struct {
        int button;
        int expected;
    } cases[] = {{BUTTON_RIGHT, 1}, {BUTTON_LEFT, 4}, {BUTTON_DOWN, 3}, {BUTTON_UP, -1}};
    for (auto c : cases) {
        puzzle->selected = puzzle->nodes->Get(0);
        h.Tap(c.button);
        Node* want = c.expected < 0 ? puzzle->nodes->Get(0) : puzzle->nodes->Get(c.expected);
        EXPECT_EQ(puzzle->selected, want) << "button " << c.button;
    }
}

TEST_F(Play, ANodeOnTheSelectedSpotIsNeverChosen)
{
    Place({{0, 0}, {0, 0}, {0.4f, 0}, {-0.4f, 0.3f}, {-0.4f, -0.3f}, {0.3f, 0.3f}});
    h.Tap(BUTTON_RIGHT);
    EXPECT_EQ(puzzle->selected, puzzle->nodes->Get(2));
}

TEST_F(Play, SpinWrapsOnceAFrame)
{
    const struct {
        Uint32 ms;
        float before;
        float after;
    } cases[] = {
        {628, 0, 6.28f},                     // at most a turn: kept
        {100, 6.0f, 6.0f + 1.0f - 6.28318f},  // crosses the turn: wrapped
        {2000, 0, 20.0f - 6.28318f},         // a long frame: wrapped once only
    };
    for (auto c : cases) {
        puzzle->spin = c.before;
        h.Step(c.ms);
        EXPECT_FLOAT_EQ(puzzle->spin, c.after) << c.ms;
    }
    // Still above a turn: the next frame takes another one off.
    h.Step(0);
    EXPECT_FLOAT_EQ(puzzle->spin, 20.0f - 6.28318f - 6.28318f);
}

TEST_F(Play, TheViewEasesTowardItsTargetEachFrame)
{
    puzzle->targetX = 1;
    puzzle->targetY = -1;
    h.Step();
    EXPECT_FLOAT_EQ(puzzle->offsetX, 0.06f);
    EXPECT_FLOAT_EQ(puzzle->offsetY, -0.06f);
    EXPECT_FLOAT_EQ(h.game->view->left, 0.06f - 0.6666667f);
    EXPECT_FLOAT_EQ(h.game->view->bottom - h.game->view->top, 1.0f);
}

TEST_F(Play, TheViewTargetBoxAlwaysHoldsTheOrigin)
{
    Place({{0.1f, 0.1f}, {0.3f, 0.2f}, {0.2f, 0.3f}, {0.4f, 0.1f}, {0.2f, 0.2f}, {0.25f, 0.15f}});
    puzzle->UpdateTarget();
    EXPECT_FLOAT_EQ(puzzle->targetX, 0.2f);
    EXPECT_FLOAT_EQ(puzzle->targetY, 0.15f);
}
