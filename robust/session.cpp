// A scripted session in a real Game, for memcheck: main menu, each size,
// moves, pause, reset, solve, new game, main menu, Exit. Every step checks
// that the game went where the script expects; exit status 1 if not.
#include <stdio.h>
#include <stdlib.h>

#include "app/game.h"
#include "driver.h"
#include "kit/seeds.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"

namespace {

kit::GameRun* run;
Game* game;

void Expect(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "session: expected %s\n", what);
        exit(1);
    }
}

// After every frame.
void Check()
{
    driver::CheckInvariants(game);
}

void Tap(int button)
{
    run->Press(button);
    Check();
    run->Release(button);
    Check();
}

// Holds A and the direction for frames frames: a move of the selected point.
void MoveHeld(int direction, int frames)
{
    run->Press(BUTTON_A);
    Check();
    run->Press(direction);
    Check();
    for (int i = 0; i < frames; i++) {
        run->Step();
        Check();
    }
    run->Release(direction);
    Check();
    run->Release(BUTTON_A);
    Check();
}

} // namespace

int main()
{
    run = driver::Open();
    game = run->game;
    run->Start(1);
    Expect(game->mode == MODE_MENU && game->menu->shown == SCREEN_MAIN, "the main menu");

    static const Uint32 sizes[3] = {6, 12, 24};
    for (int s = 0; s < 3; s++) {
        for (int i = 0; i < s; i++)
            Tap(BUTTON_DOWN);
        Tap(BUTTON_A);
        Expect(game->mode == MODE_PLAY && game->puzzle->pointCount == sizes[s], "a puzzle of the size");
        Tap(BUTTON_RIGHT);
        Tap(BUTTON_DOWN);
        Tap(BUTTON_LEFT);
        Tap(BUTTON_UP);
        MoveHeld(BUTTON_RIGHT, 20);
        MoveHeld(BUTTON_DOWN, 20);
        MoveHeld(BUTTON_LEFT, 10);
        Expect(game->menu->shown == SCREEN_NONE, "no screen while playing");

        // The aids and the pointer: crossings shown, the next point, a drag
        // of the bottom point, undone and redone.
        Tap(BUTTON_SELECT);
        Tap(BUTTON_R);
        run->PointerDown(159, 191);
        Check();
        for (int i = 1; i <= 5; i++) {
            run->PointerMove(159 - 8 * i, 191 - 10 * i);
            Check();
        }
        run->PointerUp(119, 141);
        Check();
        Tap(BUTTON_B);
        Tap(BUTTON_X);
        Tap(BUTTON_SELECT);

        Tap(BUTTON_START);
        Expect(game->menu->shown == SCREEN_PAUSE, "the pause screen");
        Tap(BUTTON_DOWN);
        Tap(BUTTON_A); // Reset
        Expect(game->menu->shown == SCREEN_NONE && game->mode == MODE_PLAY, "a reset puzzle");
        MoveHeld(BUTTON_UP, 5);
        Tap(BUTTON_START);
        Tap(BUTTON_DOWN);
        Tap(BUTTON_DOWN);
        Tap(BUTTON_A); // Main Menu
        Expect(game->mode == MODE_MENU && !game->puzzle->active, "back on the main menu");
    }

    // Solve: a deal that is already crossing-free is solved by letting go of A.
    unsigned seed = kit::FindSeed(game, 6, true);
    Expect(seed != 0, "a crossing-free deal of 6 points");
    game->random.Seed(seed);
    Tap(BUTTON_A); // 6 Points
    Expect(game->mode == MODE_PLAY && game->puzzle->IsCrossingFree(), "a solved deal");
    Tap(BUTTON_A);
    Expect(game->menu->shown == SCREEN_SOLVED, "Well Done!");
    game->random.Seed(seed);
    Tap(BUTTON_A); // New game, dealt from the same seed
    Expect(game->menu->shown == SCREEN_NONE && game->mode == MODE_PLAY, "a new game");
    Tap(BUTTON_A);
    Expect(game->menu->shown == SCREEN_SOLVED, "Well Done! again");
    Tap(BUTTON_DOWN);
    Tap(BUTTON_A); // Main Menu
    Expect(game->mode == MODE_MENU && !game->puzzle->active, "the main menu after solving");

    Tap(BUTTON_DOWN);
    Tap(BUTTON_DOWN);
    Tap(BUTTON_DOWN);
    run->Press(BUTTON_A); // Exit
    Check();
    Expect(game->mode == MODE_QUIT, "Exit to end the game");
    delete run;
    puts("session: done");
    return 0;
}
