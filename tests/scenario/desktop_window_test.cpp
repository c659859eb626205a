// Desktop only: the console has no window to close.
#include <gtest/gtest.h>

#include "kit/allocation_count.h"
#include "kit/events.h"
#include "platform/desktop/presenter.h"
#include "support/game_harness.h"

// Every C++ allocation of the game's run is given back by its end, also when
// the window closes mid-puzzle with a graph dealt.
TEST(DesktopWindow, ClosingItMidPuzzleEndsTheGameWithoutALeak)
{
    long before = kit::LiveAllocations();
    int mode = -1;
    bool graph = false;
    bool puzzleDestroyed = false;
    {
        GameHarness h;
        h.Tap(BUTTON_A);
        ASSERT_EQ(h.game->mode, MODE_PLAY);
        kit::PushType(SDL_QUIT);
        h.Step();
        mode = h.game->mode;
        graph = h.game->puzzle->nodes != 0;
        h.run.Stop();
        puzzleDestroyed = h.game->puzzle == 0;
    }
    long leaked = kit::LiveAllocations() - before;
    EXPECT_EQ(mode, MODE_QUIT);
    EXPECT_TRUE(graph) << "the window closed with no puzzle to leak";
    EXPECT_TRUE(puzzleDestroyed);
    EXPECT_EQ(leaked, 0) << "blocks from operator new never deleted";
}

TEST(DesktopWindow, LosingFocusMidGameOpensThePauseScreen)
{
    for (Uint8 state : {(Uint8)SDL_APPINPUTFOCUS, (Uint8)SDL_APPACTIVE}) {
        GameHarness h;
        h.Tap(BUTTON_A);
        h.Step();
        ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
        // Whatever follows the loss in the queue waits a frame: START is
        // seen held for one whole frame, a press like the player's.
        kit::Push(kit::FocusEvent(false, state));
        PushButton(BUTTON_DOWN, true);
        h.Step();
        EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
        EXPECT_TRUE(h.game->input->IsHeld(KEY_START));
        EXPECT_FALSE(h.game->input->IsHeld(KEY_DOWN));
        h.Step();
        EXPECT_FALSE(h.game->input->IsHeld(KEY_START));
        EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[1]); // DOWN, a frame later
        h.Release(BUTTON_DOWN);
        // Losing focus again with the pause screen open changes nothing.
        kit::Push(kit::FocusEvent(false, SDL_APPINPUTFOCUS));
        h.Step();
        h.Step();
        EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
        EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[1]);
        EXPECT_EQ(h.game->mode, MODE_PLAY);
    }
}

TEST(DesktopWindow, LosingFocusOnTheMainMenuChangesNothing)
{
    GameHarness h;
    kit::Push(kit::FocusEvent(false, SDL_APPINPUTFOCUS));
    h.Step();
    h.Step();
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[0]);
}

TEST(DesktopWindow, LosingFocusMidDragPausesAndLetsGoOfThePoint)
{
    GameHarness h;
    h.Tap(BUTTON_A);
    Node* n = h.game->puzzle->nodes->Get(3);
    int x = ToPixelX(h.game->view->ToScreenX(n->x));
    int y = ToPixelY(h.game->view->ToScreenY(n->y));
    h.PointerDown(x, y);
    h.PointerMove(x + 10, y);
    ASSERT_TRUE(h.game->puzzle->grabbed);
    kit::Push(kit::FocusEvent(false));
    h.Step();
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_FALSE(h.game->puzzle->grabbed);
    // Resumed with the focus back, the button's own release moves nothing.
    h.Tap(BUTTON_B);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    float dropped = n->x;
    kit::Push(kit::FocusEvent(true));
    h.PointerMove(x + 30, y);
    h.PointerUp(x + 30, y);
    EXPECT_EQ(n->x, dropped);
    EXPECT_FALSE(h.game->puzzle->grabbed);
}

