#include <SDL.h>

#include "app/game.h"
#include "platform/platform.h"

int main(int argc, char** argv)
{
    platform::ParseCommandLine(argc, argv);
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
