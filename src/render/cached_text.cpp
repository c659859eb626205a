#include "render/cached_text.h"

#include <string.h>

#include "render/text_blit.h"

static Uint32 Pack(SDL_Color c)
{
    return ((Uint32)c.r << 16) | ((Uint32)c.g << 8) | c.b;
}

CachedText::CachedText() : rendered(0), font(0), colour(0)
{
    text[0] = 0;
}

CachedText::~CachedText()
{
    Drop();
}

void CachedText::Drop()
{
    if (rendered)
        SDL_FreeSurface(rendered);
    rendered = 0;
}

bool CachedText::Set(const char* newText, TTF_Font* newFont, SDL_Color newColour, bool* changed)
{
    if (rendered && newFont == font && Pack(newColour) == colour &&
        strncmp(newText, text, sizeof text - 1) == 0)
        return true;
    if (changed)
        *changed = true;
    Drop();
    strncpy(text, newText, sizeof text - 1);
    text[sizeof text - 1] = 0;
    font = newFont;
    colour = Pack(newColour);
    rendered = TTF_RenderText_Blended(font, text, newColour);
    return rendered != 0;
}

int CachedText::Width() const
{
    return rendered ? rendered->w : 0;
}

int CachedText::Height() const
{
    return rendered ? rendered->h : 0;
}

void CachedText::Blit(SDL_Surface* target, int x, int y)
{
    if (rendered)
        BlitAt(rendered, target, x, y);
}
