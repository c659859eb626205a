/*
 * Each frame's end is reckoned from the previous one's, and runs of synced frames are timed to
 * decide which of the two periods applies.
 */
#include "platform/desktop/frame_pacer.h"

void FramePacer::Start(Clock::duration framePeriod, Clock::duration standbyPeriod, Clock::time_point start)
{
    period = framePeriod;
    standby = standbyPeriod;
    frameEnd = start;
    syncKept = true;
    synced = 0;
    syncedTime = Clock::duration::zero();
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now, bool shownSynced)
{
    bool waits = shownSynced && syncKept;
    Clock::time_point due = frameEnd + (waits ? standby : period);
    Clock::time_point end = now < due ? due : now;
    if (waits) {
        synced++;
        syncedTime += end - frameEnd;
        // A display that waits holds frames shown to its own period.
        if (synced == syncSample) {
            // At least 95% of the nominal time: with a 20 ms period, 60 frames must take 1140 ms.
            // Once false, this stays false until Start.
            syncKept = syncedTime * 20 >= period * syncSample * 19;
            synced = 0;
            syncedTime = Clock::duration::zero();
        }
    } else {
        synced = 0;
        syncedTime = Clock::duration::zero();
    }
    frameEnd = end;
    return frameEnd;
}
