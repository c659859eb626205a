#pragma once

#include <SDL.h>

// The page's side of the browser flavour, in library.js.
extern "C" {
void zarnel_canvas_box(double* out);
void zarnel_game_ended(void);
void zarnel_open_screen(int width, int height);
void zarnel_present(const void* rgba, int bytes);
int zarnel_font_loaded(int size);
void zarnel_draw_mask(int w, int h, int size, int ascent, const char* chars, const int* pens,
                      Uint8* out);
}
