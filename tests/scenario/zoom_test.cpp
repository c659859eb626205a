// Zoom and pan: the wheel around the pointer, Y with up and down, dragging
// empty space, the zoomed view following the keys, the 128-point deal at the
// deepest zoom, and the way back to exactly the plain game's frames.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <queue>
#include <set>
#include <string>
#include <vector>

#include "app/progress.h"
#include "puzzle/clockwise.h"
#include "store/replay.h"
#include "support/game_harness.h"
#include "support/surface.h"

namespace {

const Uint32 colour0 = 0xFCFFF5, colour1 = 0xD1DBBD, colour2 = 0x91AA9D, colour3 = 0x3E606F;

// The window of height 1 is 1.3333334 wide.
const float halfWidth = (1 / 0.75f) * 0.5f;

// A deal of n points in play from the seed, any size the generator takes.
Puzzle* DealOf(GameHarness& h, Uint32 n)
{
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    p->pointCount = n;
    p->NewPuzzle();
    h.Step(0);
    return p;
}

// Notches of the mouse wheel at screen pixel (x, y), away from the player
// for positive notches: SDL 1.2's presses and releases of buttons 4 and 5.
void Wheel(GameHarness& h, int notches, int x, int y, Uint32 ms = 0)
{
    Uint8 button = notches > 0 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    for (int i = 0; i < abs(notches); i++) {
        h.run.PointerDown(x, y, ms, button);
        h.run.PointerUp(x, y, ms, button);
    }
}

// The world point under the middle of a screen pixel.
float WorldX(GameHarness& h, int px)
{
    return h.game->view->ToWorldX(FromPixelX(px));
}

float WorldY(GameHarness& h, int py)
{
    return h.game->view->ToWorldY(FromPixelY(py));
}

// Where the drawing puts a node's centre, in screen pixels.
void NodePixel(GameHarness& h, Node* n, int* x, int* y)
{
    *x = ToPixelX(h.game->view->ToScreenX(n->x));
    *y = ToPixelY(h.game->view->ToScreenY(n->y));
}

Uint32 Rgb(GameHarness& h, int x, int y)
{
    if (x < 0 || y < 0 || x >= 320 || y >= 240)
        return 0xFFFFFFFF;
    return PixelAt(h.game->screen, x, y) & 0xFFFFFF;
}

// The node's disk is on the screen of the last frame, whole: its face at its
// centre and its rim five pixels out on four sides.
bool DiskDrawn(GameHarness& h, Node* n)
{
    Puzzle* p = h.game->puzzle;
    int x, y;
    NodePixel(h, n, &x, &y);
    Uint32 face = n == p->selected ? colour0 : p->selected->links->IndexOf(n) >= 0 ? colour1 : colour2;
    return Rgb(h, x, y) == face && Rgb(h, x - 5, y) == colour3 && Rgb(h, x + 5, y) == colour3 &&
           Rgb(h, x, y - 5) == colour3 && Rgb(h, x, y + 5) == colour3;
}

// Frames of no time, for the zoomed view's easing to end.
void Settle(GameHarness& h, int frames = 40)
{
    for (int i = 0; i < frames; i++)
        h.Step(0);
}

// A pixel with no point within reach, near (x, y).
void EmptyPixel(GameHarness& h, int* x, int* y)
{
    for (int r = 0; r < 100; r++) {
        for (int dx = -r; dx <= r; dx++) {
            for (int dy = -r; dy <= r; dy++) {
                int px = *x + dx, py = *y + dy;
                if (px >= 0 && py >= 0 && px < 320 && py < 240 && !h.game->puzzle->NodeAt(px, py)) {
                    *x = px;
                    *y = py;
                    return;
                }
            }
        }
    }
    FAIL() << "no empty pixel near (" << *x << ", " << *y << ")";
}

// The window's edges are those of the plain view centred where the puzzle
// has it, to the bit.
::testing::AssertionResult PlainWindow(GameHarness& h)
{
    View* v = h.game->view;
    Puzzle* p = h.game->puzzle;
    float hw = (1 / ScreenAspect) * 0.5f;
    if (v->zoomLevel != 0)
        return ::testing::AssertionFailure() << "zoom level " << v->zoomLevel;
    if (v->left != p->offsetX - hw || v->right != hw + p->offsetX || v->top != p->offsetY - 0.5f ||
        v->bottom != p->offsetY + 0.5f)
        return ::testing::AssertionFailure() << "window " << v->left << " " << v->top << " "
                                             << v->right << " " << v->bottom;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Zoom, TheWheelKeepsTheWorldPointUnderThePointer)
{
    const struct {
        int x, y;
    } spots[] = {{159, 119}, {20, 30}, {300, 220}, {250, 60}, {0, 0}, {318, 238}};
    // (The middle of pixel 319 or 239 lies past the window's edge, where no
    // zoomed window reaches.)
    for (const auto& s : spots) {
        SCOPED_TRACE(::testing::Message() << "at (" << s.x << ", " << s.y << ")");
        GameHarness h(1);
        h.Tap(BUTTON_DOWN);
        h.Tap(BUTTON_A);
        View* v = h.game->view;
        float wx = WorldX(h, s.x), wy = WorldY(h, s.y);
        // In to the deepest level and one notch past it, then back out: the
        // point stays put as long as the view is zoomed in.
        const int levels[] = {1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1};
        int at = 0;
        for (int level : levels) {
            Wheel(h, level > at || level == 6 ? 1 : -1, s.x, s.y);
            at = level;
            ASSERT_EQ(v->zoomLevel, level);
            EXPECT_NEAR(WorldX(h, s.x), wx, 1e-5f);
            EXPECT_NEAR(WorldY(h, s.y), wy, 1e-5f);
            EXPECT_NEAR(v->bottom - v->top, 1 / View::ZoomOf(level), 1e-6f);
            EXPECT_NEAR(v->right - v->left, 1.3333334f / View::ZoomOf(level), 1e-6f);
        }
        Wheel(h, -1, s.x, s.y);
        EXPECT_TRUE(PlainWindow(h));
        Wheel(h, -1, s.x, s.y);
        EXPECT_TRUE(PlainWindow(h)) << "no level below the plain view";
    }
}

TEST(Zoom, YWithUpAndDownZoomsAndWithAHeldMovesFinely)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    View* v = h.game->view;
    Node* selected = p->selected;
    float x = selected->x, y = selected->y;
    h.Press(BUTTON_Y);
    for (int level = 1; level <= 7; level++) {
        h.Tap(BUTTON_UP);
        EXPECT_EQ(v->zoomLevel, level < 6 ? level : 6);
        EXPECT_EQ(p->selected, selected) << "up with Y held selects nothing";
        Settle(h, 10);
        EXPECT_TRUE(DiskDrawn(h, selected)) << "level " << v->zoomLevel;
    }
    // With A held, Y is fine placement, and up moves the point.
    h.Press(BUTTON_A);
    h.Press(BUTTON_UP, 100);
    EXPECT_EQ(v->zoomLevel, 6);
    EXPECT_LT(selected->y, y);
    h.Release(BUTTON_UP);
    h.Release(BUTTON_A);
    for (int level = 5; level >= -1; level--) {
        h.Tap(BUTTON_DOWN);
        EXPECT_EQ(v->zoomLevel, level > 0 ? level : 0);
        EXPECT_EQ(p->selected, selected);
    }
    h.Release(BUTTON_Y);
    EXPECT_EQ(selected->x, x);
    EXPECT_TRUE(PlainWindow(h));
    // Without Y, up selects as ever.
    h.Tap(BUTTON_UP);
    EXPECT_NE(p->selected, selected);
    EXPECT_EQ(v->zoomLevel, 0);
}

