#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

// A text drawn every frame but rendered only when it changes: the same
// rendering and blit as Canvas::DrawText, without its allocations per call.
class CachedText {
public:
    CachedText();
    // Frees the rendered surface: call before SDL_Quit.
    ~CachedText();

    // Renders text anew only when the text, font or colour differ from the
    // last call's (then *changed, if given, is set); false when it cannot be
    // rendered. Texts are cut to 63 characters.
    bool Set(const char* text, TTF_Font* font, SDL_Color colour, bool* changed = 0);
    // Rendered from this text (of at most 63 characters), font and colour.
    bool Holds(const char* text, TTF_Font* font, SDL_Color colour) const;
    // The rendered text's size in pixels; 0 before a successful Set.
    int Width() const;
    int Height() const;
    // Blits the rendered text with its top-left corner at pixel (x, y). On
    // a patch of one pixel value (a button's face, a panel's), the blend is
    // the same every time: the text is blended once onto a patch of that
    // value, with the same blit, and the result copied after that.
    void Blit(SDL_Surface* target, int x, int y);
    // Frees the rendered surfaces; the next Set renders again.
    void Drop();

private:
    CachedText(const CachedText&);
    CachedText& operator=(const CachedText&);

    // Notes where each row of the rendered text has ink (alpha above 0):
    // the blit leaves the pixels beside it as they are.
    void FindInk();
    // The one pixel value under the text's ink at (x, y) of target, if the
    // text is wholly on it, in its clip rect, with 4-byte pixels.
    bool OnOneValue(SDL_Surface* target, int x, int y, Uint32* value) const;

    SDL_Surface* rendered; // owned, or null
    SDL_Surface* blended;  // owned, or null: rendered blended onto a patch of under
    Uint32 under;
    std::vector<int> inkLeft, inkRight; // by row: the first and last column with ink, or 0, -1
    bool inked;                         // some row has ink
    char text[64];
    TTF_Font* font;        // borrowed; only compared
    Uint32 colour;         // r, g, b packed
};
