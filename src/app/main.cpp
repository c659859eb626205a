#include <SDL.h>
#include <unistd.h>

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
    game->Run();
    delete game;

    SDL_Quit();
    // Hand the console back to its launcher; where there is none, just end.
    (void)!chdir("/usr/gp2x");
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", (char*)NULL);
    return 0;
}