TEST(Zoom, DraggingEmptySpacePansTheZoomedViewOnly)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    View* v = h.game->view;
    std::vector<float> xs;
    for (int i = 0; i < p->nodes->Count(); i++)
        xs.push_back(p->nodes->Get(i)->x);
    Node* selected = p->selected;

    // At level 0 the plain view stays where the graph has it.
    int x = 60, y = 40;
    EmptyPixel(h, &x, &y);
    h.PointerDown(x, y);
    h.PointerMove(x + 50, y + 30);
    h.PointerUp(x + 50, y + 30);
    EXPECT_TRUE(PlainWindow(h));

    Wheel(h, 4, 159, 119);
    ASSERT_EQ(v->zoomLevel, 4);
    x = 159;
    y = 119;
    EmptyPixel(h, &x, &y);
    float wx = WorldX(h, x), wy = WorldY(h, y);
    h.PointerDown(x, y);
    EXPECT_TRUE(p->panning);
    const struct {
        int dx, dy;
    } moves[] = {{40, 25}, {-60, 10}, {5, -70}, {0, 0}};
    for (const auto& m : moves) {
        h.PointerMove(x + m.dx, y + m.dy);
        EXPECT_NEAR(WorldX(h, x + m.dx), wx, 1e-5f) << m.dx << ", " << m.dy;
        EXPECT_NEAR(WorldY(h, y + m.dy), wy, 1e-5f) << m.dx << ", " << m.dy;
    }
    // Far past the window of height 1, the view stops at its edge.
    h.PointerMove(x + 2000, y + 2000);
    EXPECT_NEAR(v->left, p->offsetX - halfWidth, 1e-6f);
    EXPECT_NEAR(v->top, p->offsetY - 0.5f, 1e-6f);
    h.PointerUp(x + 2000, y + 2000);
    EXPECT_FALSE(p->panning);
    // The view moved; nothing of the game did.
    EXPECT_EQ(p->selected, selected);
    for (int i = 0; i < p->nodes->Count(); i++)
        EXPECT_EQ(p->nodes->Get(i)->x, xs[i]);
    EXPECT_EQ(p->history.Moves().size(), 0u);
    EXPECT_EQ(p->score.moves, 0u);
}