// The system pointer shows while the mouse is used and hides as soon as the
// keys or a gamepad are; a report of where a resting pointer is does not
// count as use.
TEST(DesktopWindow, TheSystemPointerShowsForTheMouseAndHidesForKeysAndPads)
{
    GameHarness h;
    const struct {
        const char* what;
        SDL_Event event;
        bool shown; // afterwards
    } steps[] = {
        {"a resting pointer's place", kit::MouseMotionEvent(20, 20), false},
        {"the mouse moved", kit::MouseMotionEvent(24, 21, 4, 1), true},
        {"a key let go", kit::KeyEvent(SDLK_DOWN, false), true},
        {"a key pressed", kit::KeyEvent(SDLK_DOWN, true), false},
        {"a resting pointer's place again", kit::MouseMotionEvent(24, 21), false},
        {"a mouse button pressed", kit::MouseButtonEvent(SDL_BUTTON_LEFT, true, 24, 21), true},
        {"a gamepad button pressed", kit::ButtonEvent(BUTTON_UP, true), false},
        {"the mouse wheel", kit::MouseButtonEvent(SDL_BUTTON_WHEELDOWN, true, 24, 21), true},
        {"the gamepad button let go", kit::ButtonEvent(BUTTON_UP, false), true},
        {"the gamepad's hat", kit::HatEvent(SDL_HAT_LEFT), false},
        {"the mouse button let go", kit::MouseButtonEvent(SDL_BUTTON_LEFT, false, 24, 21), true},
    };
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "at the start";
    for (const auto& s : steps) {
        kit::Push(s.event);
        h.Step();
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), s.shown ? SDL_ENABLE : SDL_DISABLE) << "after " << s.what;
    }
}

// On-screen keyboards, key remappers and remote desktops press and release
// a key within one frame: the game still sees the press, and the release in
// the frame after.
TEST(DesktopKeys, ATapShorterThanAFrameCountsOnce)
{
    GameHarness h(1);
    h.Tap(BUTTON_A); // 6 points
    Puzzle* puzzle = h.game->puzzle;
    for (int tap = 1; tap <= 6; tap++) {
        kit::Push(kit::KeyEvent(SDLK_TAB, true));
        kit::Push(kit::KeyEvent(SDLK_TAB, false));
        h.Step();
        EXPECT_EQ(puzzle->showInfo, tap % 2) << "tap " << tap;
        EXPECT_TRUE(h.game->input->IsHeld(KEY_SELECT));
        h.Step();
        EXPECT_FALSE(h.game->input->IsHeld(KEY_SELECT)) << "released in the next frame";
    }
    // z (B) tapped on the pause screen resumes, every time.
    for (int round = 0; round < 3; round++) {
        kit::Push(kit::KeyEvent(SDLK_ESCAPE, true));
        kit::Push(kit::KeyEvent(SDLK_ESCAPE, false));
        h.Step();
        ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
        h.Step();
        kit::Push(kit::KeyEvent(SDLK_z, true));
        kit::Push(kit::KeyEvent(SDLK_z, false));
        h.Step();
        EXPECT_EQ(h.game->menu->shown, SCREEN_NONE) << "round " << round;
        h.Step();
    }
    // Two taps of down within one frame on a menu are two steps, a press
    // every other frame: each tap counts.
    h.Tap(BUTTON_START);
    for (int i = 0; i < 2; i++) {
        kit::Push(kit::KeyEvent(SDLK_DOWN, true));
        kit::Push(kit::KeyEvent(SDLK_DOWN, false));
    }
    const int selected[] = {1, 1, 2, 2, 2};
    for (int frame = 0; frame < 5; frame++) {
        h.Step();
        EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[selected[frame]]) << "frame " << frame;
    }
}

