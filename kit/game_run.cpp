#include "kit/game_run.h"

#include <dirent.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include "app/game.h"
#include "app/progress.h"
#include "kit/events.h"
#include "rules/daily.h"
#include "platform/platform.h"

namespace kit {

Uint32 GameRun::now = 0;
// The day the run started: what the desktop's --daily takes for today.
Uint32 GameRun::today = (Uint32)DayOfTime(time(NULL));

static Uint32 FrozenClock()
{
    return GameRun::now;
}

static Uint32 FrozenDay()
{
    return GameRun::today;
}

// A new folder for the run in root, or the run ends here.
static std::string MakeFolder(const std::string& root, const char* name, const char* what)
{
    std::string made = root + "/" + name + "-XXXXXX";
    if (!mkdtemp(&made[0])) {
        fprintf(stderr, "kit: cannot make a folder for %s in %s\n", what, root.c_str());
        abort();
    }
    return made;
}

static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    remove(path);
    return 0;
}

GameRun::GameRun()
    : started(false), pointerX(0), pointerY(0), pointerState(0), runtimeWasSet(false)
{
    // In memory where the machine has it: a save flushes to the disk, and
    // runs that save after every move would wait on it. A run that kills
    // its tests (scripts/mutate) names a root of its own, to clear.
    const char* tmp = getenv("TMPDIR");
    const char* kitRoot = getenv("ZARNEL_KIT_ROOT");
    std::string root = kitRoot && kitRoot[0] ? kitRoot
                       : access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                       : (tmp && tmp[0] ? tmp : "/tmp");
    // Like a player's setting, which the platform's defaults leave alone:
    // unscaled, since these runs read the screen and nobody sees the window,
    // and a scaled one costs nine times the pixels each frame. Nobody hears
    // them either.
    setenv("SDL12COMPAT_WINDOW_SCALING", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // What the libraries under SDL keep while they run (a sound server's
    // socket folder, say) goes in a runtime folder of the run's own,
    // removed with the run: without one, libpulse makes a /tmp/pulse-*
    // that nobody removes, and never meets a session's own.
    const char* before = getenv("XDG_RUNTIME_DIR");
    runtimeWasSet = before != 0;
    runtimeBefore = before ? before : "";
    runtime = MakeFolder(root, "zarnel-kit-runtime", "the libraries' runtime files");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    platform::BeforeInit();
    SDL_Init(SDL_INIT_EVERYTHING);
    platform::AfterInit();
    game = new Game();
    now = 0;
    game->clock = FrozenClock;
    game->dayClock = FrozenDay;
    folder = MakeFolder(root, "zarnel-kit", "the game's files");
    game->fileFolder = folder.c_str();
}

GameRun::~GameRun()
{
    Stop();
    delete game;
    SDL_Quit();
    RemoveFolders();
}

void GameRun::EndBeforeExit()
{
    Stop();
    RemoveFolders();
}

void GameRun::RemoveFolders()
{
    ClearFolder();
    rmdir(folder.c_str());
    // Deepest first, links not followed.
    nftw(runtime.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    if (runtimeWasSet)
        setenv("XDG_RUNTIME_DIR", runtimeBefore.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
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
