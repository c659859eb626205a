#include <SDL.h>

#include "app/chosen_replay.h"
#include "app/game.h"
#include "platform/platform.h"
#include "store/replay.h"

int main(int argc, char** argv)
{
    platform::ParseCommandLine(argc, argv);
    // A replay that cannot be watched ends the desktop's game here, before
    // any window opens; the game reads it again once it starts.
    Replay chosen;
    ReadChosenReplay(&chosen);
    platform::BeforeInit();
    // Not examined: a subsystem that fails shows up when the game uses it.
    SDL_Init(SDL_INIT_EVERYTHING);
    platform::AfterInit();

    Game* game = new Game();
    platform::RunGame(game);
    delete game;

    SDL_Quit();
    platform::HandBack();
    return 0;
}
