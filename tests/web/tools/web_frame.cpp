// The desktop's frames that the browser page is compared with, as BMP. Every
// frame takes 0 ms, so the cursor never turns.
//
//   zarnel_web_frame 24-points SEED OUT.bmp
//       the 24-point deal of that seed (a second, or --seed), chosen from the
//       main menu with down, down, A.
//   zarnel_web_frame 24-points-paused SEED OUT.bmp
//       the same, then START: the pause screen over the puzzle.
//   zarnel_web_frame solved SEED OUT.bmp
//       "6 Points" with A, then A pressed and let go: the solved screen, for
//       a seed whose 6-point deal is already untangled.
//   zarnel_web_frame solved-seed [POINTS]
//       prints the first such seed (of a 6-point deal, or of POINTS).
//   zarnel_web_frame replay-code SEED
//       the 12-point deal of that seed solved with the buttons (R to each
//       point in the outline's order, A with the directions): prints its
//       replay code.
//   zarnel_web_frame watched CODE OUT.bmp [FRAMES]
//       the replay of the code watched to its end, a still picture; or
//       FRAMES frames into it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/chosen_replay.h"
#include "kit/button_solve.h"
#include "kit/seeds.h"
#include "store/replay.h"
#include "support/console_events.h"
#include "support/game_harness.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: zarnel_web_frame 24-points|24-points-paused|solved SEED OUT.bmp\n"
                         "       zarnel_web_frame solved-seed [POINTS]\n"
                         "       zarnel_web_frame replay-code SEED\n"
                         "       zarnel_web_frame watched CODE OUT.bmp [FRAMES]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "solved-seed") == 0) {
        GameHarness h(1);
        unsigned points = argc == 3 ? (unsigned)std::strtoul(argv[2], 0, 10) : 6;
        std::printf("%u\n", kit::FindSeed(h.game, points, true));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "replay-code") == 0) {
        GameHarness h((unsigned)std::strtoul(argv[2], 0, 10));
        h.Tap(BUTTON_DOWN, 0);
        h.Tap(BUTTON_A, 0);
        std::string code;
        if (!kit::SolveWithButtons(h.run) || !h.game->puzzle->ReplayCode(&code)) {
            std::fprintf(stderr, "zarnel_web_frame: the buttons did not solve the deal of seed %s\n", argv[2]);
            return 1;
        }
        std::printf("%s\n", code.c_str());
        return 0;
    }
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "watched") == 0) {
        GameHarness h(1);
        Replay replay;
        std::string why;
        if (!DecodeReplay(argv[2], &replay, &why)) {
            std::fprintf(stderr, "zarnel_web_frame: %s\n", why.c_str());
            return 1;
        }
        // As the page starts it, from the main menu; each frame takes 0 ms.
        h.game->puzzle->Watch(replay, false, SCREEN_MAIN);
        long frames = argc == 5 ? std::strtol(argv[4], 0, 10) : 100000;
        for (long i = 0; i < frames && !h.game->puzzle->still; i++)
            h.Step(0);
        return SDL_SaveBMP(h.game->screen, argv[3]) == 0 ? 0 : 1;
    }
    if (argc != 4)
        return Usage();
    std::string scene = argv[1];
    unsigned seed = (unsigned)std::strtoul(argv[2], 0, 10);
    GameHarness h(seed);
    if (scene == "24-points" || scene == "24-points-paused") {
        h.Tap(BUTTON_DOWN, 0);
        h.Tap(BUTTON_DOWN, 0);
        h.Tap(BUTTON_A, 0);
        if (scene == "24-points-paused")
            h.Tap(BUTTON_START, 0);
    } else if (scene == "solved") {
        h.Tap(BUTTON_A, 0);
        h.Tap(BUTTON_A, 0);
        if (h.game->menu->shown != SCREEN_SOLVED) {
            std::fprintf(stderr, "zarnel_web_frame: the 6-point deal of seed %u is not untangled\n", seed);
            return 1;
        }
    } else {
        return Usage();
    }
    h.Step(0);
    if (SDL_SaveBMP(h.game->screen, argv[3]) != 0) {
        std::fprintf(stderr, "zarnel_web_frame: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
