#include "tour.h"

#include <stdio.h>
#include <stdlib.h>

#include "app/game.h"
#include "driver.h"
#include "kit/seeds.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/view.h"

namespace driver {

void Expect(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "expected %s\n", what);
        exit(1);
    }
}

void Tap(kit::GameRun* run, int button)
{
    run->Press(button);
    CheckInvariants(run->game);
    run->Release(button);
    CheckInvariants(run->game);
}

// Holds A and the direction for frames frames: a move of the selected point.
static void MoveHeld(kit::GameRun* run, int direction, int frames)
{
    run->Press(BUTTON_A);
    CheckInvariants(run->game);
    run->Press(direction);
    CheckInvariants(run->game);
    for (int i = 0; i < frames; i++) {
        run->Step();
        CheckInvariants(run->game);
    }
    run->Release(direction);
    CheckInvariants(run->game);
    run->Release(BUTTON_A);
    CheckInvariants(run->game);
}

// The desktop's fullscreen key, pressed and released.
static void ToggleFullscreen(kit::GameRun* run)
{
    kit::PushKey(SDLK_F11, true);
    run->Step();
    CheckInvariants(run->game);
    kit::PushKey(SDLK_F11, false);
    run->Step();
    CheckInvariants(run->game);
}

void VisitEveryScene(kit::GameRun* run)
{
    Game* game = run->game;
    Expect(game->mode == MODE_MENU && game->menu->shown == SCREEN_MAIN, "the main menu");

    static const Uint32 sizes[3] = {6, 12, 24};
    for (int s = 0; s < 3; s++) {
        for (int i = 0; i < s; i++)
            Tap(run, BUTTON_DOWN);
        Tap(run, BUTTON_A);
        Expect(game->mode == MODE_PLAY && game->puzzle->pointCount == sizes[s], "a puzzle of the size");
        Tap(run, BUTTON_RIGHT);
        Tap(run, BUTTON_DOWN);
        Tap(run, BUTTON_LEFT);
        Tap(run, BUTTON_UP);
        MoveHeld(run, BUTTON_RIGHT, 20);
        MoveHeld(run, BUTTON_DOWN, 20);
        MoveHeld(run, BUTTON_LEFT, 10);
        Expect(game->menu->shown == SCREEN_NONE, "no screen while playing");

        // The aids and the pointer: crossings shown, the next point, a drag
        // of the bottom point, undone and redone.
        Tap(run, BUTTON_SELECT);
        Tap(run, BUTTON_R);
        run->PointerDown(159, 191);
        CheckInvariants(game);
        for (int i = 1; i <= 5; i++) {
            run->PointerMove(159 - 8 * i, 191 - 10 * i);
            CheckInvariants(game);
        }
        run->PointerUp(119, 141);
        CheckInvariants(game);
        Tap(run, BUTTON_B);
        Tap(run, BUTTON_X);

        // Zoom: the wheel around the bottom point, a drag (of empty space,
        // or of a point there), Y with up, a key move that takes the view
        // along. Solve below zooms back out.
        for (int i = 0; i < 3; i++) {
            run->PointerDown(159, 191, 16, SDL_BUTTON_WHEELUP);
            CheckInvariants(game);
            run->PointerUp(159, 191, 16, SDL_BUTTON_WHEELUP);
            CheckInvariants(game);
        }
        run->PointerDown(20, 20);
        CheckInvariants(game);
        run->PointerMove(120, 80);
        CheckInvariants(game);
        run->PointerUp(120, 80);
        CheckInvariants(game);
        run->Press(BUTTON_Y);
        Tap(run, BUTTON_UP);
        run->Release(BUTTON_Y);
        MoveHeld(run, BUTTON_LEFT, 40);
        Expect(game->view->zoomLevel == 4, "zoomed in");

        // Solve with L and R together: the glide, "Well Done!", and B there
        // taking the solve back.
        kit::PushButton(BUTTON_L, true);
        kit::PushButton(BUTTON_R, true);
        run->Step();
        for (int i = 0; i < 100 && game->puzzle->gliding; i++) {
            run->Step();
            CheckInvariants(game);
        }
        Expect(game->menu->shown == SCREEN_SOLVED, "solved with help");
        Tap(run, BUTTON_B);
        Expect(game->menu->shown == SCREEN_NONE, "the solve taken back");
        run->Release(BUTTON_R);
        run->Release(BUTTON_L);
        Tap(run, BUTTON_SELECT);

        // F1's list of the controls, closed by a key in the same poll: the
        // list waits for a key, which this one thread could not send later.
        kit::PushKey(SDLK_F1, true);
        kit::PushKey(SDLK_F1, false);
        kit::PushKey(SDLK_TAB, true);
        kit::PushKey(SDLK_TAB, false);
        run->Step();
        CheckInvariants(game);
        run->Step();

        // A crash and a start over the saved game, on the pause screen.
        run->Restart(5);
        Expect(game->mode == MODE_PLAY && game->menu->shown == SCREEN_PAUSE, "the game given back");
        Tap(run, BUTTON_A); // Resume Game

        Tap(run, BUTTON_START);
        Expect(game->menu->shown == SCREEN_PAUSE, "the pause screen");
        Tap(run, BUTTON_DOWN);
        Tap(run, BUTTON_A); // Reset
        Expect(game->menu->shown == SCREEN_NONE && game->mode == MODE_PLAY, "a reset puzzle");
        MoveHeld(run, BUTTON_UP, 5);
        Tap(run, BUTTON_START);
        Tap(run, BUTTON_DOWN);
        Tap(run, BUTTON_DOWN);
        Tap(run, BUTTON_A); // Main Menu
        Expect(game->mode == MODE_MENU && !game->puzzle->active, "back on the main menu");
    }

    // Solve: a deal that is already crossing-free is solved by letting go of A.
    unsigned seed = kit::FindSeed(game, 6, true);
    Expect(seed != 0, "a crossing-free deal of 6 points");
    game->random.Seed(seed);
    Tap(run, BUTTON_A); // 6 Points
    Expect(game->mode == MODE_PLAY && game->puzzle->IsCrossingFree(), "a solved deal");
    Tap(run, BUTTON_A);
    Expect(game->menu->shown == SCREEN_SOLVED, "Well Done!");
    game->random.Seed(seed);
    Tap(run, BUTTON_A); // New game, dealt from the same seed
    Expect(game->menu->shown == SCREEN_NONE && game->mode == MODE_PLAY, "a new game");
    Tap(run, BUTTON_A);
    Expect(game->menu->shown == SCREEN_SOLVED, "Well Done! again");
    Tap(run, BUTTON_DOWN);
    Tap(run, BUTTON_A); // Main Menu
    Expect(game->mode == MODE_MENU && !game->puzzle->active, "the main menu after solving");
}

void VisitFullscreen(kit::GameRun* run)
{
    Game* game = run->game;
    ToggleFullscreen(run);
    Tap(run, BUTTON_DOWN);
    ToggleFullscreen(run);
    Tap(run, BUTTON_UP);
    Expect(game->mode == MODE_MENU && game->menu->selected == &game->menu->buttons[0],
           "the main menu through fullscreen and back");
}

} // namespace driver
