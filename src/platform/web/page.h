#pragma once

// The page's side of the browser flavour, in library.js.
extern "C" {
void zarnel_canvas_box(double* out);
void zarnel_game_ended(void);
void zarnel_open_screen(int width, int height);
void zarnel_present(const void* rgba, int bytes);
// Nonzero while the page's own panel has the keys.
int zarnel_page_has_keys(void);
// Tells the page's live region.
void zarnel_announce(const char* text);
// 1 with *seed set when the address holds a good ?seed=N; 0 without one, or
// when it is bad, which the page then says in one line.
int zarnel_address_seed(unsigned int* seed);
}
