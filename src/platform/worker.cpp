// Machines with threads: the console's Linux and the desktop, through SDL.
#include "platform/worker.h"

namespace platform {

Worker::Worker() : thread(0), mutex(0), changed(0)
{
}

Worker::~Worker()
{
    Join();
    if (changed)
        SDL_DestroyCond(changed);
    if (mutex)
        SDL_DestroyMutex(mutex);
}

bool Worker::Start(int (*work)(void*), void* arg)
{
    if (thread)
        return true;
    if (!mutex)
        mutex = SDL_CreateMutex();
    if (!changed)
        changed = SDL_CreateCond();
    if (mutex && changed)
        thread = SDL_CreateThread(work, arg);
    return thread != 0;
}

void Worker::Join()
{
    if (thread)
        SDL_WaitThread(thread, 0);
    thread = 0;
}

// Made before the thread starts, so that both threads see them; harmless
// without one.
void Worker::Lock()
{
    if (mutex)
        SDL_mutexP(mutex);
}

void Worker::Unlock()
{
    if (mutex)
        SDL_mutexV(mutex);
}

void Worker::Wait()
{
    if (changed)
        SDL_CondWait(changed, mutex);
}

void Worker::Wait(Uint32 ms)
{
    if (changed)
        SDL_CondWaitTimeout(changed, mutex, ms);
}

void Worker::Wake()
{
    if (changed)
        SDL_CondBroadcast(changed);
}

} // namespace platform
