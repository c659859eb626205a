#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "kit/seeds.h"
#include "support/game_harness.h"

// The screens' buttons, by the captions the player reads.
static const std::string SIX = "6 Points", TWELVE = "12 Points", TWENTY_FOUR = "24 Points",
                         EXIT = "Exit", RESUME = "Resume Game", RESET = "Reset", NEW_GAME = "New game";

// The selected button's caption, or "" with none selected.
static std::string Selected(GameHarness& h)
{
    MenuButton* b = h.game->menu->selected;
    return b ? b->caption : "";
}

// Starts a game of the given size from the main menu.
static void Deal(GameHarness& h, int downs)
{
    for (int i = 0; i < downs; i++)
        h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
}

// A seed whose first 6-point deal is already free of crossings.
static unsigned SolvedSeed()
{
    static unsigned found = 0;
    if (!found) {
        GameHarness h;
        found = kit::FindSeed(h.game, 6, true);
    }
    return found;
}

TEST(MainMenu, DownWalksTheButtonsAndStopsAtExit)
{
    GameHarness h;
    EXPECT_EQ(Selected(h), SIX);
    const std::string expected[] = {TWELVE, TWENTY_FOUR, EXIT, EXIT};
    for (const std::string& caption : expected) {
        h.Tap(BUTTON_DOWN);
        EXPECT_EQ(Selected(h), caption);
    }
    h.Tap(BUTTON_LEFT);
    h.Tap(BUTTON_RIGHT);
    EXPECT_EQ(Selected(h), EXIT);
    h.Tap(BUTTON_UP);
    EXPECT_EQ(Selected(h), TWENTY_FOUR);
}

TEST(MainMenu, UpAndDownInOneFrameMovesUpOnly)
{
    GameHarness h;
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    PushButton(BUTTON_DOWN, true);
    PushButton(BUTTON_UP, true);
    h.Step();
    EXPECT_EQ(Selected(h), TWELVE);
}

TEST(MainMenu, EachSizeDealsThatSize)
{
    const struct {
        int downs;
        Uint32 points;
    } cases[] = {{0, 6}, {1, 12}, {2, 24}};
    for (auto c : cases) {
        GameHarness h;
        Deal(h, c.downs);
        EXPECT_EQ(h.game->mode, MODE_PLAY);
        EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
        EXPECT_EQ(h.game->puzzle->active, 1);
        EXPECT_EQ(h.game->puzzle->pointCount, c.points);
        EXPECT_EQ((Uint32)h.game->puzzle->nodes->Count(), c.points);
    }
}

TEST(MainMenu, ExitEndsTheGame)
{
    GameHarness h;
    Deal(h, 3);
    EXPECT_EQ(h.game->mode, MODE_QUIT);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN); // stays built while the loop ends
}

TEST(PauseScreen, StartOpensItAndStartOnItDoesNothing)
{
    GameHarness h;
    Deal(h, 0);
    h.Tap(BUTTON_START);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(Selected(h), RESUME);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_START);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(Selected(h), RESET);
}

TEST(PauseScreen, BResumesFromAnyButtonAndTheOtherFreeButtonsDoNothing)
{
    GameHarness h;
    Deal(h, 1);
    // A move B could undo, were the press the puzzle's.
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 100);
    h.Release(BUTTON_RIGHT);
    h.Release(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    h.Tap(BUTTON_START);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    h.Tap(BUTTON_DOWN);
    for (int other : {BUTTON_X, BUTTON_Y, BUTTON_L, BUTTON_R, BUTTON_SELECT, BUTTON_START})
        h.Tap(other);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(Selected(h), RESET);
    EXPECT_EQ(h.game->puzzle->showInfo, 0);

    TTypedList<Node>* nodes = h.game->puzzle->nodes;
    Node* selected = h.game->puzzle->selected;
    float x = selected->x, y = selected->y;
    // "Reset" selected is not run: B resumes as "Resume Game" does.
    h.Tap(BUTTON_B);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->puzzle->nodes, nodes);
    // The press was the menu's: B did not undo.
    h.Step();
    EXPECT_EQ(selected->x, x);
    EXPECT_EQ(selected->y, y);
}

