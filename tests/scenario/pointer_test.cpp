// Pointer play: grabbing, dragging and letting go of points, the menus, and
// the boundaries between the pointer and the keys.
#include <gtest/gtest.h>

#include "kit/seeds.h"
#include "support/game_harness.h"

namespace {

// Where the drawing puts a node's centre, in screen pixels.
void NodePixel(Game* game, Node* n, int* x, int* y)
{
    *x = ToPixelX(game->view->ToScreenX(n->x));
    *y = ToPixelY(game->view->ToScreenY(n->y));
}

// The middle pixel of a menu button.
void ButtonPixel(const MenuButton& b, int* x, int* y)
{
    *x = (ToPixelX(b.left) + ToPixelX(b.right)) / 2;
    *y = (ToPixelY(b.top) + ToPixelY(b.bottom)) / 2;
}

// A 6-point deal in play, the view settled on the origin.
class Pointing : public ::testing::Test {
protected:
    Pointing() : h(1)
    {
        h.Tap(BUTTON_A);
        puzzle = h.game->puzzle;
    }

    Node* NodeN(int i) { return puzzle->nodes->Get(i); }

    GameHarness h;
    Puzzle* puzzle;
};

} // namespace

TEST_F(Pointing, APressGrabsTheNearestPointWithinItsDiskAndTheAllowance)
{
    // Node 1 sits 9 pixels to the right of node 0; the rest are far away.
    int x0, y0;
    NodePixel(h.game, NodeN(0), &x0, &y0);
    NodeN(1)->x = NodeN(0)->x + 9.0f / (0.75f * 319.0f);
    NodeN(1)->y = NodeN(0)->y;
    struct Case {
        const char* what;
        int dx, dy;
        int expected; // node slot, or -1 for no grab
    } cases[] = {
        {"on node 0's centre", 0, 0, 0},
        {"on node 0's disk", -4, 3, 0},
        {"in the allowance beyond node 0's disk", -10, 4, 0},
        {"just past the allowance", -13, 0, -1},
        {"below both, nearer node 0", 3, 11, 0},
        {"nearer node 1", 6, 0, 1},
        {"beyond node 1's disk on its far side", 19, 0, 1},
        {"far from every point", 0, 40, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " (" << c.dx << ", " << c.dy << ")");
        puzzle->selected = NodeN(5);
        float x = NodeN(0)->x, y = NodeN(0)->y;
        // Each release aims the view anew: find the pixel every time.
        NodePixel(h.game, NodeN(0), &x0, &y0);
        h.PointerDown(x0 + c.dx, y0 + c.dy);
        if (c.expected < 0) {
            EXPECT_FALSE(puzzle->grabbed);
            EXPECT_EQ(puzzle->selected, NodeN(5)); // a miss changes nothing
        } else {
            EXPECT_TRUE(puzzle->grabbed);
            EXPECT_EQ(puzzle->selected, NodeN(c.expected));
        }
        h.PointerUp(x0 + c.dx, y0 + c.dy);
        EXPECT_FALSE(puzzle->grabbed);
        EXPECT_EQ(NodeN(0)->x, x); // no jump on grab or release
        EXPECT_EQ(NodeN(0)->y, y);
    }
}

TEST_F(Pointing, ATieBetweenTwoPointsGoesToTheEarlierNode)
{
    int x0, y0;
    NodePixel(h.game, NodeN(2), &x0, &y0);
    // Node 4 lies 8 pixels below node 2 (in pixel rows); press half-way.
    NodeN(4)->x = NodeN(2)->x;
    NodeN(4)->y = NodeN(2)->y + 8.0f / 239.0f;
    int x4, y4;
    NodePixel(h.game, NodeN(4), &x4, &y4);
    ASSERT_EQ((y4 - y0) % 2, 0);
    h.PointerDown(x0, (y0 + y4) / 2);
    EXPECT_EQ(puzzle->selected, NodeN(2));
}

TEST_F(Pointing, TheDraggedPointFollowsThePointerWithTheOffsetOfThePress)
{
    Node* n = NodeN(3);
    int x, y;
    NodePixel(h.game, n, &x, &y);
    float nx = n->x, ny = n->y;
    h.PointerDown(x + 4, y - 3);
    EXPECT_EQ(puzzle->selected, n);
    EXPECT_EQ(n->x, nx);
    EXPECT_EQ(n->y, ny);
    h.PointerMove(x + 4 + 20, y - 3 + 10);
    EXPECT_NEAR(n->x, nx + 20 / (0.75f * 319.0f), 1e-5f);
    EXPECT_NEAR(n->y, ny + 10 / 239.0f, 1e-5f);
    // The target moves only when the point is let go.
    EXPECT_EQ(puzzle->targetX, 0.0f);
    h.PointerUp(x + 24, y + 7);
    EXPECT_NE(puzzle->targetX, 0.0f);
    // Drawn where it was dropped: its centre is under the pointer again,
    // give or take the pixel of the press.
    int px, py;
    NodePixel(h.game, n, &px, &py);
    EXPECT_NEAR(px, x + 20, 1);
    EXPECT_NEAR(py, y + 10, 1);
}

