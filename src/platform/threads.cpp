// Machines with threads: the console's Linux and the desktop.
#include "platform/platform.h"

namespace platform {

SDL_Thread* StartThread(int (*work)(void*), void* arg)
{
    return SDL_CreateThread(work, arg);
}

} // namespace platform
