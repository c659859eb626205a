// The desktop's frames that the browser page is compared with, as BMP:
//
//   zarnel_web_frame 24-points SECOND OUT.bmp
//       the 24-point deal of that second (the generator seeded with it), chosen
//       from the main menu with down, down, A, every frame taking 0 ms.
//   zarnel_web_frame 24-points-paused SECOND OUT.bmp
//       the same, then START: the pause screen over the puzzle.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/console_events.h"
#include "support/game_harness.h"

int main(int argc, char** argv)
{
    bool paused = argc == 4 && std::strcmp(argv[1], "24-points-paused") == 0;
    if (argc != 4 || (!paused && std::strcmp(argv[1], "24-points") != 0)) {
        std::fprintf(stderr, "usage: zarnel_web_frame 24-points|24-points-paused SECOND OUT.bmp\n");
        return 2;
    }
    unsigned second = (unsigned)std::strtoul(argv[2], 0, 10);
    GameHarness h(second);
    h.Tap(BUTTON_DOWN, 0);
    h.Tap(BUTTON_DOWN, 0);
    h.Tap(BUTTON_A, 0);
    if (paused)
        h.Tap(BUTTON_START, 0);
    h.Step(0);
    if (SDL_SaveBMP(h.game->screen, argv[3]) != 0) {
        std::fprintf(stderr, "zarnel_web_frame: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