TEST_F(Pointing, ADragPastAMarginEndsOnIt)
{
    View* view = h.game->view;
    struct Case {
        const char* what;
        int x, y;           // where the pointer goes, from the point's own pixel
        float View::*edge;  // the edge it runs into
        float inward;       // the margin's direction from that edge
    } cases[] = {
        {"left", -400, 0, &View::left, 0.08f},
        {"right", 400, 0, &View::right, -0.08f},
        {"top", 0, -300, &View::top, 0.08f},
        {"bottom", 0, 300, &View::bottom, -0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = NodeN(0);
        n->x = 0;
        n->y = 0;
        int x, y;
        NodePixel(h.game, n, &x, &y);
        h.PointerDown(x, y);
        // The drag clamps against the view as the previous frame left it.
        float limit = view->*c.edge + c.inward;
        h.PointerMove(x + c.x, y + c.y);
        float& moved = c.x ? n->x : n->y;
        EXPECT_EQ(moved, limit);
        // Dragged on and dropped outside the window, it ends on the margin
        // of the view as it has eased meanwhile.
        limit = view->*c.edge + c.inward;
        h.PointerUp(x + c.x * 2, y + c.y * 2);
        EXPECT_FALSE(puzzle->grabbed);
        EXPECT_EQ(moved, limit);
    }
}

TEST_F(Pointing, KeysAndPointerNeverFight)
{
    Node* a = NodeN(0);
    Node* b = NodeN(3);
    int bx, by;
    NodePixel(h.game, b, &bx, &by);

    // A held for a key move: a press on another point does nothing.
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 100);
    float ax = a->x;
    h.PointerDown(bx, by, 100);
    EXPECT_EQ(puzzle->selected, a);
    EXPECT_FALSE(puzzle->grabbed);
    EXPECT_FLOAT_EQ(a->x, ax + 100 * 0.0007f); // the key move goes on
    h.PointerUp(bx, by);
    h.Release(BUTTON_RIGHT);
    h.Release(BUTTON_A);

    // While the pointer holds a point, directions neither reselect nor move,
    // with or without A.
    h.PointerDown(bx, by);
    ASSERT_TRUE(puzzle->grabbed);
    ASSERT_EQ(puzzle->selected, b);
    float x = b->x, y = b->y;
    h.Tap(BUTTON_LEFT);
    h.Press(BUTTON_A);
    h.Press(BUTTON_UP, 100);
    EXPECT_EQ(puzzle->selected, b);
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->y, y);
    // A pressed during the drag: once the pointer lets go, the held keys
    // move the point as any held A does.
    h.PointerUp(bx, by, 100);
    EXPECT_FALSE(puzzle->grabbed);
    EXPECT_EQ(b->y, y);
    h.Step(100);
    EXPECT_FLOAT_EQ(b->y, y - 100 * 0.0007f);
    h.Release(BUTTON_UP);
    h.Release(BUTTON_A);
}

