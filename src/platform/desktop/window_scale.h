#pragma once

// The largest whole scale, at most wanted, at which the game's 320x240
// window fits a screen of width x height pixels; never below 1. A screen of
// unknown size (0) takes wanted as it is.
int FittingWindowScale(int wanted, int width, int height);

// For a window scale set as text in the environment (SDL12COMPAT_WINDOW_SCALING,
// which may be fractional): 0 when it fits a screen of width x height pixels
// (or is no positive number, or the screen's size is unknown), else the
// largest whole scale that fits, as FittingWindowScale gives it.
int FittingScaleSetting(const char* setting, int width, int height);
