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
// The names of the entries under the prefix, without it, one a line; as
// zarnel_storage_read otherwise (-1 when there are none).
int zarnel_storage_names(const char* prefix, char* buffer, int capacity);
// Replaces the entry: 1 once done; 0 when the storage is full or switched
// off; -1 when the player cleared the site's data while the page was open,
// which no later write undoes; -3 when another tab has the game.
int zarnel_storage_write(const char* key, const char* data, int length);
// Marks the storage as in use, once, and takes the game over for this tab
// where it has the focus or no tab has taken it: see zarnel_storage_write.
void zarnel_storage_claim(void);
// Removes the entry: as zarnel_storage_write.
int zarnel_storage_remove(const char* key);
// Listens, once, to the page's keys, mouse, touch and wheel on the canvas,
// its focus, visibility and unloading, and hands them to the game's
// zarnel_key, zarnel_mouse, zarnel_touch, zarnel_wheel, zarnel_blur,
// zarnel_hidden and zarnel_unload (web.cpp).
void zarnel_listen(void);
// The first connected gamepad with the standard layout: 1 with up to most
// of its buttons (pressed[i], 0 or 1) and axes (-1 to 1), their counts in
// counts[0] and counts[1]; 0 when there is none; -1 when the browser has no
// gamepads at all.
int zarnel_standard_gamepad(bool* pressed, double* axes, int most, int* counts);
// Shift+Tab in the game: the page's controls take the keyboard.
void zarnel_leave_game(void);
// Nonzero once the browser has told of a gamepad.
int zarnel_gamepads_seen(void);
// Tells the page's live region.
void zarnel_announce(const char* text);
// 1 with *seed set when the address holds a good ?seed=N; 0 without one, or
// when it is bad, which the page then says in one line.
int zarnel_address_seed(unsigned int* seed);
// ?points=N: N from fewest to most, or 0 without one or when it is bad,
// which the page then says in one line.
int zarnel_address_points(int fewest, int most);
// ?daily or ?daily=YYYY-MM-DD: the day (since 1970-01-01, UTC), today's as
// the page started for a bare ?daily; -1 without one or when it is bad.
int zarnel_address_daily(void);
// ?replay=CODE: the code's length, its first capacity bytes copied to
// buffer with no terminating zero; -1 without one.
int zarnel_address_replay(char* buffer, int capacity);
// The code of ?replay cannot be watched, for the reason given: the page
// says so in one line.
void zarnel_refuse_replay(const char* why);
// Offers the line for "Copy result"; null takes the offer back.
void zarnel_share_result(const char* line);
// Offers a replay code for "Copy replay"; null takes the offer back.
void zarnel_share_replay(const char* code);
// The game's frames: zarnel_frame at each of the browser's animation frames
// from now on, until zarnel_stop_frames.
void zarnel_start_frames(void);
void zarnel_stop_frames(void);
// Tells the page which screen the game shows: "play", "watch" (a replay),
// "main", "pause", "solved" or "menu" (another menu screen).
void zarnel_screen_shown(const char* name);
}
