#pragma once

// A real Game started and stopped with main's calls in main's order (the
// platform's BeforeInit and AfterInit around SDL_Init, the Game, then its
// Start and Stop), but with no command line read and no hand-back at the
// end, with a clock that only the caller moves and frames run one at a time
// with a chosen frame time. The tests, the robustness drivers and the
// benchmarks all start their games here.

#include <SDL.h>

#include <string>

class Game;

namespace kit {

class GameRun {
public:
    // platform::BeforeInit, SDL_Init(SDL_INIT_EVERYTHING),
    // platform::AfterInit, then the Game, reading the frozen clock. The
    // game's objects do not exist yet: Start builds them. Run from the
    // folder holding Vera.ttf. Unless the environment says otherwise, the
    // window is unscaled (SDL12COMPAT_WINDOW_SCALING=1) and the sound is
    // SDL's dummy's (SDL_AUDIODRIVER=dummy). XDG_RUNTIME_DIR is a folder
    // of the run's own while it lasts.
    GameRun();
    // Stop if needed, the Game deleted, SDL_Quit, the run's folders
    // removed. No hand-back to a launcher.
    ~GameRun();

    // Builds the game's objects afresh on the main menu: events left in the
    // queue dropped, the game's generator seeded with seed, the clock at 0,
    // frame time 0, and no saved game or records (a first start). Stops the
    // previous run first if it still has its objects.
    void Start(unsigned seed);
    // As Start, but keeping the player's files of the runs before: a game
    // saved there is offered back. The game saves nothing when it is
    // stopped, so to its files a Restart is a start after a crash.
    void Restart(unsigned seed);
    // Destroys the objects, if they exist.
    void Stop();
    // For a process that keeps one run until it exits (the fuzz targets,
    // from an atexit handler): Stop, then the folders removed as the
    // destructor removes them. The Game and SDL are left to the exit, so
    // that a leak checker at exit still reaches what SDL keeps; nothing
    // more may be called on the run.
    void EndBeforeExit();

    // One frame whose puzzle update sees frameTime = ms, then a wait until
    // what it saved is written. The clock stays where it is.
    void Step(Uint32 ms = 16);

    // The console's buttons: the event, then one frame.
    void Press(int button, Uint32 ms = 16);
    void Release(int button, Uint32 ms = 16);
    // Press and release in two frames.
    void Tap(int button, Uint32 ms = 16);

    // The pointer, in the 320x240 screen's pixels, each followed by one
    // frame. A press or release elsewhere than the pointer is first moves
    // it there, as a real mouse reports it.
    void PointerMove(int x, int y, Uint32 ms = 16);
    void PointerDown(int x, int y, Uint32 ms = 16, Uint8 button = SDL_BUTTON_LEFT);
    void PointerUp(int x, int y, Uint32 ms = 16, Uint8 button = SDL_BUTTON_LEFT);

    // The clock every kit game reads.
    static Uint32 now;
    // The day every kit game takes for today (Game::Today), days since
    // 1970-01-01 UTC: the real one at the start of the process unless a
    // test sets it.
    static Uint32 today;

    Game* game; // owned
    // The folder of this run's saved games, records and settings, made
    // afresh for each GameRun and removed with it: no test touches the
    // player's own. It is made in $ZARNEL_KIT_ROOT if set, else in
    // /dev/shm, else in $TMPDIR or /tmp.
    std::string folder;

private:
    // Pushes the motion to (x, y) that a press or release there needs.
    void MoveTo(int x, int y);

    // Empties folder.
    void ClearFolder();
    // Removes folder and the runtime folder, and puts XDG_RUNTIME_DIR back.
    void RemoveFolders();

    bool started;       // the game's objects exist
    int pointerX;
    int pointerY;
    Uint8 pointerState; // SDL_BUTTON masks of the held pointer buttons
    // The libraries' runtime folder (XDG_RUNTIME_DIR) for this run, and
    // what the variable said before it.
    std::string runtime;
    bool runtimeWasSet;
    std::string runtimeBefore;

    GameRun(const GameRun&);
    GameRun& operator=(const GameRun&);
};

// Sets the day the kit's games take for today, and puts it back as it was
// when it goes.
class FixedToday {
public:
    explicit FixedToday(Uint32 day) : was(GameRun::today) { GameRun::today = day; }
    ~FixedToday() { GameRun::today = was; }
    void Set(Uint32 day) { GameRun::today = day; }

private:
    Uint32 was;
};

} // namespace kit
