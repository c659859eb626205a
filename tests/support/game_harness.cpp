#include "support/game_harness.h"

#include <stdlib.h>
#include <string.h>

Uint32 GameHarness::now = 0;

static Uint32 HarnessClock()
{
    return GameHarness::now;
}

void PushButton(int button, bool down, Uint8 state)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.jbutton.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = state;
    SDL_PushEvent(&e);
}

void PushButton(int button, bool down)
{
    PushButton(button, down, down ? SDL_PRESSED : SDL_RELEASED);
}

void PushAxis(int axis, Sint16 value)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.which = 0;
    e.jaxis.axis = (Uint8)axis;
    e.jaxis.value = value;
    SDL_PushEvent(&e);
}

GameHarness::GameHarness(unsigned seed)
{
    SDL_Init(SDL_INIT_EVERYTHING);
    game = new Game();
    srand(seed);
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
    Press(button, ms);
    Release(button, ms);
}
