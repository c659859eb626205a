// Solves a dealt 24-point puzzle the way a player does: the test reads the
// graph to plan, but acts only through the console's buttons.
#include <gtest/gtest.h>

#include <math.h>

#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "geometry/geometry.h"
#include "kit/crossing_pairs.h"
#include "app/progress.h"
#include "support/game_harness.h"

namespace {

struct Point {
    float x, y;
};

int Slot(Puzzle* p, Node* n)
{
    return p->nodes->IndexOf(n);
}

// The earlier neighbours of a node, by slot.
std::vector<int> EarlierNeighbours(Puzzle* p, int i)
{
    std::vector<int> out;
    Node* n = p->nodes->Get(i);
    for (int k = 0; k < n->links->Count(); k++) {
        int j = Slot(p, n->links->Get(k));
        if (j < i)
            out.push_back(j);
    }
    return out;
}

// Whether the graph would be free of crossings were its points at the
// places given: they are put there for the count, then back.
bool CrossingFree(Puzzle* p, const std::vector<Point>& at)
{
    int n = p->nodes->Count();
    std::vector<Point> was(n);
    for (int i = 0; i < n; i++) {
        Node* node = p->nodes->Get(i);
        was[i] = Point{node->x, node->y};
        node->x = at[i].x;
        node->y = at[i].y;
    }
    bool free = kit::AllPairsCrossings(p->nodes) == 0;
    for (int i = 0; i < n; i++) {
        p->nodes->Get(i)->x = was[i].x;
        p->nodes->Get(i)->y = was[i].y;
    }
    return free;
}

// The graph is a strip of triangles: each node after the first two closes a
// triangle on the two sides of the strip, and continues the side whose end
// the next node does not also join. Laying the two sides out on two
// parallel lines, in creation order, draws it without crossings. Where a
// thinned edge hides the side, both are tried.
bool PlanLayout(Puzzle* p, std::vector<Point>* layout)
{
    int n = p->nodes->Count();
    std::vector<int> unknown;
    std::vector<int> side(n, -1);
    side[0] = 0;
    side[1] = 1;
    for (int i = 2; i < n; i++) {
        std::vector<int> next = i + 1 < n ? EarlierNeighbours(p, i + 1) : std::vector<int>();
        int kept = -1;
        for (int j : next) {
            if (j != i)
                kept = j;
        }
        if (kept >= 0 && side[kept] >= 0)
            side[i] = 1 - side[kept];
        else
            unknown.push_back(i);
    }
    for (unsigned mask = 0; mask < (1u << unknown.size()); mask++) {
        std::vector<int> s = side;
        for (size_t k = 0; k < unknown.size(); k++)
            s[unknown[k]] = (mask >> k) & 1;
        // Sides not yet fixed follow from the nodes before them.
        for (int i = 2; i < n; i++) {
            if (s[i] < 0)
                s[i] = 0;
        }
        std::vector<Point> at(n);
        for (int i = 0; i < n; i++)
            at[i] = Point{-0.42f + 0.84f * i / (n - 1), s[i] ? 0.22f : -0.22f};
        if (CrossingFree(p, at)) {
            *layout = at;
            return true;
        }
    }
    return false;
}

// Where SelectToward would go from node `from` in each direction, as the
// player sees it: the nearest node within the direction's cone.
int Neighbour(Puzzle* p, int from, int direction)
{
    static const float unit[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    Node* a = p->nodes->Get(from);
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < p->nodes->Count(); i++) {
        Node* b = p->nodes->Get(i);
        if (i == from)
            continue;
        float dx = b->x - a->x, dy = b->y - a->y;
        if (!(DirectionCosine(unit[direction][0], unit[direction][1], dx, dy) > 0.6f))
            continue;
        float d = sqrtf(dx * dx + dy * dy);
        if (best < 0 || bestDistance > d) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

const int directionButtons[4] = {BUTTON_UP, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_DOWN};

// The presses that take the cursor from one node to another, if any.
bool PlanPresses(Puzzle* p, int from, int to, std::vector<int>* presses)
{
    std::map<int, std::pair<int, int>> came; // node -> (previous node, button)
    std::queue<int> open;
    open.push(from);
    came[from] = std::make_pair(-1, -1);
    while (!open.empty()) {
        int at = open.front();
        open.pop();
        if (at == to)
            break;
        for (int d = 0; d < 4; d++) {
            int next = Neighbour(p, at, d);
            if (next >= 0 && !came.count(next)) {
                came[next] = std::make_pair(at, directionButtons[d]);
                open.push(next);
            }
        }
    }
    if (!came.count(to))
        return false;
    presses->clear();
    for (int at = to; at != from; at = came[at].first)
        presses->insert(presses->begin(), came[at].second);
    return true;
}

// Holds A and drags the selected node to (x, y), a frame per axis, with
// frame times that make the steps land within a step of the goal.
void Drag(GameHarness& h, float x, float y)
{
    Node* n = h.game->puzzle->selected;
    h.Press(BUTTON_A);
    for (int axis = 0; axis < 2; axis++) {
        float delta = axis == 0 ? x - n->x : y - n->y;
        Uint32 ms = (Uint32)(fabsf(delta) / 0.0007f);
        if (ms == 0)
            continue;
        int button = axis == 0 ? (delta > 0 ? BUTTON_RIGHT : BUTTON_LEFT)
                               : (delta > 0 ? BUTTON_DOWN : BUTTON_UP);
        h.Press(button, ms);
        h.Release(button);
    }
    h.Release(BUTTON_A);
}

} // namespace

TEST(Solve, APlayerUntanglesTwentyFourPoints)
{
    GameHarness h(20261216);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    ASSERT_EQ(p->nodes->Count(), 24);
    ASSERT_FALSE(p->IsCrossingFree());

    std::vector<Point> layout;
    ASSERT_TRUE(PlanLayout(p, &layout));

    // Move every node to its place; the last release on a crossing-free
    // graph brings up the solved screen.
    for (int round = 0; round < 3 && h.game->menu->shown != SCREEN_SOLVED; round++) {
        for (int target = 0; target < 24 && h.game->menu->shown != SCREEN_SOLVED; target++) {
            Node* node = p->nodes->Get(target);
            if (fabsf(node->x - layout[target].x) < 0.002f && fabsf(node->y - layout[target].y) < 0.002f)
                continue;
            std::vector<int> presses;
            if (!PlanPresses(p, Slot(p, p->selected), target, &presses))
                continue; // not reachable from here yet; later moves open a way
            for (int button : presses)
                h.Tap(button);
            ASSERT_EQ(p->selected, node);
            Drag(h, layout[target].x, layout[target].y);
        }
    }
    EXPECT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    EXPECT_TRUE(p->IsCrossingFree());
    EXPECT_STREQ(h.game->menu->labels[0].text, "Well Done!");
}

namespace {

// The pixel the drawing puts a world point on, through the view as it is.
void WorldPixel(Game* game, float x, float y, int* px, int* py)
{
    *px = ToPixelX(game->view->ToScreenX(x));
    *py = ToPixelY(game->view->ToScreenY(y));
}

// Lets the view finish easing toward its target.
void Settle(GameHarness& h)
{
    for (int i = 0; i < 300; i++)
        h.Step();
}

// Drags a node with the pointer alone: down on it, a few moves, up.
void PointerDrag(GameHarness& h, Node* node, float x, float y)
{
    int fromX, fromY, toX, toY;
    WorldPixel(h.game, node->x, node->y, &fromX, &fromY);
    WorldPixel(h.game, x, y, &toX, &toY);
    h.PointerDown(fromX, fromY);
    for (int i = 1; i <= 4; i++)
        h.PointerMove(fromX + (toX - fromX) * i / 4, fromY + (toY - fromY) * i / 4);
    h.PointerUp(toX, toY);
}

} // namespace

TEST(Solve, LettingGoOfThePointerShowsWellDoneOnlyOnACrossingFreeGraph)
{
    GameHarness h(20261216);
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    ASSERT_FALSE(p->IsCrossingFree());
    int x, y;
    WorldPixel(h.game, p->nodes->Get(2)->x, p->nodes->Get(2)->y, &x, &y);
    h.PointerDown(x, y);
    h.PointerUp(x, y);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);

    std::vector<Point> layout;
    ASSERT_TRUE(PlanLayout(p, &layout));
    for (int i = 0; i < 6; i++) {
        p->nodes->Get(i)->x = layout[i].x;
        p->nodes->Get(i)->y = layout[i].y;
    }
    // Untangled, but nothing says so until a point is let go.
    h.Step();
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    WorldPixel(h.game, layout[2].x, layout[2].y, &x, &y);
    h.PointerDown(x, y);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    h.PointerUp(x, y);
    EXPECT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    EXPECT_STREQ(h.game->menu->labels[0].text, "Well Done!");
}

TEST(Solve, APlayerUntanglesTwelvePointsWithThePointerAlone)
{
    GameHarness h(20261216);
    Menu* menu = h.game->menu;
    // "12 Points", clicked.
    const MenuButton& twelve = menu->buttons[1];
    int x = (ToPixelX(twelve.left) + ToPixelX(twelve.right)) / 2;
    int y = (ToPixelY(twelve.top) + ToPixelY(twelve.bottom)) / 2;
    h.PointerMove(x - 1, y);
    h.PointerMove(x, y);
    h.PointerDown(x, y);
    h.PointerUp(x, y);
    Puzzle* p = h.game->puzzle;
    ASSERT_EQ(p->nodes->Count(), 12);
    ASSERT_FALSE(p->IsCrossingFree());

    std::vector<Point> layout;
    ASSERT_TRUE(PlanLayout(p, &layout));
    for (int target = 0; target < 12 && menu->shown != SCREEN_SOLVED; target++) {
        PointerDrag(h, p->nodes->Get(target), layout[target].x, layout[target].y);
        Settle(h);
    }
    ASSERT_EQ(menu->shown, SCREEN_SOLVED);
    EXPECT_TRUE(p->IsCrossingFree());

    // "Main Menu", tapped, back to the start.
    const MenuButton& back = menu->buttons[1];
    x = (ToPixelX(back.left) + ToPixelX(back.right)) / 2;
    y = (ToPixelY(back.top) + ToPixelY(back.bottom)) / 2;
    h.PointerDown(x, y);
    h.PointerUp(x, y);
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(menu->shown, SCREEN_MAIN);
}

namespace {

// The puzzle's points where a solve leaves them, without frames: the glide
// run to its end in one step of its whole length.
void SolveAtOnce(GameHarness& h)
{
    Puzzle* p = h.game->puzzle;
    p->StartSolve();
    Uint32 frameTime = h.game->frameTime;
    h.game->frameTime = 1000;
    p->Glide();
    h.game->frameTime = frameTime;
}

} // namespace

// The dealt graphs are strips of triangles thinned a little: on the circle
// in the order of the strip's outline no two edges cross, for every size the
// generator takes.
TEST(SolveAid, TheOutlineLayoutCrossesNowhereAtEverySize)
{
    GameHarness h(1);
    Puzzle* p = h.game->puzzle;
    h.Tap(BUTTON_A);
    // Every seed for the small sizes; one for each larger size, in turn,
    // whose checks cost the most (under emulation too).
    const unsigned seeds[] = {1, 42, 31337, 2, 3, 17, 1000, 123456789};
    for (unsigned n = 2; n <= 128; n++) {
        size_t first = n <= 32 ? 0 : n % 8, end = n <= 32 ? 8 : first + 1;
        for (size_t k = first; k < end; k++) {
            unsigned seed = seeds[k];
            SCOPED_TRACE(testing::Message() << n << " points, seed " << seed);
            h.game->random.Seed(seed);
            p->pointCount = n;
            p->NewPuzzle();
            SolveAtOnce(h);
            ASSERT_FALSE(p->gliding);
            EXPECT_TRUE(p->IsCrossingFree());
            EXPECT_EQ(kit::AllPairsCrossings(p->nodes), 0);
            // On the circle, every point in a place of its own.
            for (int i = 0; i < p->nodes->Count(); i++) {
                Node* a = p->nodes->Get(i);
                EXPECT_NEAR(sqrtf(a->x * a->x + a->y * a->y), 0.3f, 1e-5f);
                for (int j = 0; j < i; j++) {
                    Node* b = p->nodes->Get(j);
                    ASSERT_FALSE(a->x == b->x && a->y == b->y) << i << " and " << j;
                }
            }
        }
    }
}

// L and R together on a scrambled 24-point deal: the points glide for about
// a second with the view following, arrive untangled, and "Well Done!"
// opens; the solve is one move, which B on that screen takes back, and play
// goes on with the deal as it was.
TEST(SolveAid, LAndRTogetherSolveAsOneMoveThatUndoes)
{
    GameHarness h(1767225600);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(p->pointCount, 24u);
    ASSERT_FALSE(p->IsCrossingFree());
    std::vector<Point> dealt;
    for (int i = 0; i < p->nodes->Count(); i++)
        dealt.push_back({p->nodes->Get(i)->x, p->nodes->Get(i)->y});
    Node* selected = p->selected;

    // Both in one frame, as a gamepad's two shoulders often come.
    kit::PushButton(BUTTON_L, true);
    kit::PushButton(BUTTON_R, true);
    h.Step(16);
    ASSERT_TRUE(p->gliding);
    EXPECT_EQ(p->selected, selected) << "the chord selects nothing";
    std::set<std::pair<float, float>> targets;
    int frames = 1;
    while (p->gliding && frames < 200) {
        h.Step(16);
        targets.insert(std::make_pair(p->targetX, p->targetY));
        frames++;
    }
    EXPECT_GE(frames * 16, 900);
    EXPECT_LE(frames * 16, 1100);
    EXPECT_GT(targets.size(), 10u) << "the view follows the points";
    EXPECT_EQ(menu->shown, SCREEN_SOLVED);
    EXPECT_TRUE(p->IsCrossingFree());
    EXPECT_TRUE(p->score.helped);
    EXPECT_EQ(p->score.moves, 1u);
    h.Release(BUTTON_R);
    h.Release(BUTTON_L);

    h.Tap(BUTTON_B);
    EXPECT_EQ(menu->shown, SCREEN_NONE);
    for (int i = 0; i < p->nodes->Count(); i++) {
        EXPECT_EQ(p->nodes->Get(i)->x, dealt[i].x) << "point " << i;
        EXPECT_EQ(p->nodes->Get(i)->y, dealt[i].y) << "point " << i;
    }
    EXPECT_EQ(p->score.moves, 2u);
    // X makes the solve again, and it is solved again at once.
    h.Tap(BUTTON_X);
    EXPECT_EQ(menu->shown, SCREEN_SOLVED);
    EXPECT_TRUE(p->IsCrossingFree());
}

// A solve with help counts in no records, and the solved screen says so.
TEST(SolveAid, ASolveWithHelpCountsInNoRecords)
{
    GameHarness h(3);
    Puzzle* p = h.game->puzzle;
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // 12 points
    h.Tap(BUTTON_SELECT);
    h.Press(BUTTON_L);
    h.Press(BUTTON_R);
    for (int i = 0; i < 100 && p->gliding; i++)
        h.Step(16);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    ASSERT_EQ(h.game->menu->labelCount, 3u);
    EXPECT_STREQ(h.game->menu->labels[2].text, "Solved with help");
    h.run.Restart(3);
    EXPECT_EQ(h.game->progress->records.For(12), nullptr);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN) << "the solved game is not offered back";
}
