#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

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
    // Blits the rendered text with its top-left corner at pixel (x, y).
    void Blit(SDL_Surface* target, int x, int y);
    // Frees the rendered surface; the next Set renders again.
    void Drop();

private:
    CachedText(const CachedText&);
    CachedText& operator=(const CachedText&);

    SDL_Surface* rendered; // owned, or null
    char text[64];
    TTF_Font* font;        // borrowed; only compared
    Uint32 colour;         // r, g, b packed
};
