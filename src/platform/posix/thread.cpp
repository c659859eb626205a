// Machines with threads: the console's Linux and the desktop, through SDL.
#include "platform/thread.h"

namespace platform {

Thread::Thread() : thread(0), mutex(0), changed(0)
{
}

Thread::~Thread()
{
    Join();
    if (changed)
        SDL_DestroyCond(changed);
    if (mutex)
        SDL_DestroyMutex(mutex);
}

bool Thread::Start(int (*work)(void*), void* arg)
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

void Thread::Join()
{
    if (thread)
        SDL_WaitThread(thread, 0);
    thread = 0;
}

// Made before the thread starts, so that both threads see them; harmless
// without one.
void Thread::Lock()
{
    if (mutex)
        SDL_mutexP(mutex);
}

void Thread::Unlock()
{
    if (mutex)
        SDL_mutexV(mutex);
}

void Thread::Wait()
{
    if (changed)
        SDL_CondWait(changed, mutex);
}

void Thread::Wait(Uint32 ms)
{
    if (changed)
        SDL_CondWaitTimeout(changed, mutex, ms);
}

void Thread::Wake()
{
    if (changed)
        SDL_CondBroadcast(changed);
}

} // namespace platform
