// Desktop only: the console has no window to close.
#include <gtest/gtest.h>
#include <string.h>

#include "support/game_harness.h"

// Found by the fuzz target: closing the window mid-puzzle leaked the graph.
// The leak itself shows under LeakSanitizer (make sanitize).
TEST(DesktopWindow, ClosingItMidPuzzleEndsTheGameWithoutALeak)
{
    GameHarness h;
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    h.Step();
    EXPECT_EQ(h.game->mode, MODE_QUIT);
    ASSERT_NE(h.game->puzzle->nodes, (TTypedList<Node>*)0);
    h.game->Stop();
    EXPECT_EQ(h.game->puzzle, (Puzzle*)0);
}
