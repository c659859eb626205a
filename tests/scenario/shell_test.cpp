#include <gtest/gtest.h>

#include <stdlib.h>

#include "kit/game_run.h"
#include "support/game_harness.h"
#include "support/surface.h"

TEST(Shell, StartsOnTheMainMenuWithAllObjects)
{
    GameHarness h;
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_EQ(h.game->puzzle->active, 0);
    EXPECT_EQ(h.game->palette->Get(0), 0xFFFCFFF5u);
    EXPECT_EQ(h.game->palette->Get(4), 0xFF193441u);
    EXPECT_EQ(h.game->palette->Get(5), 0xFFD8432Eu); // crossing warning, set last
    EXPECT_EQ(ScreenAspect, 0.75f);
}

// A clock that returns scripted readings, one per call.
static const Uint32* script;
static int scriptNext;
static Uint32 ScriptedClock()
{
    return script[scriptNext++];
}

TEST(Shell, FrameTimeIsZeroFirstAndSurvivesTheClockWrapping)
{
    kit::GameRun run;
    Game* game = run.game;
    // Start reads t0; each frame then reads twice, and only the time from
    // the second reading of one frame to the first of the next counts.
    static const Uint32 readings[] = {0xFFFFFFF0u, 0x00000010u, 0x00000013u, 0x00000020u, 0x21u};
    script = readings;
    scriptNext = 0;
    game->clock = ScriptedClock;
    EXPECT_EQ(game->frameTime, 0u);
    game->Start();
    EXPECT_EQ(game->frameTime, 0u); // what the first frame's puzzle update sees
    game->Frame();
    EXPECT_EQ(game->frameTime, 0x20u); // across the wrap, modulo 2^32
    game->Frame();
    EXPECT_EQ(game->frameTime, 0x20u - 0x13u);
    EXPECT_EQ(scriptNext, 5);
    game->Stop();
}

TEST(Shell, SetModeQuitLeavesMenuAndPuzzleAlone)
{
    GameHarness h;
    h.Tap(BUTTON_A); // deal 6 points
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    Node* selected = h.game->puzzle->selected;
    h.game->SetMode(MODE_QUIT);
    EXPECT_EQ(h.game->mode, MODE_QUIT);
    EXPECT_EQ(h.game->puzzle->active, 1);
    EXPECT_EQ(h.game->puzzle->selected, selected);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
}

TEST(Shell, TheExitFrameStillUpdatesDrawsAndTimes)
{
    GameHarness h;
    for (int i = 0; i < 3; i++)
        h.Tap(BUTTON_DOWN);
    GameHarness::now = 500;
    PushButton(BUTTON_A, true);
    h.game->Frame();
    EXPECT_EQ(h.game->mode, MODE_QUIT);
    // The main menu was drawn once more, with "Exit" selected, and timed.
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_STREQ(h.game->menu->selected->caption, "Exit");
    EXPECT_EQ(PixelAt(h.game->screen, 0, 0), 0xFFFCFFF5u);
    EXPECT_EQ(h.game->frameTime, 500u);
}

TEST(Shell, RunEndsAfterTheFrameThatChoseExit)
{
    kit::GameRun run;
    Game* game = run.game;
    // Run drives itself: queue the presses so that each lands in its own
    // frame by feeding them from the clock, which every frame reads.
    struct Feeder {
        static Uint32 Clock()
        {
            static const int buttons[] = {BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_A};
            static int reads = 0;
            // Two readings per frame: push on the second one, so the event
            // waits for the next frame's poll.
            if (reads % 2 == 0 && reads / 2 < 8)
                PushButton(buttons[(reads / 2) / 2], (reads / 2) % 2 == 0);
            reads++;
            return reads;
        }
    };
    game->clock = Feeder::Clock;
    game->Run();
    EXPECT_EQ(game->mode, MODE_QUIT);
    // Everything was destroyed, in reverse order, each field cleared.
    EXPECT_EQ(game->menu, nullptr);
    EXPECT_EQ(game->view, nullptr);
    EXPECT_EQ(game->canvas, nullptr);
    EXPECT_EQ(game->puzzle, nullptr);
    EXPECT_EQ(game->input, nullptr);
    EXPECT_EQ(game->palette, nullptr);
}
