// A scripted session in a real Game, for memcheck: main menu, each size,
// moves, pause, reset, solve, new game, main menu, Exit. Every step checks
// that the game went where the script expects; exit status 1 if not.
#include <stdio.h>
#include <stdlib.h>

#include "app/game.h"
#include "driver.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"

namespace {

enum {
    UP = 0, LEFT = 2, DOWN = 4, RIGHT = 6, START = 8, A = 12,
};

Game* game;

void Expect(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "session: expected %s\n", what);
        exit(1);
    }
}

void Step()
{
    driver::Step(game, 16);
    driver::CheckInvariants(game);
}

void Press(int button)
{
    PushButton(button, true);
    Step();
}

void Release(int button)
{
    PushButton(button, false);
    Step();
}

void Tap(int button)
{
    Press(button);
    Release(button);
}

// Holds A and the direction for frames frames: a move of the selected point.
void Move(int direction, int frames)
{
    Press(A);
    Press(direction);
    for (int i = 0; i < frames; i++)
        Step();
    Release(direction);
    Release(A);
}

// The first seed from which "6 Points" deals a graph with no crossing.
unsigned FindSolvedSeed()
{
    Puzzle* puzzle = game->puzzle;
    for (unsigned seed = 1; seed < 100000; seed++) {
        srand(seed);
        puzzle->pointCount = 6;
        puzzle->SetActive(true);
        bool free = puzzle->IsCrossingFree();
        puzzle->SetActive(false);
        if (free)
            return seed;
    }
    Expect(false, "a crossing-free deal of 6 points");
    return 0;
}

} // namespace

int main()
{
    game = driver::Open();
    driver::Restart(game, 1);
    Expect(game->mode == MODE_MENU && game->menu->shown == SCREEN_MAIN, "the main menu");

    static const Uint32 sizes[3] = {6, 12, 24};
    for (int s = 0; s < 3; s++) {
        for (int i = 0; i < s; i++)
            Tap(DOWN);
        Tap(A);
        Expect(game->mode == MODE_PLAY && game->puzzle->pointCount == sizes[s], "a puzzle of the size");
        Tap(RIGHT);
        Tap(DOWN);
        Tap(LEFT);
        Tap(UP);
        Move(RIGHT, 20);
        Move(DOWN, 20);
        Move(LEFT, 10);
        Expect(game->menu->shown == SCREEN_NONE, "no screen while playing");

        Tap(START);
        Expect(game->menu->shown == SCREEN_PAUSE, "the pause screen");
        Tap(DOWN);
        Tap(A); // Reset
        Expect(game->menu->shown == SCREEN_NONE && game->mode == MODE_PLAY, "a reset puzzle");
        Move(UP, 5);
        Tap(START);
        Tap(DOWN);
        Tap(DOWN);
        Tap(A); // Main Menu
        Expect(game->mode == MODE_MENU && !game->puzzle->active, "back on the main menu");
    }

    // Solve: a deal that is already crossing-free is solved by letting go of A.
    unsigned seed = FindSolvedSeed();
    srand(seed);
    Tap(A); // 6 Points
    Expect(game->mode == MODE_PLAY && game->puzzle->IsCrossingFree(), "a solved deal");
    Tap(A);
    Expect(game->menu->shown == SCREEN_SOLVED, "Well Done!");
    srand(seed);
    Tap(A); // New game, dealt from the same seed
    Expect(game->menu->shown == SCREEN_NONE && game->mode == MODE_PLAY, "a new game");
    Tap(A);
    Expect(game->menu->shown == SCREEN_SOLVED, "Well Done! again");
    Tap(DOWN);
    Tap(A); // Main Menu
    Expect(game->mode == MODE_MENU && !game->puzzle->active, "the main menu after solving");

    Tap(DOWN);
    Tap(DOWN);
    Tap(DOWN);
    Press(A); // Exit
    Expect(game->mode == MODE_QUIT, "Exit to end the game");
    driver::Close(game);
    puts("session: done");
    return 0;
}
