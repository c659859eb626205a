// Runs one kind of frame under callgrind's client requests, so that
// callgrind-frames.py can count instructions and allocations per frame:
//   frame_profile <scene> [frames]
// Scenes: floor, main_menu, play, pause, solved and solved_info (the solved
// screen, the second with the info display's result), crossing_scrambled,
// crossing_untangled, crossing_solved (the points where Solve puts them) and
// the same at 128 points (crossing_scrambled128...), par and par128 (the
// deal's par and its plan); with the crossing display: play_moving,
// play_crossings, play_crossings_moving and the same with 128 points
// (play128...), count_all_pairs and count_all_pairs128 (every pair tested
// afresh), count_moving128 (the display's own update for one moving point);
// zoomed in to the deepest level around the selected point: play128_zoomed,
// play128_zoomed_moving, play128_zoomed_crossings.
// Outside valgrind the requests do nothing and it just runs the frames.
#include <valgrind/callgrind.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "puzzle/par.h"
#include "puzzle/puzzle.h"
#include "scenes.h"

// The par of the deal in play and where its points go, as a deal would
// work it out once.
static void ParOfDeal(Game* game)
{
    static float x[ParPlan::maxPoints], y[ParPlan::maxPoints];
    static ParPlan plan;
    Puzzle* puzzle = game->puzzle;
    int n = puzzle->nodes->Count();
    for (int i = 0; i < n; i++) {
        x[i] = puzzle->nodes->Get(i)->x;
        y[i] = puzzle->nodes->Get(i)->y;
    }
    ComputePar(x, y, puzzle->deal.outline, n, &plan);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s scene [frames]\n", argv[0]);
        return 2;
    }
    const char* scene = argv[1];
    int frames = argc > 2 ? atoi(argv[2]) : 20;
    Game* game = StartGame();

    void (*body)(Game*) = GameFrame;
    if (!strcmp(scene, "floor")) {
        body = FloorFrame;
    } else if (!strcmp(scene, "main_menu")) {
        ShowMainMenu(game);
    } else if (!strcmp(scene, "play")) {
        StartPuzzle(game, 24);
    } else if (!strcmp(scene, "pause")) {
        ShowPause(game, 24);
    } else if (!strncmp(scene, "solved", 6)) {
        if (strstr(scene, "info"))
            ShowCrossings(game);
        ShowSolvedScreen(game, 24);
    } else if (!strncmp(scene, "crossing_scrambled", 18)) {
        StartPuzzle(game, strstr(scene, "128") ? 128 : 24);
        body = [](Game* g) { g->puzzle->IsCrossingFree(); };
    } else if (!strncmp(scene, "crossing_untangled", 18)) {
        UntanglePuzzle(game, strstr(scene, "128") ? 128 : 24);
        body = [](Game* g) { g->puzzle->IsCrossingFree(); };
    } else if (!strncmp(scene, "crossing_solved", 15)) {
        SolvePuzzle(game, strstr(scene, "128") ? 128 : 24);
        body = [](Game* g) { g->puzzle->IsCrossingFree(); };
    } else if (!strncmp(scene, "par", 3)) {
        StartPuzzle(game, strstr(scene, "128") ? 128 : 24);
        body = ParOfDeal;
    } else if (!strncmp(scene, "play", 4) || !strncmp(scene, "count_", 6)) {
        // play[128][_crossings][_moving], count_all_pairs[128], count_moving128
        unsigned points = strstr(scene, "128") ? 128 : 24;
        StartPuzzle(game, points);
        if (strstr(scene, "crossings") || !strncmp(scene, "count_", 6))
            ShowCrossings(game);
        if (strstr(scene, "zoomed"))
            ZoomIn(game);
        if (!strncmp(scene, "count_all_pairs", 15))
            body = CountAllPairs;
        else if (!strncmp(scene, "count_moving", 12))
            body = [](Game* g) {
                static int frame = 0;
                g->puzzle->selected->x += (frame++ & 1) ? -0.004f : 0.004f;
                g->puzzle->crossings.Update(g->puzzle->nodes);
            };
        else if (strstr(scene, "moving"))
            body = MovingFrame;
    } else {
        fprintf(stderr, "unknown scene %s\n", scene);
        return 2;
    }

    // Warm-up frames stay out of the count: first-use costs are not per frame.
    for (int i = 0; i < 3; i++)
        body(game);
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < frames; i++)
        body(game);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(scene);

    StopGame(game);
    return 0;
}
