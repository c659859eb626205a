#pragma once

#include <SDL.h>

#include "app/gnu_random.h"
#include "app/palette.h"
#include "platform/frame_loop.h"

namespace platform {
class Files;
}

class Canvas;
class Input;
class Menu;
class Puzzle;
class Progress;
class View;

enum GameMode {
    MODE_MENU = 0,
    MODE_PLAY = 1,
    MODE_QUIT = 2
};

// The one game of the process: owns every other object, borrows the screen
// from SDL, and runs the frame loop.
class Game : public platform::FrameLoop {
public:
    // Starts SDL video and opens the 320x240 32-bit screen (exits with status
    // 1 if either fails), tells the platform it is open
    // (platform::ScreenOpened), then seeds the random generator with the
    // time, or with the seed the player chose (platform::ChosenSeed).
    Game();
    // Releases nothing: Stop has already destroyed the owned objects.
    ~Game();

    // Creates the objects, runs frames until the mode is MODE_QUIT, destroys
    // the objects.
    void Run();
    // Clears to colour 0, draws the puzzle then the menu, presents the screen
    // (platform::Present).
    void Render();
    // Switches the mode; see GameMode.
    void SetMode(int mode);
    // The next value of the game's generator, which draws as the GNU C
    // library's rand() does: the only source of randomness.
    int Random();
    // Today's day, days since 1970-01-01 in UTC: the daily's calendar.
    Uint32 Today();

    // The three stages of Run, kept apart so that tests can drive single
    // frames. Start creates the objects and shows the main menu (or the
    // saved game, or the puzzle the player chose); Frame runs one pass of
    // the loop (poll, menu, puzzle, the saves that wait, render, the
    // platform's end of frame, frame time); Stop waits for the last save and
    // destroys the objects in reverse order of creation.
    void Start();
    void Frame();
    void Stop();
    // True once the mode is MODE_QUIT.
    bool Finished();
    // Saves the game in progress now, if it changed.
    void SaveNow();
    // Another copy of the game took the player's files over: the game
    // pauses and saves nothing until it takes them back.
    void Yield();
    // Takes the player's files over: the saved game, if any, is offered on
    // the pause screen as at a start; without one the main menu shows.
    void TakeOver();

    Menu* menu;       // owned
    View* view;       // owned
    Canvas* canvas;   // owned
    Puzzle* puzzle;   // owned
    Input* input;     // owned
    Palette* palette; // owned
    Progress* progress; // owned: saved games, records, settings
    SDL_Surface* screen; // borrowed from SDL, released by SDL_Quit
    int mode;            // a GameMode; the loop ends at MODE_QUIT
    Uint32 frameTime;    // milliseconds of the previous frame

    // The millisecond clock the loop reads: platform::Ticks (SDL_GetTicks,
    // less the time F1's list held the game still) unless a test replaces
    // it.
    Uint32 (*clock)();
    // The day dayClock says it is (Today): the machine's, unless a test
    // replaces it.
    Uint32 (*dayClock)();
    // The second clock reading of the last frame, the start of the next
    // frame's time.
    Uint32 last;
    // Seeded once by the constructor; tests reseed it to deal a known puzzle.
    GnuRandom random;
    // The folder for the player's files: null for the machine's own places;
    // tests give each game a folder of its own. Borrowed.
    const char* fileFolder;
    // The player's files: null for the machine's own; tests put shims here
    // that record or fail what the game writes. Borrowed.
    platform::Files* files;

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Game(const Game&);
    Game& operator=(const Game&);
};
