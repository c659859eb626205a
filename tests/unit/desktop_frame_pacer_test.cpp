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
    pacer.Start(us(16000), us(16000), start);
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
        Clock::time_point end = pacer.End(previous + us(f.work), false);
        EXPECT_EQ(std::chrono::duration_cast<us>(end - start).count(), f.end);
        previous = end;
    }
}

// Under vertical sync a frame shown has waited for the display already: the
// clock only stands by, a little faster. A frame not shown waited for
// nothing and is held to the whole period.
TEST(DesktopFramePacing, UnderVsyncOnlyFramesShownStandBy)
{
    const Clock::time_point start = Clock::now();
    FramePacer pacer;
    pacer.Start(us(16000), us(14400), start);
    const struct {
        const char* what;
        int work;
        bool synced;
        int end;
    } frames[] = {
        {"a frame shown, the display waited", 16500, true, 16500},
        {"a still frame not shown waits a whole period", 100, false, 32500},
        {"and so does the next", 200, false, 48500},
        {"a fast frame shown ends at the standby", 1000, true, 62900},
        {"a frame shown late ends when its work is done", 15000, true, 77900},
    };
    Clock::time_point previous = start;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        Clock::time_point end = pacer.End(previous + us(f.work), f.synced);
        EXPECT_EQ(std::chrono::duration_cast<us>(end - start).count(), f.end);
        previous = end;
    }
}

// A sync that the driver reports but does not keep lets frames shown come
// at the standby, faster than the display; seen over a sample of them, the
// whole period holds every frame. A sync that waits is left to pace.
TEST(DesktopFramePacing, ASyncThatDoesNotWaitGivesWayToThePeriod)
{
    for (int kept = 0; kept < 2; kept++) {
        SCOPED_TRACE(kept ? "a display that waits" : "a sync that does not");
        const Clock::time_point start = Clock::now();
        FramePacer pacer;
        pacer.Start(us(16000), us(14400), start);
        Clock::time_point previous = start;
        // The present returns at once, or at the display's next refresh.
        for (int frame = 0; frame < FramePacer::syncSample; frame++)
            previous = pacer.End(previous + us(kept ? 16000 : 500), true);
        Clock::time_point next = pacer.End(previous + us(kept ? 16000 : 500), true);
        EXPECT_EQ(std::chrono::duration_cast<us>(next - previous).count(), 16000);
        Clock::time_point fast = pacer.End(next + us(1000), true);
        EXPECT_EQ(std::chrono::duration_cast<us>(fast - next).count(), kept ? 14400 : 16000);
    }
}

} // namespace