// Whatever else a flavour does when its window loses the keyboard (the
// desktop also pauses), the grabbed point is let go.
TEST(PointerFocus, LosingTheKeyboardLetsGoOfTheGrabbedPointAndThePointerLeavingDoesNot)
{
    const struct {
        const char* what;
        Uint8 state;
        bool letGo;
    } cases[] = {
        {"the keyboard", SDL_APPINPUTFOCUS, true},
        {"the keyboard and the pointer", SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, true},
        {"the pointer alone, dragged past the window's edge", SDL_APPMOUSEFOCUS, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h(1);
        h.Tap(BUTTON_A);
        Puzzle* puzzle = h.game->puzzle;
        Node* b = puzzle->nodes->Get(3);
        int bx, by;
        NodePixel(h.game, b, &bx, &by);
        h.PointerDown(bx, by);
        h.PointerMove(bx + 10, by);
        ASSERT_TRUE(puzzle->grabbed);
        kit::Push(kit::FocusEvent(false, c.state));
        h.Step();
        EXPECT_EQ(puzzle->grabbed, !c.letGo);
        EXPECT_EQ(puzzle->targetX != 0.0f, c.letGo); // aimed as a release aims it
        float x = b->x;
        kit::Push(kit::FocusEvent(true, c.state));
        h.PointerMove(bx + 30, by);
        if (c.letGo)
            EXPECT_EQ(b->x, x); // the button's own release is nothing new
        else
            EXPECT_GT(b->x, x); // still dragged
        h.PointerUp(bx + 30, by);
        EXPECT_FALSE(puzzle->grabbed);
    }
}

TEST_F(Pointing, PausingLetsGoOfTheGrabbedPoint)
{
    Node* b = NodeN(3);
    int bx, by;
    NodePixel(h.game, b, &bx, &by);
    h.PointerDown(bx + 10, by);
    ASSERT_TRUE(puzzle->grabbed);
    h.Press(BUTTON_START);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_FALSE(puzzle->grabbed);
    float x = b->x;
    h.PointerMove(bx + 50, by);
    EXPECT_EQ(b->x, x);
}

TEST_F(Pointing, OtherButtonsAndTheWheelGrabNothing)
{
    int x, y;
    NodePixel(h.game, NodeN(3), &x, &y);
    const Uint8 buttons[] = {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN};
    for (Uint8 button : buttons) {
        kit::Push(kit::MouseButtonEvent(button, true, x, y));
        h.Step();
        EXPECT_FALSE(puzzle->grabbed);
        EXPECT_EQ(puzzle->selected, NodeN(0));
        kit::Push(kit::MouseButtonEvent(button, false, x, y));
        h.Step();
    }
}

// A click within one frame selects the point and lets it go: on the
// console in that frame, on the desktop (whose queue gives every edge a
// frame, as a key's tap) in the next.
TEST_F(Pointing, ATapWithinOneFrameSelectsThePointAndLetsItGo)
{
    int x, y;
    NodePixel(h.game, NodeN(4), &x, &y);
    float px = NodeN(4)->x;
    kit::Push(kit::MouseButtonEvent(SDL_BUTTON_LEFT, true, x, y));
    kit::Push(kit::MouseButtonEvent(SDL_BUTTON_LEFT, false, x, y));
    h.Step();
    EXPECT_EQ(puzzle->selected, NodeN(4));
    h.Step();
    EXPECT_FALSE(puzzle->grabbed);
    EXPECT_EQ(NodeN(4)->x, px);
    EXPECT_NE(puzzle->targetX, 0.0f); // as after letting go of A
}

// Every button of every screen: hovering selects it, a click does what A
// does on it.
TEST(PointerMenus, HoverAndClickEveryButton)
{
    struct Case {
        int screen;
        int button; // index on that screen
        int mode;   // after the click
        int shown;
        Uint32 points; // the puzzle's size after the click, when in play
        bool deals;    // a fresh graph replaces the one in play
    } cases[] = {
        {SCREEN_MAIN, 0, MODE_PLAY, SCREEN_NONE, 6, true},
        {SCREEN_MAIN, 1, MODE_PLAY, SCREEN_NONE, 12, true},
        {SCREEN_MAIN, 2, MODE_PLAY, SCREEN_NONE, 24, true},
        {SCREEN_MAIN, 3, MODE_QUIT, SCREEN_MAIN, 0, false},
        {SCREEN_PAUSE, 0, MODE_PLAY, SCREEN_NONE, 6, false},
        {SCREEN_PAUSE, 1, MODE_PLAY, SCREEN_NONE, 6, true},
        {SCREEN_PAUSE, 2, MODE_MENU, SCREEN_MAIN, 0, false},
        {SCREEN_SOLVED, 0, MODE_PLAY, SCREEN_NONE, 6, true},
        {SCREEN_SOLVED, 1, MODE_MENU, SCREEN_MAIN, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " button " << c.button);
        GameHarness h(7);
        Menu* menu = h.game->menu;
        if (c.screen != SCREEN_MAIN) {
            h.Tap(BUTTON_A);
            menu->Show(c.screen);
        }
        // A mark that only a fresh deal wipes out.
        if (c.screen != SCREEN_MAIN)
            h.game->puzzle->nodes->Get(0)->x = 0.123f;
        int x, y;
        // Resting over a button first: only a move selects.
        kit::Push(kit::MouseMotionEvent(0, 0));
        h.Step();
        ButtonPixel(menu->buttons[c.button], &x, &y);
        h.PointerMove(x, y);
        EXPECT_EQ(menu->selected, &menu->buttons[c.button]);
        ASSERT_EQ(menu->shown, c.screen);
        h.PointerDown(x, y);
        h.PointerUp(x, y);
        EXPECT_EQ(h.game->mode, c.mode);
        EXPECT_EQ(menu->shown, c.shown);
        if (c.points) {
            ASSERT_TRUE(h.game->puzzle->active);
            EXPECT_EQ(h.game->puzzle->nodes->Count(), (int)c.points);
            EXPECT_EQ(h.game->puzzle->nodes->Get(0)->x != 0.123f, c.deals);
        }
    }
}

TEST(PointerMenus, AClickOffTheButtonsDoesNothing)
{
    GameHarness h(7);
    Menu* menu = h.game->menu;
    menu->Navigate(MENU_DOWN);
    MenuButton* selected = menu->selected;
    // On the panel between "24 Points" and "Exit", on the title, off the panel.
    const int spots[][2] = {{160, ToPixelY(menu->buttons[2].bottom) + 3}, {160, 55}, {5, 5}, {-20, 300}};
    for (const auto& at : spots) {
        h.PointerDown(at[0], at[1]);
        h.PointerUp(at[0], at[1]);
        EXPECT_EQ(menu->shown, SCREEN_MAIN);
        EXPECT_EQ(menu->selected, selected);
        EXPECT_EQ(h.game->mode, MODE_MENU);
    }
}

TEST(PointerMenus, TheClickThatClosesAMenuDoesNotReachThePuzzle)
{
    GameHarness h(7);
    Menu* menu = h.game->menu;
    int x, y;
    ButtonPixel(menu->buttons[0], &x, &y);
    h.PointerDown(x, y);
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    // The button is still down over the new deal: no grab without a press.
    h.PointerMove(x + 5, y + 5);
    EXPECT_FALSE(h.game->puzzle->grabbed);
    h.PointerUp(x + 5, y + 5);
    EXPECT_EQ(menu->shown, SCREEN_NONE);
}

TEST_F(Pointing, ADragIsOneMoveThatBTakesBackAndXMakesAgain)
{
    Node* n = NodeN(3);
    float x = n->x, y = n->y;
    int px, py;
    NodePixel(h.game, n, &px, &py);
    // A press and let go on the spot is no move.
    h.PointerDown(px, py);
    h.PointerUp(px, py);
    h.PointerDown(px, py);
    h.PointerMove(px + 15, py + 5);
    h.PointerMove(px + 30, py + 10);
    h.PointerUp(px + 30, py + 10);
    float movedX = n->x, movedY = n->y;
    ASSERT_NE(movedX, x);
    puzzle->selected = NodeN(0);
    h.Tap(BUTTON_B);
    EXPECT_EQ(n->x, x);
    EXPECT_EQ(n->y, y);
    EXPECT_EQ(puzzle->selected, n);
    h.Tap(BUTTON_X);
    EXPECT_EQ(n->x, movedX);
    EXPECT_EQ(n->y, movedY);
    // Only the one drag was recorded.
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_B);
    EXPECT_EQ(n->x, x);
    h.Tap(BUTTON_X);
    h.Tap(BUTTON_X);
    EXPECT_EQ(n->x, movedX);
}

