// Bad input at run time: the game answers every case and stays playable.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include "kit/invariants.h"
#include "support/game_harness.h"

namespace {

void ExpectConsistent(Game* game)
{
    const char* failure = kit::GameInvariantFailure(game);
    EXPECT_EQ(failure, (const char*)0) << failure;
}

// From the main menu into a puzzle of 6 points.
void StartSixPoints(GameHarness& h)
{
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->mode, MODE_PLAY);
}

} // namespace

TEST(Robustness, ZeroFrameTimeMovesAndSpinsNothing)
{
    GameHarness h;
    StartSixPoints(h);
    Node* n = h.game->puzzle->selected;
    float x = n->x, spin = h.game->puzzle->spin;
    PushButton(BUTTON_A, true);
    h.Press(BUTTON_RIGHT, 0);
    h.Step(0);
    EXPECT_EQ(n->x, x);
    EXPECT_EQ(h.game->puzzle->spin, spin);
    h.Step(16); // the game goes on once time passes
    EXPECT_GT(n->x, x);
    ExpectConsistent(h.game);
}

TEST(Robustness, LongestFrameTimeIsRefusedByTheMarginAndPlayGoesOn)
{
    GameHarness h;
    StartSixPoints(h);
    Node* n = h.game->puzzle->selected;
    float x = n->x, y = n->y;
    PushButton(BUTTON_A, true);
    PushButton(BUTTON_RIGHT, true);
    h.Press(BUTTON_DOWN, 0xFFFFFFFFu);
    h.Step(0xFFFFFFFFu);
    // A step of three million world units would leave the view: refused.
    EXPECT_EQ(n->x, x);
    EXPECT_EQ(n->y, y);
    EXPECT_TRUE(isfinite(h.game->puzzle->spin));
    ExpectConsistent(h.game);

    h.Release(BUTTON_DOWN, 16);
    EXPECT_GT(n->x, x);
    h.Release(BUTTON_RIGHT);
    h.Release(BUTTON_A);
    h.Tap(BUTTON_START);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    ExpectConsistent(h.game);
}

TEST(Robustness, EveryButtonHeldAtOnceKeepsTheGameConsistent)
{
    GameHarness h;
    // On the main menu A wins: "6 Points" is activated, the directions
    // find no screen to navigate once it has closed.
    for (int b = 0; b < 20; b++)
        PushButton(b, true);
    h.Step();
    EXPECT_EQ(h.game->mode, MODE_PLAY);
    ExpectConsistent(h.game);

    // In play the menu cleared the keys: pressed again, all at once, they
    // move the selected point every way and START opens the pause screen.
    for (int b = 0; b < 20; b++)
        PushButton(b, false);
    h.Step();
    for (int b = 0; b < 20; b++)
        PushButton(b, true);
    for (int i = 0; i < 50; i++)
        h.Step();
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    ExpectConsistent(h.game);

    for (int b = 0; b < 20; b++)
        PushButton(b, false);
    h.Step();
    h.Tap(BUTTON_A); // Resume Game
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    ExpectConsistent(h.game);
}

TEST(Robustness, PressesFasterThanFramesCountByLevelOnly)
{
    GameHarness h;
    Menu* menu = h.game->menu;
    MenuButton* first = menu->selected;
    // Down and up within one frame: the level is up again, nothing happens.
    PushButton(BUTTON_A, true);
    PushButton(BUTTON_A, false);
    h.Step();
    EXPECT_EQ(h.game->mode, MODE_MENU);
    // Five presses in one frame, ending down, are one press: one step.
    for (int i = 0; i < 5; i++) {
        PushButton(BUTTON_DOWN, true);
        PushButton(BUTTON_DOWN, false);
    }
    PushButton(BUTTON_DOWN, true);
    h.Step();
    EXPECT_EQ(menu->selected, first->links[MENU_DOWN]);
    ExpectConsistent(h.game);
}

