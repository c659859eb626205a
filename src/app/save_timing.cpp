#include "app/save_timing.h"

void SaveTiming::Wait()
{
    if (!waiting)
        waited = 0;
    waiting = true;
}

bool SaveTiming::Due(Uint32 frameTime)
{
    if (!waiting)
        return false;
    // Counted up to patience, never past it: a frame of 49 days does not wrap.
    waited = frameTime > patience - waited ? (Uint32)patience : waited + frameTime;
    return waited >= patience;
}
