// Desktop only: the console has no window to close.
#include <gtest/gtest.h>

#include "kit/allocation_count.h"
#include "kit/events.h"
#include "support/game_harness.h"

// Found by the fuzz target: closing the window mid-puzzle leaked the graph.
// Every C++ allocation of the game's run must be given back by its end.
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
