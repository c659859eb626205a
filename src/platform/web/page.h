#pragma once

// The page's side of the browser flavour, in library.js.
extern "C" {
void zarnel_canvas_box(double* out);
void zarnel_game_ended(void);
void zarnel_open_screen(int width, int height);
void zarnel_present(const void* rgba, int bytes);
// The page's localStorage: the entry's length, copying at most capacity
// bytes of it to buffer; -1 when there is no entry, -2 when the storage
// cannot be read.
int zarnel_storage_read(const char* key, char* buffer, int capacity);
// Replaces the entry; 0 when the storage is full or switched off.
int zarnel_storage_write(const char* key, const char* data, int length);
// Removes the entry; 0 when the storage cannot be changed.
int zarnel_storage_remove(const char* key);
// Shift+Tab in the game: the page's controls take the keyboard.
void zarnel_leave_game(void);
// Tells the page's live region.
void zarnel_announce(const char* text);
// 1 with *seed set when the address holds a good ?seed=N; 0 without one, or
// when it is bad, which the page then says in one line.
int zarnel_address_seed(unsigned int* seed);
}
