// zarnel_bench_replay_codes [deals]: the length of replay codes
// (store/replay.h) of real deals of 6, 12, 24 and 128 points, seeds 1 to
// deals (1000 unless given), each solved by its par plan (puzzle/par.h)
// two ways:
//   par   each point of the plan moved straight to its place, as a pointer
//         drag or a solver would leave it;
//   keys  each point of the plan walked toward its place by the d-pad, a
//         step of frameTime * 0.0007 at 16 ms a frame on each axis still a
//         step or more away (both at once: diagonally), ending within a
//         step of the place: positions as the keys make them.
// Every code is decoded again and checked against its replay. Printed: the
// fixed part (a code of no moves), the characters a move beyond it on
// average (and with the fixed part shared out), the mean and longest code,
// the share of coordinates whose exponent is written whole (below 2^-11:
// near the axes), and each size's first code.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "app/game.h"
#include "kit/game_run.h"
#include "puzzle/par.h"
#include "puzzle/puzzle.h"
#include "store/replay.h"

namespace {

enum Way { PAR, KEYS };

// The d-pad's walk of one coordinate toward target, as Puzzle::MoveSelected
// adds and subtracts its step.
float Walk(float from, float target, float step)
{
    float at = from;
    while (target - at >= step)
        at = step + at;
    while (at - target >= step)
        at = at - step;
    return at;
}

Replay Solve(Puzzle* puzzle, Uint32 n, unsigned seed, Way way)
{
    float x[128], y[128];
    for (Uint32 i = 0; i < n; i++) {
        x[i] = puzzle->nodes->Get((int)i)->x;
        y[i] = puzzle->nodes->Get((int)i)->y;
    }
    ParPlan plan;
    ComputePar(x, y, puzzle->deal.outline, (int)n, &plan);
    Replay replay;
    replay.size = n;
    replay.seed = seed;
    const float step = (float)16 * 0.0007f;
    for (Uint32 slot = 0; slot < n; slot++) {
        if (!plan.moves[slot])
            continue;
        ReplayMove move = {(int)slot, plan.x[slot], plan.y[slot]};
        if (way == KEYS) {
            move.x = Walk(x[slot], plan.x[slot], step);
            move.y = Walk(y[slot], plan.y[slot], step);
            if (move.x == x[slot] && move.y == y[slot])
                continue; // within a step already: no move
        }
        replay.moves.push_back(move);
    }
    return replay;
}

// The coordinates of the moves whose exponent the code writes whole, not in
// the 4 bits of the exponents 116..130.
int WrittenWhole(const Replay& replay)
{
    int whole = 0;
    for (size_t i = 0; i < replay.moves.size(); i++) {
        float both[2] = {replay.moves[i].x, replay.moves[i].y};
        for (int k = 0; k < 2; k++) {
            Uint32 bits;
            memcpy(&bits, &both[k], sizeof bits);
            Uint32 exponent = (bits >> 23) & 0xFF;
            if (exponent < 116 || exponent > 130)
                whole++;
        }
    }
    return whole;
}

bool Same(const Replay& a, const Replay& b)
{
    if (a.size != b.size || a.seed != b.seed || a.moves.size() != b.moves.size())
        return false;
    for (size_t i = 0; i < a.moves.size(); i++) {
        if (a.moves[i].node != b.moves[i].node || memcmp(&a.moves[i].x, &b.moves[i].x, sizeof(float)) ||
            memcmp(&a.moves[i].y, &b.moves[i].y, sizeof(float)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned deals = argc > 1 ? (unsigned)atoi(argv[1]) : 1000;
    if (deals < 1) {
        fprintf(stderr, "zarnel_bench_replay_codes: deals must be 1 or more\n");
        return 1;
    }
    kit::GameRun run;
    run.Start(1);
    Puzzle puzzle(run.game);

    Replay empty;
    empty.size = 6;
    std::string code;
    EncodeReplay(empty, &code);
    size_t fixed = code.size();
    printf("%u deals a size, seeds 1 to %u; a code of no moves: %u characters\n\n", deals, deals,
           (unsigned)fixed);
    printf("%-6s %-5s %10s %11s %12s %10s %8s %6s\n", "points", "by", "moves/deal", "chars/move",
           "+fixed/move", "mean code", "longest", "whole");
    const Uint32 sizes[] = {6, 12, 24, 128};
    std::string first[4][2];
    for (int s = 0; s < 4; s++) {
        Uint32 n = sizes[s];
        for (int way = PAR; way <= KEYS; way++) {
            size_t characters = 0, moves = 0, longest = 0, whole = 0;
            for (unsigned seed = 1; seed <= deals; seed++) {
                run.game->random.Seed(seed);
                puzzle.pointCount = n;
                puzzle.NewPuzzle();
                Replay replay = Solve(&puzzle, n, seed, (Way)way);
                Replay back;
                std::string why;
                if (!EncodeReplay(replay, &code) || !DecodeReplay(code, &back, &why) || !Same(replay, back)) {
                    fprintf(stderr, "zarnel_bench_replay_codes: %u points, seed %u: no round trip %s\n", n,
                            seed, why.c_str());
                    return 1;
                }
                if (seed == 1)
                    first[s][way] = code;
                characters += code.size();
                moves += replay.moves.size();
                whole += (size_t)WrittenWhole(replay);
                if (code.size() > longest)
                    longest = code.size();
            }
            double perMove = moves ? (double)(characters - deals * fixed) / (double)moves : 0;
            double withFixed = moves ? (double)characters / (double)moves : 0;
            double wholeShare = moves ? 100.0 * (double)whole / (double)(2 * moves) : 0;
            printf("%-6u %-5s %10.2f %11.2f %12.2f %10.1f %8u %5.1f%%\n", n, way == PAR ? "par" : "keys",
                   (double)moves / deals, perMove, withFixed, (double)characters / deals, (unsigned)longest,
                   wholeShare);
        }
    }
    printf("\nseed 1, solved by par:\n");
    for (int s = 0; s < 4; s++)
        printf("%3u points: %s\n", sizes[s], first[s][PAR].c_str());
    puzzle.Discard();
    return 0;
}