// The grab's reach and a drag's margin keep their pixels at the deepest
// level, as the disks do.
TEST(Zoom, ThePointerReachesAndDragsAsAtLevelZero)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    View* v = h.game->view;
    h.Press(BUTTON_Y);
    for (int i = 0; i < 6; i++)
        h.Tap(BUTTON_UP);
    h.Release(BUTTON_Y);
    Settle(h);
    Node* n = p->selected;
    Node* other = p->nodes->Get(p->nodes->IndexOf(n) == 1 ? 2 : 1);
    // From the point's own pixel: its disk (6) and the touch allowance (6).
    const struct {
        int dx, dy;
        bool grabs;
    } cases[] = {{0, 0, true}, {-4, 3, true}, {-10, 4, true}, {0, 12, true},
                 {-13, 0, false}, {0, -13, false}, {10, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        p->selected = other;
        int x, y;
        NodePixel(h, n, &x, &y);
        h.PointerDown(x + c.dx, y + c.dy);
        EXPECT_EQ(p->grabbed, c.grabs);
        EXPECT_EQ(p->selected, c.grabs ? n : other);
        EXPECT_EQ(p->panning, !c.grabs) << "a press on no point drags the view";
        h.PointerUp(x + c.dx, y + c.dy);
    }
    // Dragged past the zoomed window's edge, the point ends on a margin as
    // many pixels wide as at level 0.
    int x, y;
    NodePixel(h, n, &x, &y);
    h.PointerDown(x, y);
    h.PointerMove(x - 400, y);
    EXPECT_FLOAT_EQ(n->x, v->left + 0.08f / 8);
    h.PointerUp(x - 400, y);
}

