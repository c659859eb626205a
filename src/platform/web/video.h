#pragma once

#include <SDL.h>

// A zeroed w x h software surface of 0x00RRGGBB words, or 0xAARRGGBB words
// blended by alpha when alpha is set. Free it with SDL_FreeSurface.
SDL_Surface* NewWebSurface(int w, int h, bool alpha);

// What SDL_GetError (and so TTF_GetError) reports: the last failure.
extern const char* webError;
