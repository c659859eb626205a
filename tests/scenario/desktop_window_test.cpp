// Desktop only: the console has no window to close.
#include <gtest/gtest.h>

#include "kit/allocation_count.h"
#include "kit/events.h"
#include "support/game_harness.h"

// Closing the window mid-puzzle ends the game with a graph still dealt:
// every C++ allocation of the game's run must be given back by its end.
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

static void LoseFocus(Uint8 state)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    e.active.state = state;
    SDL_PushEvent(&e);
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
        LoseFocus(state);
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
        LoseFocus(SDL_APPINPUTFOCUS);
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
    LoseFocus(SDL_APPINPUTFOCUS);
    h.Step();
    h.Step();
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[0]);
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
        EXPECT_EQ(puzzle->showCrossings, tap % 2) << "tap " << tap;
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
    // Two taps of down within one frame on a menu are two steps, one frame
    // after the other: each tap counts.
    h.Tap(BUTTON_START);
    for (int i = 0; i < 2; i++) {
        kit::Push(kit::KeyEvent(SDLK_DOWN, true));
        kit::Push(kit::KeyEvent(SDLK_DOWN, false));
    }
    h.Step();
    EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[1]);
    h.Step();
    EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[2]);
    h.Step();
    EXPECT_EQ(h.game->menu->selected, &h.game->menu->buttons[2]);
}