// A burst of taps of one key within one frame is as many presses, one every
// other frame; a key tapped with it keeps its place in the order; and the
// queue holds at most 32 taps, dropping the presses past them with their
// releases.
TEST(DesktopKeys, EveryTapOfABurstCountsInOrderUpToTheBound)
{
    GameHarness h(1);
    h.Tap(BUTTON_A); // 6 points
    Input* input = h.game->input;
    // Twenty taps of R, then one of SELECT, all before one frame: SELECT's
    // press comes with R's last release.
    for (int tap = 0; tap < 20; tap++) {
        kit::Push(kit::KeyEvent(SDLK_w, true));
        kit::Push(kit::KeyEvent(SDLK_w, false));
    }
    kit::Push(kit::KeyEvent(SDLK_TAB, true));
    kit::Push(kit::KeyEvent(SDLK_TAB, false));
    int presses = 0, selects = 0;
    for (int frame = 0; frame < 44; frame++) {
        h.Step();
        presses += input->WasPressed(KEY_R);
        selects += input->WasPressed(KEY_SELECT);
        if (frame < 40) {
            EXPECT_EQ(input->IsHeld(KEY_R), frame % 2 == 0) << "frame " << frame;
        }
        EXPECT_EQ(input->IsHeld(KEY_SELECT), frame == 39) << "frame " << frame;
    }
    EXPECT_EQ(presses, 20);
    EXPECT_EQ(selects, 1);

    // Forty taps at once: the first 32 count, the rest are dropped whole,
    // and nothing stays held.
    for (int tap = 0; tap < 40; tap++) {
        kit::Push(kit::KeyEvent(SDLK_w, true));
        kit::Push(kit::KeyEvent(SDLK_w, false));
    }
    presses = 0;
    for (int frame = 0; frame < 100; frame++) {
        h.Step();
        presses += input->WasPressed(KEY_R);
    }
    EXPECT_EQ(presses, 32);
    EXPECT_FALSE(input->IsHeld(KEY_R));
}

// The game hands every frame over; the desktop shows one only when its
// pixels changed, or when the window must show it anew.
TEST(DesktopPresent, AFrameLikeTheLastIsNotShownAgainUnlessTheWindowLostIt)
{
    GameHarness h;
    // As a window someone sees: under the dummy driver nothing is compared.
    presenter::SetSeen(true);
    h.Step();
    const struct {
        const char* what;
        SDL_Event event; // pushed before the frame; type 0: none
        bool shown;
    } frames[] = {
        {"a still main menu", {}, false},
        {"and again", {}, false},
        {"down: another button lit", kit::KeyEvent(SDLK_DOWN, true), true},
        {"held: the menu stands still", {}, false},
        {"the window uncovered", kit::TypeEvent(SDL_VIDEOEXPOSE), true},
        {"still again", {}, false},
        {"the window resized", kit::TypeEvent(SDL_VIDEORESIZE), true},
        {"the window restored from an icon", kit::FocusEvent(true, SDL_APPACTIVE), true},
        {"the pointer leaving changes nothing", kit::FocusEvent(false, SDL_APPMOUSEFOCUS), false},
        {"let go: nothing changes", kit::KeyEvent(SDLK_DOWN, false), false},
    };
    for (const auto& f : frames) {
        if (f.event.type)
            kit::Push(f.event);
        h.Step();
        EXPECT_EQ(presenter::Shown(), f.shown) << f.what;
    }
    // F11 switches to fullscreen and back: shown again each time.
    kit::Push(kit::KeyEvent(SDLK_F11, true));
    h.Step();
    EXPECT_TRUE(presenter::Shown()) << "fullscreen";
    kit::Push(kit::KeyEvent(SDLK_F11, false));
    h.Step();
    kit::Push(kit::KeyEvent(SDLK_F11, true));
    h.Step();
    EXPECT_TRUE(presenter::Shown()) << "a window again";
    // In play the cursor turns every frame.
    kit::Push(kit::KeyEvent(SDLK_F11, false));
    h.Tap(BUTTON_UP);
    h.Tap(BUTTON_A);
    for (int frame = 0; frame < 3; frame++) {
        h.Step();
        EXPECT_TRUE(presenter::Shown()) << "play frame " << frame;
    }
    presenter::SetSeen(false);
}