// A screen built while the pointer in use rests over it highlights the
// button under the pointer, the one a click there activates; once the keys
// take over, a new screen starts at its first button again.
TEST(PointerMenus, AScreenBuiltUnderTheRestingPointerHighlightsWhatAClickDoes)
{
    GameHarness h(1);
    Menu* menu = h.game->menu;
    unsigned seed = kit::FindSeed(h.game, 6, true);
    ASSERT_NE(seed, 0u);
    h.game->random.Seed(seed);
    h.Tap(BUTTON_A); // 6 points, untangled as dealt
    h.Tap(BUTTON_A); // "Well Done!"
    ASSERT_EQ(menu->shown, SCREEN_SOLVED);
    int x, y;
    ButtonPixel(menu->buttons[1], &x, &y); // "Main Menu"
    h.PointerMove(x, y);
    h.PointerDown(x, y);
    h.PointerUp(x, y);
    ASSERT_EQ(menu->shown, SCREEN_MAIN);
    MenuButton* under = menu->ButtonAt(x, y);
    ASSERT_TRUE(under);
    EXPECT_STREQ(under->caption, "24 Points");
    EXPECT_EQ(menu->selected, under);
    h.PointerDown(x, y);
    h.PointerUp(x, y);
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->puzzle->pointCount, 24u);

    h.Tap(BUTTON_START);
    ASSERT_EQ(menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(menu->selected, &menu->buttons[0]);
}
