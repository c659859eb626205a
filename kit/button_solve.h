#pragma once

// A solve played with the console's buttons, as a player could play it: for
// each point in the order of the deal's outline, R until it is selected,
// then A held with right or left, and down or up, for as many milliseconds
// as bring it to its place on the deal's circle, where no edges cross. It
// stops at the solved screen, which may come before the last point.

class Puzzle;

namespace kit {

class GameRun;

// Plays the puzzle in play to its solved screen; false if it did not come.
bool SolveWithButtons(GameRun& run);

// Puts every point of the puzzle in play onto the deal's circle in the
// outline's order at once, where no edges cross, then checks the graph as
// letting go of A does: the solved screen opens. The moves are not counted.
void PutSolved(Puzzle* puzzle);

} // namespace kit
