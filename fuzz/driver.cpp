/*
 * Starts, steps and checks one Game for programs that feed it events. Open makes the Game but not
 * its objects, so Restart must come before the first Step. The running flag tells Restart and
 * Close whether there is anything to stop.
 */
#include "driver.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "app/game.h"
#include "invariants.h"

namespace driver {

static Uint32 now = 0;
static bool running = false; // the game's objects exist

static Uint32 FrozenClock()
{
    return now;
}

Game* Open()
{
    // The last argument overrides a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_EVERYTHING);
    Game* game = new Game();
    game->clock = FrozenClock;
    running = false;
    return game;
}

void Restart(Game* game, unsigned seed)
{
    if (running)
        game->Stop();
    // Events left over from the previous run must not reach this one.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    // The generator and clock are reset before Start, so that nothing it does sees values from the
    // previous run.
    srand(seed);
    now = 0;
    game->frameTime = 0;
    game->Start();
    running = true;
}

void Close(Game* game)
{
    if (running)
        game->Stop();
    running = false;
    delete game;
    SDL_Quit();
}

void Step(Game* game, Uint32 ms)
{
    game->frameTime = ms;
    // Advanced before the frame: after Restart, two steps of 16 ms run at times 16 and 32.
    now += ms;
    game->Frame();
}

void PushKey(int sym, bool down)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = (SDLKey)sym;
    SDL_PushEvent(&e);
}

void PushType(Uint8 type)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    SDL_PushEvent(&e);
}

void CheckInvariants(Game* game)
{
    const char* failure = GameInvariantFailure(game);
    if (failure) {
        fprintf(stderr, "invariant broken: %s\n", failure);
        abort();
    }
}

static long StatusKib(const char* field)
{
    FILE* f = fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    size_t n = strlen(field);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, field, n) == 0) {
            // The field name includes its colon; atol skips the blanks after it and stops at the
            // unit. The result stays -1 if no line matches.
            value = atol(line + n);
            break;
        }
    }
    fclose(f);
    return value;
}

long PeakRssKib()
{
    return StatusKib("VmHWM:");
}

long RssKib()
{
    return StatusKib("VmRSS:");
}

} // namespace driver