TEST(Zoom, TheKeysTakeTheZoomedViewAlongWithAMovingPoint)
{
    const struct {
        const char* what;
        int button;
        int axis; // 0 x, 1 y
        float sign;
    } cases[] = {{"right", BUTTON_RIGHT, 0, 1}, {"left", BUTTON_LEFT, 0, -1},
                 {"down", BUTTON_DOWN, 1, 1}, {"up", BUTTON_UP, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h(1);
        h.Tap(BUTTON_DOWN);
        h.Tap(BUTTON_A);
        Puzzle* p = h.game->puzzle;
        View* v = h.game->view;
        h.Press(BUTTON_Y);
        for (int i = 0; i < 6; i++)
            h.Tap(BUTTON_UP);
        h.Release(BUTTON_Y);
        Settle(h);
        ASSERT_EQ(v->zoomLevel, 6);
        Node* n = p->selected;
        float& at = c.axis ? n->y : n->x;
        float start = at;
        float window = c.axis ? v->bottom - v->top : v->right - v->left;
        // A step is as many pixels as at level 0.
        float step = ((float)32 * 0.0007f) / 8.0f;
        float margin = 0.08f / 8.0f;
        float edge = c.axis ? p->offsetY + 0.5f * c.sign : p->offsetX + halfWidth * c.sign;
        h.Press(BUTTON_A, 0);
        h.Press(c.button, 0);
        int frames = 0;
        for (; frames < 2000; frames++) {
            float was = at;
            h.Step(32);
            float low = c.axis ? v->top : v->left, high = c.axis ? v->bottom : v->right;
            ASSERT_GT(at, low + margin * 0.99f);
            ASSERT_LT(at, high - margin * 0.99f);
            if (at == was)
                break;
            ASSERT_NEAR(fabsf(at - was), step, 1e-6f) << "frame " << frames;
        }
        // The point went on far past the zoomed window, with the view, until
        // the view met the edge of the window of height 1; there it stopped
        // a step short of the margin.
        EXPECT_GT(fabsf(at - start), window);
        EXPECT_LT(frames, 2000);
        float high = c.sign > 0 ? (c.axis ? v->bottom : v->right) : (c.axis ? v->top : v->left);
        EXPECT_NEAR(high, edge, 1e-5f);
        EXPECT_NEAR(fabsf(edge - at), margin, step * 1.01f);
        h.Release(c.button);
        h.Release(BUTTON_A);
    }
}

TEST(Zoom, APointSelectedOutOfSightIsBroughtIntoView)
{
    GameHarness h(1);
    Puzzle* p = DealOf(h, 24);
    View* v = h.game->view;
    Wheel(h, 6, 159, 119);
    // The view dragged far from the selected point.
    int x = 159, y = 119;
    EmptyPixel(h, &x, &y);
    Node* n = p->selected;
    // The view dragged so that the point leaves by its nearer side.
    int dx = v->ToScreenX(n->x) < 0.67f ? -1 : 1;
    h.PointerDown(x, y);
    h.PointerMove(x + dx * 1000, y);
    h.PointerUp(x + dx * 1000, y);
    h.Step(0);
    ASSERT_FALSE(DiskDrawn(h, n));
    const int buttons[] = {BUTTON_R, BUTTON_R, BUTTON_L, BUTTON_UP, BUTTON_LEFT};
    for (int button : buttons) {
        h.Tap(button);
        Settle(h);
        EXPECT_TRUE(DiskDrawn(h, p->selected)) << "after button " << button;
        float sx = v->ToScreenX(p->selected->x), sy = v->ToScreenY(p->selected->y);
        EXPECT_TRUE(sx > 0.19f && sx < 1.3333334f - 0.19f && sy > 0.19f && sy < 0.81f)
            << sx << ", " << sy;
    }
    // Undo puts a point back where it was, in sight again.
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 300);
    h.Release(BUTTON_RIGHT);
    h.Release(BUTTON_A);
    Node* moved = p->selected;
    dx = v->ToScreenX(moved->x) < 0.67f ? -1 : 1;
    x = 159;
    y = 119;
    EmptyPixel(h, &x, &y);
    h.PointerDown(x, y);
    h.PointerMove(x + dx * 1000, y);
    h.PointerUp(x + dx * 1000, y);
    h.Step(0);
    ASSERT_FALSE(DiskDrawn(h, moved));
    h.Tap(BUTTON_B);
    Settle(h);
    EXPECT_TRUE(DiskDrawn(h, moved));
}

// The deal a new player meets at 128 points: a solid ring at level 0, single
// points at the deepest level, every one of them within reach of the
// pointer, the direction keys and L and R.
class DeepestZoom : public ::testing::Test {
protected:
    DeepestZoom() : h(1)
    {
        p = DealOf(h, 128);
        v = h.game->view;
    }

    // Pixel radius of a drawn rim, and whether two disks share a pixel.
    int Radius() { return ToPixelY(v->ScaleLength(v->FixedSize(0.028f))); }
    int Overlapping()
    {
        int r = Radius(), overlaps = 0;
        for (int i = 0; i < p->nodes->Count(); i++) {
            for (int j = 0; j < i; j++) {
                int xi, yi, xj, yj;
                NodePixel(h, p->nodes->Get(i), &xi, &yi);
                NodePixel(h, p->nodes->Get(j), &xj, &yj);
                int dx = xi - xj, dy = yi - yj;
                overlaps += dx * dx + dy * dy <= (2 * r + 1) * (2 * r + 1);
            }
        }
        return overlaps;
    }

