#pragma once

#include <SDL.h>

// The desktop's present. The game hands every frame to SDL_UpdateRect; the
// link (--wrap=SDL_UpdateRect) sends that call here first, and a frame
// whose pixels equal those last shown goes no further: a still picture
// costs no texture upload and no present. Any other surface, or a part of
// the screen, goes to SDL as asked.
namespace presenter {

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

extern "C" void __wrap_SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h);
