// The desktop's frame pacing where no vertical sync paces the frames, on a
// clock the test moves.
#include <gtest/gtest.h>

#include "platform/desktop/frame_pacer.h"

namespace {

typedef FramePacer::Clock Clock;
typedef std::chrono::microseconds us;

TEST(DesktopFramePacing, FastFramesKeepThePeriodAndALateOneIsNotMadeUpFor)
{
    const Clock::time_point start = Clock::now();
    FramePacer pacer;
    pacer.Start(us(16000), start);
    // Each frame's work, timed from the end of the frame before, and when the
    // frame must end, timed from the start.
    const struct {
        const char* what;
        int work;
        int end;
    } frames[] = {
        {"a fast frame waits out its period", 5000, 16000},
        {"fast frames do not drift", 15999, 32000},
        {"an idle frame waits a whole period", 0, 48000},
        {"a frame of exactly the period ends at once", 16000, 64000},
        {"a late frame ends when its work is done", 40000, 104000},
        {"the next frame gets a whole period, not the rest of the old beat", 3000, 120000},
        {"and so the beat goes on from the late frame", 1000, 136000},
        {"a frame late by a little", 16001, 152001},
        {"a fast one after it", 10, 168001},
    };
    Clock::time_point previous = start;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        Clock::time_point end = pacer.End(previous + us(f.work));
        EXPECT_EQ(std::chrono::duration_cast<us>(end - start).count(), f.end);
        previous = end;
    }
}

} // namespace
