// Whole frames of the game under the dummy video driver, each set against
// the floor: clearing and presenting the screen and nothing else. The
// "new/frame" counter counts the game's C++ allocations per iteration. On
// the desktop a frame like the last one shown is not presented again: the
// floor alternates two colours, and a still scene (the main menu) costs
// its drawing and the comparison.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "app/input.h"
#include "kit/allocation_count.h"
#include "menu/menu.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "ratio_reporter.h"
#include "scenes.h"
#include "store/disk_folder.h"
#include "store/history_lines.h"
#include "store/saved_game.h"
#include "store/slots.h"

namespace {

Game* game;

// Runs body once per iteration and reports the allocations it made.
template <class Body>
void Measure(benchmark::State& state, Body body)
{
    // One untimed pass first: whatever happens once per state is not a frame.
    body();
    unsigned long before = kit::NewCalls();
    for (auto _ : state)
        body();
    state.counters["new/frame"] =
        benchmark::Counter((double)(kit::NewCalls() - before), benchmark::Counter::kAvgIterations);
}

void Floor(benchmark::State& state)
{
    Measure(state, [] { FloorFrame(game); });
}

void MainMenu(benchmark::State& state)
{
    ShowMainMenu(game);
    Measure(state, [] { GameFrame(game); });
}

void Play(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    Measure(state, [] { GameFrame(game); });
}

void Pause(benchmark::State& state)
{
    ShowPause(game, (unsigned)state.range(0));
    Measure(state, [] { GameFrame(game); });
}

// The crossing display (SELECT): a still frame, a frame whose selected point
// moved, and the count alone, afresh over every pair or for one moving point.
void PlayCrossings(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    ShowCrossings(game);
    Measure(state, [] { GameFrame(game); });
}

void PlayMoving(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    if (state.range(1))
        ShowCrossings(game);
    Measure(state, [] { MovingFrame(game); });
}

// The deepest zoom: most of the graph off the screen, clipped away.
void PlayZoomed(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    if (state.range(1))
        ShowCrossings(game);
    ZoomIn(game);
    Measure(state, [] { GameFrame(game); });
}

void CountAllPairsAfresh(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    ShowCrossings(game);
    Measure(state, [] { CountAllPairs(game); });
}

void CountMovingPoint(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    ShowCrossings(game);
    Measure(state, [] {
        static int frame = 0;
        game->puzzle->selected->x += (frame++ & 1) ? -0.004f : 0.004f;
        game->puzzle->crossings.Update(game->puzzle->nodes);
    });
}

// The parts of a frame, to see where its time goes.
void PuzzleDraw(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    GameFrame(game);
    Measure(state, [] { game->puzzle->Draw(); });
}

void MainMenuDraw(benchmark::State& state)
{
    ShowMainMenu(game);
    GameFrame(game);
    Measure(state, [] { game->menu->Draw(); });
}

void PauseMenuDraw(benchmark::State& state)
{
    ShowPause(game, 24);
    GameFrame(game);
    Measure(state, [] { game->menu->Draw(); });
}

void RenderOnly(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    GameFrame(game);
    Measure(state, [] { game->Render(); });
}

// Drawing right after the clear, as in a frame; SDL2's fill leaves the
// screen out of the cache, so this costs more than the warm draw above.
void ClearThenDraw(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    GameFrame(game);
    Measure(state, [] {
        SDL_FillRect(game->screen, NULL, game->palette->Get(0));
        game->puzzle->Draw();
    });
}

void ClearOnly(benchmark::State& state)
{
    Measure(state, [] { SDL_FillRect(game->screen, NULL, game->palette->Get(0)); });
}

// The floor and the play frame with the clear done by a plain loop, which
// leaves the screen in the cache: the difference from the two above is what
// SDL2's cache-bypassing fill costs the drawing after it.
void CachedClear()
{
    Uint32* p = (Uint32*)game->screen->pixels;
    Uint32 colour = FloorColour(game);
    for (int i = 0; i < game->screen->h * game->screen->pitch / 4; i++)
        p[i] = colour;
}

void FloorCachedClear(benchmark::State& state)
{
    Measure(state, [] {
        CachedClear();
        platform::Present(game->screen);
    });
}

void PlayCachedClear(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    GameFrame(game);
    Measure(state, [] {
        CachedClear();
        game->puzzle->Draw();
        platform::Present(game->screen);
    });
}

void PollAndUpdate(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    Measure(state, [] {
        game->frameTime = 16;
        game->input->Poll();
        game->menu->Update();
        game->puzzle->Update();
    });
}

void CrossingScrambled(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    bool result = true;
    Measure(state, [&result] { result = game->puzzle->IsCrossingFree(); });
    state.SetLabel(result ? "crossing-free" : "crossed");
}

void CrossingUntangled(benchmark::State& state)
{
    UntanglePuzzle(game, (unsigned)state.range(0));
    bool result = false;
    Measure(state, [&result] { result = game->puzzle->IsCrossingFree(); });
    state.SetLabel(result ? "crossing-free" : "crossed");
}

// One save of the game in progress, as the game makes it after a move: a
// move made, the puzzle read and written as text (the history's lines kept
// from the save before): the game thread's part. With a folder also the
// writer thread's: the files checked, the text sealed and written to the
// next of the two files, flushed to the disk; into memory (/dev/shm) and
// onto the disk under the build folder (what the disk's flush adds).
// range(0) is the number of moves in the undo history: the new move
// replaces the last one, except at the bound, where it drops the oldest as
// play would.
void SaveGame(benchmark::State& state, const std::string& folder)
{
    StartPuzzle(game, 24);
    GameFrame(game);
    size_t count = (size_t)state.range(0);
    std::vector<Move> moves(count);
    for (size_t i = 0; i < moves.size(); i++) {
        Move m = {(int)(i % 24), 0.1f * (float)(i % 7), -0.2f, 0.3f, 0.05f * (float)(i % 11), false};
        moves[i] = m;
    }
    MoveHistory& history = game->puzzle->history;
    history.Restore(moves, moves.size());
    if (!folder.empty())
        system(("mkdir -p '" + folder + "'").c_str());
    DiskFolder disk(platform::MachineFiles(), folder);
    SlotPair slots("game", 1, &disk);
    SavedGame saved;
    HistoryLines lines;
    std::string body, problem;
    int made = 0;
    Measure(state, [&] {
        if (count < MoveHistory::maxMoves)
            history.Undo();
        Move m = {made % 24, 0.01f * (float)(made % 101), 0.2f, -0.3f, 0.02f * (float)(made % 13), false};
        made++;
        history.Add(m);
        game->puzzle->Capture(&saved);
        EncodeGame(saved, &body, &lines);
        if (!folder.empty() && slots.Write(body, &problem) != SlotPair::DONE)
            state.SkipWithError(problem.c_str());
    });
    state.counters["bytes"] = (double)body.size();
    if (!folder.empty())
        slots.Remove(&problem);
    history.Clear();
}

void SaveInTheFrame(benchmark::State& state)
{
    SaveGame(state, "");
}

void SaveToMemory(benchmark::State& state)
{
    // A folder of this run's own, removed after it (the save removes its
    // files).
    char folder[] = "/dev/shm/zarnel-bench-save-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a folder in /dev/shm");
        return;
    }
    SaveGame(state, folder);
    rmdir(folder);
}

