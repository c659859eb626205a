// A scripted session in a real Game, for memcheck: every scene once (main
// menu, each size, moves, the aids, pause, reset, solve, new game,
// fullscreen), then Exit. Exit status 1 where the game goes elsewhere than
// the script expects.
#include <stdio.h>

#include "app/game.h"
#include "driver.h"
#include "tour.h"

int main()
{
    kit::GameRun* run = driver::Open();
    Game* game = run->game;
    run->Start(1);
    driver::VisitEveryScene(run);
    driver::VisitFullscreen(run);

    driver::Tap(run, BUTTON_DOWN);
    driver::Tap(run, BUTTON_DOWN);
    driver::Tap(run, BUTTON_DOWN);
    run->Press(BUTTON_A); // Exit
    driver::CheckInvariants(game);
    driver::Expect(game->mode == MODE_QUIT, "Exit to end the game");
    delete run;
    puts("session: done");
    return 0;
}
