/*
 * Runs a Game one frame at a time on a clock that stands still, queuing each input before the
 * frame that is to read it.
 */
#include "support/game_harness.h"

#include <stdlib.h>
#include <string.h>

Uint32 GameHarness::now = 0;

static Uint32 HarnessClock()
{
    return GameHarness::now;
}

GameHarness::GameHarness(unsigned seed)
{
    SDL_Init(SDL_INIT_EVERYTHING);
    game = new Game();
    srand(seed);
    // Shared by all harnesses, so a reading left by an earlier test is cleared before Start reads
    // the clock.
    now = 0;
    game->clock = HarnessClock;
    game->Start();
}

GameHarness::~GameHarness()
{
    game->Stop();
    delete game;
    SDL_Quit();
}

void GameHarness::Step(Uint32 ms)
{
    // Set anew before each frame, since Frame ends by timing itself from the clock.
    game->frameTime = ms;
    game->Frame();
}

void GameHarness::Press(int button, Uint32 ms)
{
    PushButton(button, true);
    Step(ms);
}

void GameHarness::Release(int button, Uint32 ms)
{
    PushButton(button, false);
    Step(ms);
}

void GameHarness::Tap(int button, Uint32 ms)
{
    // Each half runs its own frame, so a tap of 16 ms plays 32 ms.
    Press(button, ms);
    Release(button, ms);
}

void GameHarness::PointerMove(int x, int y, Uint32 ms)
{
    PushPointerMotion(x, y);
    Step(ms);
}

void GameHarness::PointerDown(int x, int y, Uint32 ms)
{
    PushPointerButton(x, y, true);
    Step(ms);
}

void GameHarness::PointerUp(int x, int y, Uint32 ms)
{
    PushPointerButton(x, y, false);
    Step(ms);
}