    GameHarness h;
    Puzzle* p;
    View* v;
};

TEST_F(DeepestZoom, NoTwoDisksOverlap)
{
    EXPECT_GT(Overlapping(), 100) << "at level 0 the ring is solid";
    Wheel(h, 6, 159, 191);
    ASSERT_EQ(v->zoomLevel, View::ZOOM_DEEPEST);
    EXPECT_EQ(Radius(), 6) << "as large as at level 0";
    EXPECT_EQ(Overlapping(), 0);
    // Drawn as large as at level 0, and as the test takes them.
    int drawn = 0;
    for (int i = 0; i < p->nodes->Count(); i++)
        drawn += DiskDrawn(h, p->nodes->Get(i));
    EXPECT_GE(drawn, 4);
}

TEST_F(DeepestZoom, EveryPointIsReachedByTheDirectionKeys)
{
    h.Press(BUTTON_Y);
    for (int i = 0; i < 6; i++)
        h.Tap(BUTTON_UP);
    h.Release(BUTTON_Y);
    ASSERT_EQ(v->zoomLevel, View::ZOOM_DEEPEST);
    // Every point a direction leads to from every point reached, from the
    // first selected.
    std::set<Node*> reached;
    std::queue<Node*> next;
    reached.insert(p->selected);
    next.push(p->selected);
    const int directions[] = {BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT};
    while (!next.empty()) {
        Node* from = next.front();
        next.pop();
        for (int d : directions) {
            p->selected = from;
            h.Tap(d, 0);
            Node* to = p->selected;
            if (reached.count(to))
                continue;
            reached.insert(to);
            next.push(to);
            // Reached, it is in sight.
            Settle(h, 16);
            EXPECT_TRUE(DiskDrawn(h, to)) << "slot " << p->nodes->IndexOf(to);
        }
    }
    EXPECT_EQ(reached.size(), 128u);
}

TEST_F(DeepestZoom, LAndRGoRoundEveryPointAndThePointerPicksEachAtItsCentre)
{
    Wheel(h, 6, 159, 191);
    ASSERT_EQ(v->zoomLevel, View::ZOOM_DEEPEST);
    std::set<Node*> visited;
    const int buttons[] = {BUTTON_R, BUTTON_L};
    for (int button : buttons) {
        visited.clear();
        for (int k = 0; k < 128; k++) {
            Node* expected = ClockwiseStep(p->nodes, p->selected, button == BUTTON_R ? 1 : -1);
            h.Tap(button);
            ASSERT_EQ(p->selected, expected);
            visited.insert(expected);
            Settle(h, 16);
            ASSERT_TRUE(DiskDrawn(h, expected)) << "slot " << p->nodes->IndexOf(expected);
            // The point before it, and then it again, picked by the pointer
            // at the centre they are drawn at.
            Node* before = ClockwiseStep(p->nodes, expected, -1);
            Node* picks[] = {before, expected};
            for (Node* n : picks) {
                ASSERT_TRUE(DiskDrawn(h, n)) << "slot " << p->nodes->IndexOf(n);
                int x, y;
                NodePixel(h, n, &x, &y);
                h.PointerDown(x, y);
                EXPECT_EQ(p->selected, n);
                EXPECT_TRUE(p->grabbed);
                h.PointerUp(x, y);
            }
        }
        EXPECT_EQ(visited.size(), 128u);
    }
    EXPECT_EQ(p->score.moves, 0u) << "picking a point up and down moves nothing";
}

// Zoomed in, panned and back out, the frame is exactly the reviewed one:
// each reference scene with frames of no time of zooming put in before its
// last frame.
TEST(Zoom, BackAtLevelZeroTheFramesAreTheReferences)
{
    const struct {
        const char* reference;
        unsigned seed;
        int downs;
        bool crossings;
        Uint32 ms;
    } scenes[] = {{"six-points", 1, 0, false, 16}, {"crossings-over-24-points", 1767225600, 2, true, 0}};
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.reference);
        GameHarness h(s.seed);
        for (int i = 0; i < s.downs; i++)
            h.Tap(BUTTON_DOWN, s.ms);
        h.Tap(BUTTON_A, s.ms);
        if (s.crossings)
            h.Tap(BUTTON_SELECT, 0);
        Wheel(h, 3, 200, 150);
        int x = 100, y = 100;
        EmptyPixel(h, &x, &y);
        h.PointerDown(x, y, 0);
        h.PointerMove(x + 30, y - 20, 0);
        h.PointerUp(x + 30, y - 20, 0);
        Wheel(h, 2, 40, 200);
        h.Press(BUTTON_Y, 0);
        h.Tap(BUTTON_UP, 0);
        h.Tap(BUTTON_DOWN, 0);
        h.Release(BUTTON_Y, 0);
        Wheel(h, -5, 300, 10);
        ASSERT_TRUE(PlainWindow(h));
        h.Step(0);
        EXPECT_TRUE(MatchesReference(h.game->screen, s.reference,
                                     s.crossings ? BlendedTextTolerance() : kExact));
    }
}

