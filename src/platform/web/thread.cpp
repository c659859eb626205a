// The browser without -pthread has no threads: the page's storage is
// written in the frame, where it costs microseconds.
#include "platform/thread.h"

namespace platform {

Thread::Thread() : thread(0), mutex(0), changed(0)
{
}

Thread::~Thread()
{
}

bool Thread::Start(int (*)(void*), void*)
{
    return false;
}

void Thread::Join()
{
}

void Thread::Lock()
{
}

void Thread::Unlock()
{
}

void Thread::Wait()
{
}

void Thread::Wait(Uint32)
{
}

void Thread::Wake()
{
}

} // namespace platform
