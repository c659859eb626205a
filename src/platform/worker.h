#pragma once

#include <SDL.h>

namespace platform {

// A second thread for work that must not hold up a frame (the disk's), with
// the lock and the condition that hand it its work. Where the machine has
// no threads (the browser) Start is false, and the caller does the work
// itself; the lock and the condition then do nothing.
class Worker {
public:
    Worker();
    // Joins the thread, which must be ending.
    ~Worker();

    // Runs work(arg) on the thread; false where there are no threads.
    bool Start(int (*work)(void*), void* arg);
    bool Started() const { return thread != 0; }
    // Waits for the thread to end.
    void Join();

    void Lock();
    void Unlock();
    // With the lock held: let go of it until Wake, or ms milliseconds.
    void Wait();
    void Wait(Uint32 ms);
    // Every thread waiting goes on.
    void Wake();

private:
    Worker(const Worker&);
    Worker& operator=(const Worker&);

    SDL_Thread* thread;
    SDL_mutex* mutex;
    SDL_cond* changed;
};

} // namespace platform
