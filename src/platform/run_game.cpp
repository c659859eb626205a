/*
 * Enters the given game directly, returning when its Run does.
 */
#include "app/game.h"
#include "platform/platform.h"

namespace platform {

void RunGame(Game* game)
{
    game->Run();
}

} // namespace platform
