/*
 * Puts one shared game into the states the benchmarks time and draws frames of it. StartGame must
 * come first, since GameFrame steps the run it stores, and the game pointer handed out dies with
 * that run in StopGame. The puzzle scenes build on StartPuzzle, then change the nodes or the menu.
 */
#include "scenes.h"

#include <math.h>
#include <stdlib.h>

#include "kit/game_run.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "render/view.h"
#include "rules/limits.h"

static kit::GameRun* run;

Game* StartGame()
{
    // Headless unless told otherwise: figures should not depend on a window.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    run = new kit::GameRun();
    run->Start(1);
    return run->game;
}

void StopGame(Game*)
{
    delete run;
    run = 0;
}

void ShowMainMenu(Game* game)
{
    game->SetMode(MODE_MENU);
}

void StartPuzzle(Game* game, unsigned points)
{
    // Seeded on every call, before play mode is entered, so scenes measured earlier can't change
    // the deal.
    game->random.Seed(1);
    game->SetMode(MODE_MENU);
    game->puzzle->pointCount = points;
    game->SetMode(MODE_PLAY);
}

void ShowPause(Game* game, unsigned points)
{
    StartPuzzle(game, points);
    game->menu->Show(SCREEN_PAUSE);
}

void UntanglePuzzle(Game* game, unsigned points)
{
    StartPuzzle(game, points);
    Puzzle* puzzle = game->puzzle;
    puzzle->Generate(points);
    // The selection is a node pointer, so it has to point into the graph just generated.
    puzzle->selected = puzzle->nodes->Get(0);
}

void SolvePuzzle(Game* game, unsigned points)
{
    StartPuzzle(game, points);
    Puzzle* puzzle = game->puzzle;
    // Where Solve's glide ends.
    float step = 6.28318f / (float)points;
    // With 24 points the step is about 0.262: i = 0 lands at (0, dealRadius), i = 6 at about
    // (dealRadius, 0).
    for (unsigned i = 0; i < points; i++) {
        float angle = step * (float)i;
        puzzle->PutNode(puzzle->deal.outline[i], sinf(angle) * dealRadius, cosf(angle) * dealRadius);
    }
}

void ShowSolvedScreen(Game* game, unsigned points)
{
    SolvePuzzle(game, points);
    game->menu->Show(SCREEN_SOLVED);
}

void GameFrame(Game*)
{
    run->Step(16);
}

void ShowCrossings(Game* game)
{
    game->puzzle->showInfo = 1;
}

void ZoomIn(Game* game)
{
    game->puzzle->ZoomKeys(View::ZOOM_DEEPEST);
}

void MovingFrame(Game* game)
{
    static int frame = 0;
    Node* n = game->puzzle->selected;
    // Even calls add and odd ones subtract, so the drift cancels every two frames.
    n->x += (frame++ & 1) ? -0.004f : 0.004f;
    GameFrame(game);
}

void CountAllPairs(Game* game)
{
    game->puzzle->crossings.Forget();
    game->puzzle->crossings.Update(game->puzzle->nodes);
}

Uint32 FloorColour(Game* game)
{
    static int frame = 0;
    return game->palette->Get(frame++ & 1);
}

void FloorFrame(Game* game)
{
    SDL_FillRect(game->screen, NULL, FloorColour(game));
    platform::Present(game->screen);
}
