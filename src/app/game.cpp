#include "app/game.h"

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "app/chosen_replay.h"
#include "app/input.h"
#include "app/start_choice.h"
#include "rules/daily.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"
#include "rules/limits.h"
#include "rules/palette_colours.h"
#include "app/progress.h"
#include "store/replay.h"

static Uint32 SdlClock()
{
    return platform::Ticks();
}

static Uint32 UtcDay()
{
    return (Uint32)DayOfTime(time(NULL));
}

Game::Game()
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        // "initalise" is the message as players and scripts have always seen
        // it. Each line is put together first and written in one piece, as
        // fprintf would: the game holds no printf, whose code would be 2.5 KB
        // of the browser's download.
        fputs(("Failed to initalise SDL: " + std::string(SDL_GetError()) + "\n").c_str(), stderr);
        exit(1);
    }
    screen = SDL_SetVideoMode(320, 240, 32, SDL_SWSURFACE);
    if (!screen) {
        fputs(("Failed to set video mode: " + std::string(SDL_GetError()) + "\n").c_str(), stderr);
        exit(1);
    }
    platform::ScreenOpened(screen);
    menu = 0;
    canvas = 0;
    puzzle = 0;
    input = 0;
    palette = 0;
    progress = 0;
    view = 0;
    fileFolder = 0;
    files = 0;
    mode = MODE_MENU;
    clock = SdlClock;
    dayClock = UtcDay;
    last = 0;
    SDL_ShowCursor(0);
    frameTime = 0;
    unsigned int seed;
    if (platform::ChosenSeed(&seed))
        random.Seed(seed);
    else
        random.Seed((unsigned int)time(NULL));
}

Game::~Game()
{
}

void Game::Run()
{
    Start();
    if (mode != MODE_QUIT) {
        do
            Frame();
        while (mode != MODE_QUIT);
    }
    Stop();
}

void Game::Start()
{
    // Each field is set as soon as its object exists: the Menu is built
    // before the Canvas has set ScreenAspect and must not depend on it.
    view = new View(this);
    menu = new Menu(this);
    canvas = new Canvas(screen, view);
    puzzle = new Puzzle(this);
    input = new Input(this);
    palette = new Palette();

    // The five colours, then the crossing warning.
    for (int i = 0; i < paletteSize; i++)
        palette->Set(i, paletteColours[i]);
    // Before anything happens in play, which it is told of.
    progress = new Progress(this);

    // The first measured frame also counts the building of the main menu.
    last = clock();
    SetMode(MODE_MENU);

    // A game saved by an earlier run is offered back on the pause screen,
    // over the puzzle as it was; with nothing saved the main menu stays,
    // unless the player chose a puzzle to start with: a size, the daily.
    StartChoice choice;
    choice.seeded = platform::ChosenSeed(&choice.seed);
    choice.points = platform::ChosenPoints();
    choice.daily = platform::ChosenDaily(&choice.day);
    Replay replay;
    choice.watches = ReadChosenReplay(&replay);
    const Records::Day* kept = choice.daily ? progress->records.DayOf(choice.day) : 0;
    if (progress->Resume(choice)) {
        mode = MODE_PLAY;
        menu->Show(SCREEN_PAUSE);
    } else if (choice.watches) {
        // A replay to watch first; B goes to the main menu.
        puzzle->Watch(replay, false, SCREEN_MAIN);
    } else if (kept && kept->solved && !choice.points) {
        // A day solved already shows how it went; it may be played again.
        menu->OpenDaily(choice.day);
    } else if (choice.Deals()) {
        puzzle->pointCount = choice.DealtPoints();
        puzzle->dailyNext = choice.daily;
        puzzle->dayNext = choice.day;
        SetMode(MODE_PLAY);
    }
}

void Game::Frame()
{
    input->Poll();
    if (platform::QuitRequested())
        SetMode(MODE_QUIT); // closing the window ends the game as "Exit" does
    menu->Update();
    puzzle->Update();
    progress->Update(frameTime);
    Render();
    // Counted in this frame's time: the wait is part of the frame.
    platform::EndFrame();
    // Unsigned subtraction keeps the time right across the clock's wrap.
    frameTime = clock() - last;
    // A second reading: the time between the two is counted in no frame.
    last = clock();
}

void Game::Stop()
{
    // Waits for the last save, which the game's end may just have made.
    progress->Finish();
    delete progress;
    progress = 0;
    delete palette;
    palette = 0;
    delete input;
    input = 0;
    // Closing the window ends the game mid-puzzle, and the Puzzle destructor
    // leaves the graph to its owner: discard it here or it leaks.
    if (puzzle)
        puzzle->Discard();
    delete puzzle;
    puzzle = 0;
    delete canvas;
    canvas = 0;
    delete menu;
    menu = 0;
    delete view;
    view = 0;
}

void Game::Render()
{
    SDL_FillRect(screen, NULL, palette->Get(0));
    puzzle->Draw();
    menu->Draw();
    platform::Present(screen);
}

void Game::SetMode(int newMode)
{
    if (newMode == MODE_MENU) {
        puzzle->SetActive(false);
        // The menu's sizes deal as ever, whatever the game started with.
        puzzle->dailyNext = false;
        menu->Show(SCREEN_MAIN);
    } else if (newMode == MODE_PLAY) {
        menu->Show(SCREEN_NONE);
        puzzle->SetActive(true);
    } else if (newMode == MODE_QUIT && progress) {
        progress->SaveNow();
    }
    mode = newMode;
}

Uint32 Game::Today()
{
    return dayClock();
}

int Game::Random()
{
    return random.Next();
}

bool Game::Finished()
{
    return mode == MODE_QUIT;
}

void Game::SaveNow()
{
    if (progress)
        progress->SaveNow();
}

void Game::Yield()
{
    if (!progress)
        return;
    progress->Yield();
    if (puzzle->watching) {
        // A replay watched only waits.
        puzzle->playback.paused = true;
    } else if (mode == MODE_PLAY && menu->shown == SCREEN_NONE) {
        puzzle->DropGrab();
        menu->Show(SCREEN_PAUSE);
    }
}

void Game::TakeOver()
{
    if (!progress || mode == MODE_QUIT)
        return;
    // What is on file comes first: a replay watched ends, on the main menu.
    if (puzzle->watching) {
        puzzle->LeaveWatching();
        SetMode(MODE_MENU);
    }
    if (progress->TakeOver()) {
        mode = MODE_PLAY;
        menu->Show(SCREEN_PAUSE);
    } else if (mode == MODE_PLAY) {
        SetMode(MODE_MENU);
    }
}
