#pragma once

#include <SDL.h>

// The game's five colours and the crossing warning (index 5) as 0xAARRGGBB
// words, indexed 0 to 5. Callers always pass an index in range: nothing here
// checks it.
class Palette {
public:
    // Every entry starts as opaque white.
    Palette();

    Uint32 Get(int index);
    void Set(int index, Uint32 colour);
    // The entry with 16 taken off each of red, green and blue (floored at 0),
    // always opaque; the entry itself is unchanged.
    Uint32 Darker(int index);
    // A colour word in the form SDL_ttf takes; its alpha is ignored and the
    // fourth byte is 255.
    SDL_Color ToTextColour(Uint32 colour);

private:
    Uint32 entries[6];
};
