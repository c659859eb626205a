#pragma once

struct SavedGame;
class Puzzle;

// The puzzle in play as a saved game, and back.

// The puzzle's state, which must be active.
void CaptureGame(Puzzle* puzzle, SavedGame* game);
// Makes the puzzle the saved one, active, with a fresh cursor. The game
// must have passed DecodeGame (or come from CaptureGame).
void RestoreGame(const SavedGame& game, Puzzle* puzzle);
