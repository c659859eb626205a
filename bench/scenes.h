#pragma once

#include "app/game.h"

// The kit's real Game under whatever SDL video driver is set (the dummy one
// unless the caller chose another), with a frozen clock and the game's generator seeded,
// so every run draws the same frames. One at a time.
Game* StartGame();
// Stops the game, deletes it and quits SDL.
void StopGame(Game* game);

// The states the frame benchmarks measure. Each one is reached with the
// same seed, so the puzzle is always the same.
void ShowMainMenu(Game* game);
void StartPuzzle(Game* game, unsigned points);
void ShowPause(Game* game, unsigned points);
// The solved screen over a puzzle laid out as Solve lays it.
void ShowSolvedScreen(Game* game, unsigned points);
// Replaces the scrambled graph with the generator's own crossing-free one.
void UntanglePuzzle(Game* game, unsigned points);
// Puts every point of the deal where Solve puts it: crossing-free, each
// pair of edges apart where it really is (the generator's graph has every
// point at the origin).
void SolvePuzzle(Game* game, unsigned points);

// Turns the crossing display on, as SELECT does.
void ShowCrossings(Game* game);
// Zooms in to the deepest level around the selected point, as Y with up
// does.
void ZoomIn(Game* game);

// One frame of the loop as it runs in play, at 16 ms a frame.
void GameFrame(Game* game);
// A play frame in which the selected point has moved a little, as it does
// every frame while A and a direction are held (back and forth, so that it
// never reaches the view's margin).
void MovingFrame(Game* game);
// Every pair of edges tested afresh, the way a direct all-pairs count works.
void CountAllPairs(Game* game);
// Colours 0 and 1 in turn, a frame each: the desktop shows a frame only
// when it differs from the last one shown.
Uint32 FloorColour(Game* game);
// The least a frame that changes costs: clear (to FloorColour) and present.
void FloorFrame(Game* game);
