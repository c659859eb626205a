#pragma once

#include <SDL.h>

// The page's side of the browser flavour, in library.js.
extern "C" {
void zarnel_canvas_box(double* out);
void zarnel_game_ended(void);
void zarnel_open_screen(int width, int height);
void zarnel_present(const void* rgba, int bytes);
int zarnel_font_loaded(int size);
// The page's localStorage: the entry's length, copying at most capacity
// bytes of it to buffer; -1 when there is no entry, -2 when the storage
// cannot be read.
int zarnel_storage_read(const char* key, char* buffer, int capacity);
// Replaces the entry; 0 when the storage is full or switched off.
int zarnel_storage_write(const char* key, const char* data, int length);
// Removes the entry; 0 when the storage cannot be changed.
int zarnel_storage_remove(const char* key);
void zarnel_draw_mask(int w, int h, int size, int ascent, const char* chars, const int* pens,
                      Uint8* out);
}
