#pragma once

#include <SDL.h>

namespace platform {

// A second thread for work that must not hold up a frame (the disk's), with
// the lock and the condition that hand it its work. Where the machine has
// no threads (the browser) Start is false, and the caller does the work
// itself; the lock and the condition then do nothing.
class Thread {
public:
    Thread();
    // Joins the thread, which must be ending.
    ~Thread();

    // Runs work(arg) on the thread; false where there are no threads.
    bool Start(int (*work)(void*), void* arg);
    bool Started() const { return thread != 0; }
    // Waits for the thread to end.
    void Join();

    // Holding the lock: Lock and Unlock in pairs, or a Locked for a scope.
    void Lock();
    void Unlock();
    // With the lock held: let go of it until Wake, or ms milliseconds.
    void Wait();
    void Wait(Uint32 ms);
    // Every thread waiting goes on.
    void Wake();

private:
    Thread(const Thread&);
    Thread& operator=(const Thread&);

    SDL_Thread* thread;
    SDL_mutex* mutex;
    SDL_cond* changed;
};

// Holds a thread's lock from its construction to the end of its scope.
class Locked {
public:
    explicit Locked(Thread& thread) : held(thread) { held.Lock(); }
    ~Locked() { held.Unlock(); }

private:
    Locked(const Locked&);
    Locked& operator=(const Locked&);

    Thread& held;
};

} // namespace platform
