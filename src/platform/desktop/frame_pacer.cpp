#include "platform/desktop/frame_pacer.h"

void FramePacer::Start(Clock::duration period, Clock::duration standby, Clock::time_point start)
{
    this->period = period;
    this->standby = standby;
    frameEnd = start;
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now, bool synced)
{
    Clock::time_point due = frameEnd + (synced ? standby : period);
    frameEnd = now < due ? due : now;
    return frameEnd;
}
