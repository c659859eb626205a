#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "render/cached_text.h"

// The last texts drawn and sized, kept so that a text drawn every frame is
// rendered and measured once: the menus draw at most a dozen a frame. Texts
// longer than CachedText holds are rendered and sized at every call.
class TextCache {
public:
    TextCache();

    // Blits the text rendered as SDL_ttf blends it, with its top-left corner
    // at pixel (x, y) of target, as DrawTextAt does.
    void Draw(SDL_Surface* target, int x, int y, const char* text, TTF_Font* font, SDL_Color colour);
    // TTF_SizeText's answer: true with the size in pixels, or false.
    bool Size(const char* text, TTF_Font* font, int* width, int* height);

private:
    TextCache(const TextCache&);
    TextCache& operator=(const TextCache&);

    enum { kept = 16, longest = 63 };
    struct Measured {
        char text[longest + 1];
        TTF_Font* font; // borrowed; only compared
        int width, height;
        bool sized;     // TTF_SizeText succeeded
    };
    CachedText texts[kept];  // the last texts drawn
    int nextText;            // the slot the next new text takes
    Measured measured[kept]; // the last texts sized
    int measuredCount, nextMeasured;
};
