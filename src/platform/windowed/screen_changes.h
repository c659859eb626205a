#pragma once

#include <SDL.h>

// What changed on the game's 32-bit screen since the picture last shown, for
// the flavours that show a frame only when it differs (the desktop, the
// browser): a still picture then costs a comparison and nothing more, and a
// frame that changes in part (the spinning cursor) shows only that part.
class ScreenChanges {
public:
    // The most rectangles Take reports; more bands of change are merged.
    enum { MAX_RECTS = 8 };

    ScreenChanges();
    ~ScreenChanges();

    // Compares screen with the picture last shown and takes it as the one
    // shown now. Returns how many rectangles changed, each a band of whole
    // changed rows as wide as its changes, top to bottom, in rects
    // (MAX_RECTS of them); 0 when nothing did. The first call, a screen of
    // another size and a call after Forget report the whole screen.
    int Take(const SDL_Surface* screen, SDL_Rect rects[MAX_RECTS]);

    // What was shown is lost (a window uncovered, resized, switched to or
    // from fullscreen): the next Take reports the whole screen.
    void Forget();

private:
    ScreenChanges(const ScreenChanges&);
    ScreenChanges& operator=(const ScreenChanges&);

    // The picture last shown, w words a row. From malloc, as SDL keeps its
    // surfaces: like the screen it copies, it outlives the game's objects.
    Uint32* shown;
    int w, h;
    bool known; // shown holds what the screen shows
};