// A game zoomed in and out while the view eases after a move draws, from
// the frame it is back at level 0, the very frames of the same game never
// zoomed, the crossing display's wide lines included.
TEST(Zoom, BackAtLevelZeroTheFramesAreThoseOfAGameNeverZoomed)
{
    // A mouse button's press and release take a frame each.
    const int frames = 80, backAt = 16;
    std::vector<SDL_Surface*> plain;
    for (int zoomed = 0; zoomed < 2; zoomed++) {
        GameHarness h(4);
        DealOf(h, 40);
        h.Tap(BUTTON_SELECT);
        h.Press(BUTTON_A);
        h.Press(BUTTON_UP_RIGHT, 1000);
        h.Release(BUTTON_UP_RIGHT);
        h.Release(BUTTON_A);
        int x = 160, y = 120;
        for (int f = 0; f < frames; f++) {
            // The zoomed game's frames carry the wheel, a drag of the view
            // and Y with up and down; the other's carry nothing.
            if (zoomed) {
                switch (f) {
                case 5:
                case 7:
                    kit::Push(kit::MouseButtonEvent(SDL_BUTTON_WHEELUP, true, f == 5 ? 90 : 250, f == 5 ? 60 : 200));
                    break;
                case 6:
                case 8:
                case 15:
                case 17:
                    kit::Push(kit::MouseButtonEvent(f < 15 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN, false, 20, 20));
                    break;
                case 9:
                    EmptyPixel(h, &x, &y);
                    kit::Push(kit::MouseMotionEvent(x, y, 1, 1));
                    kit::Push(kit::MouseButtonEvent(SDL_BUTTON_LEFT, true, x, y));
                    kit::Push(kit::MouseMotionEvent(x + 40, y + 40, 40, 40, SDL_BUTTON(SDL_BUTTON_LEFT)));
                    break;
                case 10:
                    kit::Push(kit::MouseButtonEvent(SDL_BUTTON_LEFT, false, x + 40, y + 40));
                    break;
                case 11:
                    kit::PushButton(BUTTON_Y, true);
                    kit::PushButton(BUTTON_UP, true);
                    break;
                case 12:
                    kit::PushButton(BUTTON_UP, false);
                    kit::PushButton(BUTTON_DOWN, true);
                    break;
                case 13:
                    kit::PushButton(BUTTON_DOWN, false);
                    kit::PushButton(BUTTON_Y, false);
                    break;
                case 14:
                case 16:
                    kit::Push(kit::MouseButtonEvent(SDL_BUTTON_WHEELDOWN, true, 20, 20));
                    break;
                default:
                    break;
                }
            }
            h.Step(16);
            if (!zoomed) {
                plain.push_back(CopySurface(h.game->screen));
                continue;
            }
            if (f == 9) {
                EXPECT_EQ(h.game->view->zoomLevel, 2);
                EXPECT_TRUE(h.game->puzzle->panning);
            }
            if (f == 11) {
                EXPECT_EQ(h.game->view->zoomLevel, 3);
            }
            if (f < backAt)
                continue;
            if (f == backAt) {
                EXPECT_NE(h.game->puzzle->offsetX, h.game->puzzle->targetX) << "the view still eases";
            }
            ASSERT_EQ(h.game->view->zoomLevel, 0) << "frame " << f;
            EXPECT_TRUE(SurfacesMatch(h.game->screen, plain[f],
                                      CurrentTestName() + "-frame-" + std::to_string(f), kExact))
                << "frame " << f;
        }
    }
    for (SDL_Surface* s : plain)
        SDL_FreeSurface(s);
}

