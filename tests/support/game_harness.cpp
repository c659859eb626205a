#include "support/game_harness.h"

Uint32& GameHarness::now = kit::GameRun::now;

GameHarness::GameHarness(unsigned seed)
{
    run.Start(seed);
    game = run.game;
}
