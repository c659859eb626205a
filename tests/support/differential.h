#pragma once

#include <stdlib.h>

// How many of a differential test's full inputs to run: all of them, or the
// percentage that ZARNEL_DIFFERENTIAL_SHARE names (1..100), for the builds
// that run tests many times slower (sanitizers, emulation). At least one.
inline long DifferentialRuns(long full)
{
    const char* text = getenv("ZARNEL_DIFFERENTIAL_SHARE");
    long share = text ? atol(text) : 100;
    if (share < 1 || share > 100)
        share = 100;
    long runs = full * share / 100;
    return runs > 0 ? runs : 1;
}
