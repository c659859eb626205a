#include "platform/desktop/frame_pacer.h"

void FramePacer::Start(Clock::duration period, Clock::time_point start)
{
    this->period = period;
    frameEnd = start;
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now)
{
    Clock::time_point due = frameEnd + period;
    frameEnd = now < due ? due : now;
    return frameEnd;
}
