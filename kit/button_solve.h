#pragma once

// A solve played with the console's buttons, as a player could play it: for
// each point in the order of the deal's outline, R until it is selected,
// then A held with right or left, and down or up, for as many milliseconds
// as bring it to its place on the deal's circle, where no edges cross. It
// stops at the solved screen, which may come before the last point.

namespace kit {

class GameRun;

// Plays the puzzle in play to its solved screen; false if it did not come.
bool SolveWithButtons(GameRun& run);

} // namespace kit
