#pragma once

#include <SDL.h>

// The desktop's present (platform::Present, and F1's list): a frame whose
// pixels equal those last shown goes no further, so a still picture costs
// no texture upload and no present.
namespace presenter {

// Shows screen, the window's whole surface, if its pixels changed since the
// frame last shown or the window lost what it showed.
void Present(SDL_Surface* screen);

// The window lost what it showed (uncovered, resized, switched to or from
// fullscreen): the next frame is shown whole, changed or not.
void Forget();

// True when the last frame handed over was shown; false when it equalled
// the one before and went no further.
bool Shown();

// Whether anyone sees the window. Under SDL's dummy and offscreen drivers
// nobody does: frames are neither compared nor presented into nowhere (the
// tests and the robustness drivers read the screen surface itself), and
// each counts as shown.
void SetSeen(bool seen);

} // namespace presenter
