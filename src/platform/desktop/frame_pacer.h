#pragma once

#include <chrono>

// Frames held to a period by the clock, where no vertical sync does it: a
// fast frame waits out the rest of its period, a late one starts the next at
// once rather than hurrying to catch up.
class FramePacer {
public:
    typedef std::chrono::steady_clock Clock;

    // Frames last framePeriod; those whose present already waited for the
    // display's vertical sync only standbyPeriod (at most framePeriod). The
    // first frame ends a period after start.
    void Start(Clock::duration framePeriod, Clock::duration standbyPeriod, Clock::time_point start);

    // For a frame whose work was done at now, shown under vertical sync
    // (synced) or not: when it is to end (now itself for a late frame). The
    // next frame's time runs from there.
    Clock::time_point End(Clock::time_point now, bool synced);

    // Frames shown in a row that tell whether the sync waits at all.
    enum { syncSample = 60 };

private:
    Clock::duration period;
    Clock::duration standby;
    Clock::time_point frameEnd; // when the last frame ended
    // A vertical sync that the driver reports but does not keep (a virtual
    // machine's software GL) lets frames shown come at the standby, faster
    // than the display: seen over syncSample of them, the whole period
    // holds every frame from then on.
    bool syncKept;
    int synced;                 // frames shown in a row, up to syncSample
    Clock::duration syncedTime; // their time
};
