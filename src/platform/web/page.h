#pragma once

// The page's side of the browser flavour, in library.js.
extern "C" {
void zarnel_canvas_box(double* out);
void zarnel_game_ended(void);
void zarnel_open_screen(int width, int height);
// Shows n rectangles (x, y, w, h in bands) of the screen held as RGBA at
// rgba, 4 bytes a pixel, whole rows.
void zarnel_present(const void* rgba, const int* bands, int n);
// The page's localStorage: the entry's length, copying at most capacity
// bytes of it to buffer; -1 when there is no entry, -2 when the storage
// cannot be read.
int zarnel_storage_read(const char* key, char* buffer, int capacity);
// Replaces the entry; 0 when the storage is full or switched off.
int zarnel_storage_write(const char* key, const char* data, int length);
// Removes the entry; 0 when the storage cannot be changed.
int zarnel_storage_remove(const char* key);
// Nonzero once the browser has told of a gamepad.
int zarnel_gamepads_seen(void);
// Nonzero while the page's own panel has the keys.
int zarnel_page_has_keys(void);
// Tells the page's live region.
void zarnel_announce(const char* text);
// 1 with *seed set when the address holds a good ?seed=N; 0 without one, or
// when it is bad, which the page then says in one line.
int zarnel_address_seed(unsigned int* seed);
}
