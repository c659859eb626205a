#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "render/cached_text.h"

// A text on an opaque box with a one-pixel rim, drawn every frame but
// composed only when it changes: the text is blended onto the box once, and
// each frame copies the finished box, which costs far less than blending
// the text again (the console has no pixels to spare).
class BoxedText {
public:
    BoxedText();
    // Frees the composed box: call before SDL_Quit.
    ~BoxedText();

    // Draws the box with its top-left corner at pixel (x, y) of target, or
    // with its top-right corner there when alignRight. face and rim are
    // colour words; the text is inked in ink. Composes anew only when
    // something differs from the last call; draws nothing if the text
    // cannot be rendered.
    void Draw(SDL_Surface* target, int x, int y, bool alignRight, const char* text,
              TTF_Font* font, SDL_Color ink, Uint32 face, Uint32 rim);

private:
    BoxedText(const BoxedText&);
    BoxedText& operator=(const BoxedText&);

    CachedText text;
    SDL_Surface* box; // owned, or null; in the target's pixel format
    Uint32 face, rim;
};
