// SDL_ttf for the browser: Vera as the real SDL_ttf draws it (web_font.h,
// written at build time), composed as SDL_ttf composes its blended text, so
// that the page's text is the desktop's to the pixel without a font to load.
#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "platform/web/text_layout.h"
#include "platform/web/video.h"

struct _TTF_Font {
    const WebFont* font;
};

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
    int w, h;
    if (!MeasureWebText(*font->font, text, &w, &h) || w <= 0)
        return 0;
    std::vector<unsigned char> coverage((size_t)(w * h), 0);
    ComposeWebText(*font->font, text, w, h, coverage.data());
    SDL_Surface* s = NewWebSurface(w, h, true);
    Uint32 colour = ((Uint32)fg.r << 16) | ((Uint32)fg.g << 8) | fg.b;
    Uint32* p = (Uint32*)s->pixels;
    for (size_t i = 0; i < coverage.size(); i++)
        p[i] = colour | ((Uint32)coverage[i] << 24);
    return s;
}

} // extern "C"