TEST(PauseScreen, NoKeyReachesThePuzzleEvenInTheFrameThatClosesIt)
{
    GameHarness h;
    Deal(h, 1);
    h.Tap(BUTTON_START);
    Node* selected = h.game->puzzle->selected;
    float x = selected->x, y = selected->y;
    // "Resume Game" with A, while right and down are pressed too: the menu
    // closes in this frame, and the puzzle must not act on any of it.
    PushButton(BUTTON_RIGHT, true);
    PushButton(BUTTON_DOWN, true);
    PushButton(BUTTON_A, true);
    h.Step();
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->puzzle->selected, selected);
    // The keys are still physically down, but read as up until pressed again.
    h.Step(100);
    EXPECT_EQ(h.game->puzzle->selected, selected);
    EXPECT_EQ(selected->x, x);
    EXPECT_EQ(selected->y, y);
}

TEST(PauseScreen, ResetDealsAFreshPuzzleOfTheSameSize)
{
    GameHarness h;
    Deal(h, 1);
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 12);
    EXPECT_EQ(h.game->puzzle->selected, h.game->puzzle->nodes->Get(0));
}

TEST(MenuScreens, MainMenuFromEitherScreenShowsTheMainScreenWithoutAPuzzle)
{
    unsigned solved = SolvedSeed();
    struct {
        const char* name;
        unsigned seed;
        int screen;
        int downs;
    } cases[] = {
        {"pause", 1, SCREEN_PAUSE, 2},
        {"solved", solved, SCREEN_SOLVED, 1},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(c.seed);
        Deal(h, 0);
        if (c.screen == SCREEN_PAUSE)
            h.Tap(BUTTON_START);
        else
            h.Tap(BUTTON_A); // a press and release of A on a solved deal
        ASSERT_EQ(h.game->menu->shown, c.screen);
        for (int i = 0; i < c.downs; i++)
            h.Tap(BUTTON_DOWN);
        h.Tap(BUTTON_A);
        EXPECT_EQ(h.game->mode, MODE_MENU);
        EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
        EXPECT_EQ(Selected(h), SIX);
        EXPECT_EQ(h.game->puzzle->active, 0);
        EXPECT_EQ(h.game->puzzle->nodes, nullptr);
    }
}

TEST(SolvedScreen, NewGameDealsTheSameSize)
{
    unsigned seed = SolvedSeed();
    ASSERT_NE(seed, 0u);
    GameHarness h(seed);
    Deal(h, 0);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    EXPECT_EQ(Selected(h), NEW_GAME);
    h.Tap(BUTTON_A);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->puzzle->active, 1);
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 6);
}

TEST(SolvedScreen, ReleasingAWithStartInOneFrameEndsOnThePauseScreen)
{
    GameHarness h(SolvedSeed());
    Deal(h, 0);
    h.Press(BUTTON_A);
    PushButton(BUTTON_A, false);
    PushButton(BUTTON_START, true);
    h.Step();
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
}

TEST(SolvedScreen, ReleasingAOnACrossedGraphOnlyMovesTheViewTarget)
{
    GameHarness h(1);
    Deal(h, 2);
    ASSERT_FALSE(h.game->puzzle->IsCrossingFree());
    Puzzle* p = h.game->puzzle;
    Node* moved = p->selected;
    // Drag the selected point to the right edge of the view, then let go.
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 200);
    for (int i = 0; i < 5; i++)
        h.Step(200);
    h.Release(BUTTON_RIGHT);
    EXPECT_EQ(p->targetX, 0.0f); // dragging does not pan the view
    h.Release(BUTTON_A);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    float minX = 0, maxX = 0;
    for (int i = 0; i < p->nodes->Count(); i++) {
        minX = std::min(minX, p->nodes->Get(i)->x);
        maxX = std::max(maxX, p->nodes->Get(i)->x);
    }
    EXPECT_FLOAT_EQ(p->targetX, (maxX - minX) * 0.5f + minX);
    EXPECT_GT(moved->x, 0.5f);
    EXPECT_GT(p->targetX, 0.1f);
}
