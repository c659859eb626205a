#include "kit/game_run.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/game.h"
#include "app/progress.h"
#include "kit/events.h"
#include "platform/platform.h"

namespace kit {

Uint32 GameRun::now = 0;

static Uint32 FrozenClock()
{
    return GameRun::now;
}

GameRun::GameRun()
    : started(false), pointerX(0), pointerY(0), pointerState(0)
{
    // Like a player's setting, which the platform's defaults leave alone:
    // unscaled, since these runs read the screen and nobody sees the window,
    // and a scaled one costs nine times the pixels each frame.
    setenv("SDL12COMPAT_WINDOW_SCALING", "1", 0);
    platform::BeforeInit();
    SDL_Init(SDL_INIT_EVERYTHING);
    platform::AfterInit();
    game = new Game();
    now = 0;
    game->clock = FrozenClock;
    // In memory where the machine has it: a save flushes to the disk, and
    // runs that save after every move would wait on it. A run that kills
    // its tests (scripts/mutate) names a root of its own, to clear.
    const char* tmp = getenv("TMPDIR");
    const char* kitRoot = getenv("ZARNEL_KIT_ROOT");
    std::string root = kitRoot && kitRoot[0] ? kitRoot
                       : access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                        : (tmp && tmp[0] ? tmp : "/tmp");
    folder = root + "/zarnel-kit-XXXXXX";
    if (!mkdtemp(&folder[0])) {
        perror("kit: cannot make a folder for the game's files");
        abort();
    }
    game->fileFolder = folder.c_str();
}

GameRun::~GameRun()
{
    Stop();
    delete game;
    SDL_Quit();
    ClearFolder();
    rmdir(folder.c_str());
}

void GameRun::ClearFolder()
{
    // Only files: the game makes no folders in a folder it is given.
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (struct dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            unlink((folder + "/" + name).c_str());
    }
    closedir(dir);
}

void GameRun::Start(unsigned seed)
{
    Stop();
    ClearFolder();
    Restart(seed);
}

void GameRun::Restart(unsigned seed)
{
    Stop();
    // Events left over from a previous run must not reach this one.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    game->random.Seed(seed);
    now = 0;
    game->frameTime = 0;
    pointerState = 0;
    game->Start();
    started = true;
}

void GameRun::Stop()
{
    if (started)
        game->Stop();
    started = false;
}

void GameRun::Step(Uint32 ms)
{
    game->frameTime = ms;
    game->Frame();
    // What the frame saved is on the disk before the test looks: the
    // writer's thread works as in play, but the test waits for it.
    if (game->progress)
        game->progress->Settle(60000);
}

void GameRun::Press(int button, Uint32 ms)
{
    PushButton(button, true);
    Step(ms);
}

void GameRun::Release(int button, Uint32 ms)
{
    PushButton(button, false);
    Step(ms);
}

void GameRun::Tap(int button, Uint32 ms)
{
    Press(button, ms);
    Release(button, ms);
}

void GameRun::MoveTo(int x, int y)
{
    if (x == pointerX && y == pointerY)
        return;
    Push(MouseMotionEvent(x, y, x - pointerX, y - pointerY, pointerState));
    pointerX = x;
    pointerY = y;
}

void GameRun::PointerMove(int x, int y, Uint32 ms)
{
    MoveTo(x, y);
    Step(ms);
}

void GameRun::PointerDown(int x, int y, Uint32 ms, Uint8 button)
{
    MoveTo(x, y);
    pointerState |= SDL_BUTTON(button);
    Push(MouseButtonEvent(button, true, x, y));
    Step(ms);
}

void GameRun::PointerUp(int x, int y, Uint32 ms, Uint8 button)
{
    MoveTo(x, y);
    pointerState &= ~SDL_BUTTON(button);
    Push(MouseButtonEvent(button, false, x, y));
    Step(ms);
}

} // namespace kit
