// SDL_ttf for the browser: Vera as the real SDL_ttf draws it (web_font.h,
// written at build time), composed as SDL_ttf composes its blended text, so
// that the page's text is the desktop's to the pixel without a font to load.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string.h>

#include <vector>

#include "platform/web/text_layout.h"
#include "platform/web/video.h"

struct _TTF_Font {
    const WebFont* font;
};

namespace {

// Texts drawn lately, kept: the menus draw the same few every frame, and
// the game only blits and frees what it gets. A kept text is handed out
// with one more reference (SDL_FreeSurface lets go of one); nothing the
// game does writes into it.
struct Kept {
    const WebFont* font;
    Uint32 colour;
    char text[48]; // longer texts are composed afresh every time
    SDL_Surface* surface;
    unsigned used; // when it was last handed out
};
const int keptCount = 16;
Kept kept[keptCount];
unsigned handedOut = 0;

SDL_Surface* Compose(const WebFont& font, const char* text, Uint32 colour)
{
    int w, h;
    if (!MeasureWebText(font, text, &w, &h) || w <= 0)
        return 0;
    std::vector<unsigned char> coverage((size_t)(w * h), 0);
    ComposeWebText(font, text, w, h, coverage.data());
    SDL_Surface* s = NewWebSurface(w, h, true);
    Uint32* p = (Uint32*)s->pixels;
    for (size_t i = 0; i < coverage.size(); i++)
        p[i] = colour | ((Uint32)coverage[i] << 24);
    return s;
}

} // namespace

extern "C" {

int TTF_Init(void)
{
    return 0;
}

void TTF_Quit(void)
{
}

// The game's one font at its three sizes; the file name is the desktop's.
TTF_Font* TTF_OpenFont(const char*, int ptsize)
{
    for (int i = 0; i < 3; i++) {
        if (webFonts[i].size == ptsize) {
            TTF_Font* font = new TTF_Font;
            font->font = &webFonts[i];
            return font;
        }
    }
    webError = "the page holds Vera at 8, 12 and 24 points only";
    return 0;
}

void TTF_CloseFont(TTF_Font* font)
{
    delete font;
}

int TTF_SizeText(TTF_Font* font, const char* text, int* w, int* h)
{
    int tw, th;
    if (!MeasureWebText(*font->font, text, &tw, &th))
        return -1;
    if (w)
        *w = tw;
    if (h)
        *h = th;
    return 0;
}

// The colour in every pixel, the coverage in alpha, as SDL_ttf's blended text.
SDL_Surface* TTF_RenderText_Blended(TTF_Font* font, const char* text, SDL_Color fg)
{
    Uint32 colour = ((Uint32)fg.r << 16) | ((Uint32)fg.g << 8) | fg.b;
    Kept* oldest = &kept[0];
    for (int i = 0; i < keptCount; i++) {
        Kept& k = kept[i];
        if (k.surface && k.font == font->font && k.colour == colour && strcmp(k.text, text) == 0) {
            k.used = ++handedOut;
            k.surface->refcount++;
            return k.surface;
        }
        if (k.used < oldest->used)
            oldest = &k;
    }
    SDL_Surface* s = Compose(*font->font, text, colour);
    if (!s || strlen(text) >= sizeof oldest->text)
        return s;
    if (oldest->surface)
        SDL_FreeSurface(oldest->surface);
    oldest->font = font->font;
    oldest->colour = colour;
    strcpy(oldest->text, text);
    oldest->surface = s;
    oldest->used = ++handedOut;
    s->refcount++; // the one kept here
    return s;
}

} // extern "C"
