#pragma once

// The largest whole scale, at most wanted, at which the game's 320x240
// window fits a screen of width x height pixels; never below 1. A screen of
// unknown size (0) takes wanted as it is.
int FittingWindowScale(int wanted, int width, int height);
