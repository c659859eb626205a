// zarnel_bench_slow_disk [flush ms] [seconds]: a scripted game on a disk
// whose every flush takes its time (injected through the file seam), with
// the frame loop run on the real clock and paced at 60 Hz as a display
// would: the turns of the loop that end late, and the writes a minute.
// A turn is late when it ends more than 1.5 frame times after the one
// before it; a frame that shows nothing new still counts as a turn.
//
// The script: a 24-point deal, then every 500 ms another point selected
// (R) and, 100 ms on, a move of 250 ms (A held with a direction).
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "app/progress.h"
#include "kit/events.h"
#include "kit/faulty_files.h"
#include "kit/game_run.h"

namespace {

typedef std::chrono::steady_clock Clock;

Uint32 Milliseconds()
{
    static const Clock::time_point start = Clock::now();
    return (Uint32)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

struct Figures {
    int turns, late;
    double worstMs;
    int writes;
    double seconds;
};

Figures Play(Uint32 flushMs, double seconds)
{
    kit::FaultyFiles files;
    files.flushMs = flushMs;
    kit::GameRun run;
    run.game->files = &files;
    run.game->clock = Milliseconds;
    run.Start(1);
    Game* game = run.game;

    const auto frame = std::chrono::microseconds(16667);
    Figures f = {0, 0, 0, 0, 0};
    Clock::time_point start = Clock::now(), deadline = start, previous = start;
    int scripted = 0; // the script's steps done, one every 50 ms
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        int due = (int)(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() / 50);
        for (; scripted < due; scripted++) {
            int step = scripted;
            if (step == 0) {
                kit::PushButton(BUTTON_DOWN, true);
            } else if (step == 1) {
                kit::PushButton(BUTTON_DOWN, false);
            } else if (step == 2) {
                kit::PushButton(BUTTON_DOWN, true);
            } else if (step == 3) {
                kit::PushButton(BUTTON_DOWN, false);
            } else if (step == 4) {
                kit::PushButton(BUTTON_A, true);
            } else if (step == 5) {
                kit::PushButton(BUTTON_A, false);
            } else if (step >= 10) {
                // A cycle of ten steps: select, then a move.
                int direction = (step / 10) % 2 ? BUTTON_RIGHT : BUTTON_LEFT;
                switch (step % 10) {
                case 0: kit::PushButton(BUTTON_R, true); break;
                case 1: kit::PushButton(BUTTON_R, false); break;
                case 2: kit::PushButton(BUTTON_A, true); break;
                case 3: kit::PushButton(direction, true); break;
                case 8: kit::PushButton(direction, false); break;
                case 9: kit::PushButton(BUTTON_A, false); break;
                default: break;
                }
            }
        }
        game->Frame();
        // Paced as the desktop paces a window without vertical sync.
        deadline += frame;
        Clock::time_point now = Clock::now();
        if (deadline > now)
            std::this_thread::sleep_until(deadline);
        else
            deadline = now;
        now = Clock::now();
        double gap = std::chrono::duration<double, std::milli>(now - previous).count();
        f.turns++;
        if (gap > 1.5 * 16.667)
            f.late++;
        if (gap > f.worstMs)
            f.worstMs = gap;
        previous = now;
    }
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    game->progress->Settle(10000);
    f.writes = files.writes;
    run.Stop();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    Uint32 flushMs = argc > 1 ? (Uint32)atoi(argv[1]) : 100;
    double seconds = argc > 2 ? atof(argv[2]) : 14;
    printf("%-12s %8s %6s %10s %8s %12s\n", "flush", "turns", "late", "worst ms", "writes", "writes/min");
    // The instant disk first, then the slow one, in one run.
    Uint32 flushes[2] = {0, flushMs};
    for (int i = 0; i < 2; i++) {
        Figures f = Play(flushes[i], seconds);
        char name[32];
        snprintf(name, sizeof name, "%u ms", flushes[i]);
        printf("%-12s %8d %6d %10.1f %8d %12.1f\n", name, f.turns, f.late, f.worstMs, f.writes,
               f.writes * 60.0 / f.seconds);
    }
    return 0;
}
