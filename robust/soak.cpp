// Soak: a million frames (or argv[1]) of random controls in a real Game,
// invariants checked after every frame. Every scene is visited once first,
// so that what each needs once is in the baseline, whatever the random
// controls reach when. Prints frames per second and the resident memory
// after a warm-up and at the end; exits 1 if the peak grew.
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "app/game.h"
#include "driver.h"
#include "tour.h"

namespace {

Uint32 state = 2463534242u;

// xorshift32: the game's generator stays the game's own.
Uint32 Next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double Seconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Random controls for one frame: mostly the buttons the game acts on, now
// and then any button, an axis, the wheel or a key, and a frame time that is usually a
// frame's worth and sometimes 0 or long.
void Controls(Game* game)
{
    Uint32 r = Next();
    if (r % 3 == 0) {
        static const int common[] = {BUTTON_UP, BUTTON_LEFT, BUTTON_DOWN, BUTTON_RIGHT,
                                     BUTTON_A,  BUTTON_A,    BUTTON_A,    BUTTON_START};
        int button = (r >> 8) % 5 == 0 ? (int)((r >> 12) % 20) : common[(r >> 16) % 8];
        kit::PushButton(button, (r >> 24) & 1);
    }
    if ((r >> 4) % 97 == 0)
        kit::PushAxis((r >> 10) % 3, (Sint16)(Next() & 0xFFFF));
    // Now and then a notch of the wheel somewhere on the screen: zoom.
    if ((r >> 6) % 53 == 0) {
        Uint8 wheel = (r >> 7) & 1 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
        int x = (int)((r >> 9) % 320), y = (int)((r >> 17) % 240);
        kit::Push(kit::MouseButtonEvent(wheel, true, x, y));
        kit::Push(kit::MouseButtonEvent(wheel, false, x, y));
    }
    if ((r >> 5) % 211 == 0) {
        SDLKey key = (SDLKey)(Next() % SDLK_LAST);
        bool down = Next() & 1;
        // Never fullscreen: SDL's dummy driver leaves the window at its
        // 1024x768 desktop afterwards, and every later frame is scaled to
        // that at eight times the cost. Never F1 alone: its list of the
        // controls waits for a key that this one thread cannot send while
        // it waits. The tour, the fuzz target and the tests in a real window
        // do both.
        if (key != SDLK_F11 && key != SDLK_F1)
            kit::PushKey(key, down);
    }
    Uint32 t = Next() % 100;
    game->frameTime = t < 90 ? 16 : t < 95 ? 0 : t < 99 ? Next() % 200 : Next() % 100000;
}

} // namespace

int main(int argc, char** argv)
{
    long frames = argc > 1 ? atol(argv[1]) : 1000000;
    const long warmUp = frames / 100;
    kit::GameRun* run = driver::Open();
    Game* game = run->game;
    run->Start(1);
    driver::VisitEveryScene(run);

    long restarts = 0;
    long startPeak = 0;
    double t0 = Seconds();
    double tWarm = t0;
    for (long i = 1; i <= frames; i++) {
        Controls(game);
        run->Step(game->frameTime);
        driver::CheckInvariants(game);
        if (game->mode == MODE_QUIT) {
            restarts++; // Exit was chosen: the run goes on with a fresh start
            run->Start(Next());
        }
        if (i == warmUp) {
            tWarm = Seconds();
            startPeak = driver::PeakRssKib();
            printf("start: %ld frames, %.0f fps, peak RSS %ld KiB, RSS %ld KiB\n", i,
                   i / (tWarm - t0), startPeak, driver::RssKib());
            fflush(stdout);
        }
    }
    double t1 = Seconds();
    long endPeak = driver::PeakRssKib();
    printf("end: %ld frames, %.0f fps, peak RSS %ld KiB, RSS %ld KiB, %ld restarts after Exit\n",
           frames, (frames - warmUp) / (t1 - tWarm), endPeak, driver::RssKib(), restarts);
    delete run;

    // A little slack for the allocator; a leak per frame would be far more.
    if (endPeak > startPeak + 1024) {
        printf("soak: peak memory grew by %ld KiB\n", endPeak - startPeak);
        return 1;
    }
    return 0;
}
