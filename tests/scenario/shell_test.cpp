#include <gtest/gtest.h>

#include "support/game_harness.h"

TEST(Shell, StartsOnTheMainMenuWithAllObjects)
{
    GameHarness h;
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_EQ(h.game->puzzle->active, 0);
    EXPECT_EQ(h.game->palette->Get(0), 0xFFFCFFF5u);
    EXPECT_EQ(ScreenAspect, 0.75f);
}
