#pragma once

#include <SDL.h>

// The game's 48x48 icon, the drawing the desktop install puts in the icon
// theme, as a new 32-bit surface the caller frees; null if SDL has no memory.
SDL_Surface* CreateDesktopIcon();
