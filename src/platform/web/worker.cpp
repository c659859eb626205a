// The browser without -pthread has no threads: the page's storage is
// written in the frame, where it costs microseconds.
#include "platform/worker.h"

namespace platform {

Worker::Worker() : thread(0), mutex(0), changed(0)
{
}

Worker::~Worker()
{
}

bool Worker::Start(int (*)(void*), void*)
{
    return false;
}

void Worker::Join()
{
}

void Worker::Lock()
{
}

void Worker::Unlock()
{
}

void Worker::Wait()
{
}

void Worker::Wait(Uint32)
{
}

void Worker::Wake()
{
}

} // namespace platform
