#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

// Text and what is composed from it, put on a surface at a pixel: the game's
// canvas, its cached and boxed texts and the desktop's F1 list all blit here.

// Blits all of source with its top-left corner at pixel (x, y) of target;
// the blit cuts off whatever reaches past target's clip rect.
void BlitAt(SDL_Surface* source, SDL_Surface* target, int x, int y);

// Renders text in colour as SDL_ttf blends it and blits it once, with its
// top-left corner at pixel (x, y), or with the middle of its top edge there
// when centred; nothing when it cannot be rendered.
void DrawTextAt(SDL_Surface* target, int x, int y, const char* text, TTF_Font* font, SDL_Color colour,
                bool centred = false);