void SaveToDisk(benchmark::State& state)
{
    SaveGame(state, "bench-save");
}

// A solve's layout: every point's place on the circle in the order of the
// dealt strip's outline (the glide then moves them there, and the solved
// check runs once they arrive, as after any move).
void SolveLayout(benchmark::State& state)
{
    StartPuzzle(game, (unsigned)state.range(0));
    GameFrame(game);
    Puzzle* puzzle = game->puzzle;
    Measure(state, [puzzle] {
        puzzle->gliding = false;
        puzzle->StartSolve();
    });
    puzzle->gliding = false;
}

std::string Floor(const std::string& name)
{
    return name == "Frame/floor" ? "" : "Frame/floor";
}

} // namespace

BENCHMARK(Floor)->Name("Frame/floor");
BENCHMARK(MainMenu)->Name("Frame/main_menu");
BENCHMARK(Play)->Name("Frame/play")->Arg(24);
BENCHMARK(Pause)->Name("Frame/pause")->Arg(24);
BENCHMARK(Play)->Name("Frame/play")->Arg(128);
BENCHMARK(PlayCrossings)->Name("Frame/play_crossings")->Arg(24)->Arg(128);
BENCHMARK(PlayMoving)->Name("Frame/play_moving")->ArgNames({"points", "crossings"})
    ->Args({24, 0})->Args({24, 1})->Args({128, 0})->Args({128, 1});
BENCHMARK(PlayZoomed)->Name("Frame/play_zoomed")->ArgNames({"points", "crossings"})
    ->Args({128, 0})->Args({128, 1});
BENCHMARK(CountAllPairsAfresh)->Name("Crossings/all_pairs")->Arg(24)->Arg(128);
BENCHMARK(CountMovingPoint)->Name("Crossings/moving_point")->Arg(24)->Arg(128);
BENCHMARK(CrossingScrambled)->Name("IsCrossingFree/scrambled")->Arg(24);
BENCHMARK(CrossingUntangled)->Name("IsCrossingFree/untangled")->Arg(24);
BENCHMARK(PollAndUpdate)->Name("Part/poll_and_update_play")->Arg(24);
BENCHMARK(RenderOnly)->Name("Part/render_play")->Arg(24);
BENCHMARK(FloorCachedClear)->Name("Diag/floor_cached_clear");
BENCHMARK(PlayCachedClear)->Name("Diag/play_render_cached_clear")->Arg(24);
BENCHMARK(ClearOnly)->Name("Part/clear");
BENCHMARK(ClearThenDraw)->Name("Part/clear_then_puzzle_draw")->Arg(24);
BENCHMARK(PuzzleDraw)->Name("Part/puzzle_draw")->Arg(24);
BENCHMARK(MainMenuDraw)->Name("Part/menu_draw_main");
BENCHMARK(PauseMenuDraw)->Name("Part/menu_draw_pause");
BENCHMARK(SolveLayout)->Name("Solve/layout")->Arg(24)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveInTheFrame)->Name("Save/game_thread")->Arg(0)->Arg(100)->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveToMemory)->Name("Save/memory")->Arg(0)->Arg(100)->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveToDisk)->Name("Save/disk")->Arg(0)->Arg(100)->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    game = StartGame();
    RatioReporter reporter("frame", "floor ns", Floor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    StopGame(game);
    return 0;
}