TEST(Zoom, ANewDealAndSolveZoomBackOut)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    View* v = h.game->view;
    Puzzle* p = h.game->puzzle;

    // "Reset" on the pause screen; the wheel over the screen zooms nothing.
    Wheel(h, 3, 100, 100);
    ASSERT_EQ(v->zoomLevel, 3);
    h.Tap(BUTTON_START);
    Wheel(h, 2, 100, 100);
    EXPECT_EQ(v->zoomLevel, 3);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_TRUE(PlainWindow(h));

    // Solve: the whole graph glides into view, and the wheel waits for the
    // glide to end.
    Wheel(h, 4, 100, 100);
    ASSERT_EQ(v->zoomLevel, 4);
    h.Press(BUTTON_L);
    h.Press(BUTTON_R);
    ASSERT_TRUE(p->gliding);
    EXPECT_EQ(v->zoomLevel, 0);
    Wheel(h, 2, 100, 100, 16);
    EXPECT_EQ(v->zoomLevel, 0);
    h.Release(BUTTON_L);
    h.Release(BUTTON_R);
    for (int i = 0; i < 100 && p->gliding; i++)
        h.Step(16);
    EXPECT_FALSE(p->gliding);
    EXPECT_EQ(v->zoomLevel, 0);
}

// A replay is watched whole, not zoomed in; back from it, the puzzle in
// play is as it was, its zoom too.
TEST(Zoom, AReplayIsWatchedWholeAndThePuzzleGetsItsZoomBack)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    Puzzle* p = h.game->puzzle;
    View* v = h.game->view;
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 100);
    h.Release(BUTTON_RIGHT);
    h.Release(BUTTON_A);
    Wheel(h, 3, 120, 90);
    float panX = v->panX, panY = v->panY;
    Replay replay;
    ASSERT_TRUE(p->TakeReplay(&replay));
    p->Watch(replay, false, SCREEN_NONE);
    ASSERT_TRUE(p->watching);
    EXPECT_TRUE(PlainWindow(h));
    // Its keys are its own: the wheel and Y with up zoom nothing.
    Wheel(h, 2, 120, 90, 16);
    h.Press(BUTTON_Y);
    h.Tap(BUTTON_UP);
    h.Release(BUTTON_Y);
    EXPECT_EQ(v->zoomLevel, 0);
    h.Tap(BUTTON_B);
    ASSERT_FALSE(p->watching);
    EXPECT_EQ(v->zoomLevel, 3);
    EXPECT_EQ(v->panX, panX);
    EXPECT_EQ(v->panY, panY);
}

TEST(Zoom, TheZoomAndItsPanAreSavedAndGivenBack)
{
    GameHarness h(5);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 120);
    h.Release(BUTTON_RIGHT);
    h.Release(BUTTON_A);
    Settle(h, 600);
    Wheel(h, 3, 100, 80);
    int x = 160, y = 120;
    EmptyPixel(h, &x, &y);
    h.PointerDown(x, y);
    h.PointerMove(x + 25, y + 35);
    h.PointerUp(x + 25, y + 35);
    // A zoom waits for the next save, or 2 s.
    h.Step(2000);
    View* v = h.game->view;
    float panX = v->panX, panY = v->panY;
    h.game->puzzle->spin = 0;
    h.Step(0);
    SDL_Surface* before = CopySurface(h.game->screen);

    h.run.Restart(77);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(h.game->view->zoomLevel, 3);
    EXPECT_EQ(memcmp(&h.game->view->panX, &panX, sizeof panX), 0);
    EXPECT_EQ(memcmp(&h.game->view->panY, &panY, sizeof panY), 0);
    h.Tap(BUTTON_A, 0); // "Resume Game"
    h.game->puzzle->spin = 0;
    h.Step(0);
    EXPECT_TRUE(SurfacesMatch(h.game->screen, before, CurrentTestName(), kExact));
    SDL_FreeSurface(before);

    // Back at level 0, the next save has no zoom line, and a start after it
    // is not zoomed in.
    Wheel(h, -3, 10, 10);
    h.Step(2000);
    h.run.Restart(77);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(h.game->view->zoomLevel, 0);
    h.Tap(BUTTON_A, 0);
    EXPECT_TRUE(PlainWindow(h));
}
