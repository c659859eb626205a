/*
 * Backs the global operator new and delete with malloc and free, keeping an atomic total of calls
 * and a count of blocks outstanding.
 */
#include "kit/allocation_count.h"

#include <stdlib.h>

#include <atomic>
#include <new>

namespace {

// The saves' writer thread allocates too.
std::atomic<unsigned long> newCalls(0);
std::atomic<long> live(0);

} // namespace

void* operator new(size_t size)
{
    // malloc(0) may return null, which the next test would take for a failure, so a zero size asks
    // for one byte.
    void* p = malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    newCalls++;
    live++;
    return p;
}

void operator delete(void* p) noexcept
{
    if (p)
        live--;
    free(p);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

namespace kit {

unsigned long NewCalls()
{
    return newCalls;
}

long LiveAllocations()
{
    return live;
}

} // namespace kit
