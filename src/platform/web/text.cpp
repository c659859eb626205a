// SDL_ttf for the browser: the layout of SDL_ttf (its metrics for Vera, in
// font_metrics.cpp) and glyphs drawn by the browser with the same font,
// loaded by the page as "Vera.ttf". Each text's coverage is drawn once and
// kept: the browser's text drawing is too slow to repeat every frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <map>
#include <string>
#include <vector>

#include "platform/web/font_metrics.h"
#include "platform/web/page.h"
#include "platform/web/video.h"

struct _TTF_Font {
    const WebFontMetrics* metrics;
};

namespace {

struct Layout {
    int w, h;
    std::vector<int> pens; // each character's pen position, from the left
};

struct Mask {
    int w, h;
    std::vector<Uint8> alpha;
};

std::map<std::string, Mask> masks;

} // namespace

namespace {

bool Printable(char c)
{
    return c >= 32 && c <= 126;
}

// SDL_ttf's walk: the pen steps by advances and kerning; the box spans the
// ink and advance of every glyph; a first glyph reaching left of its pen
// moves the whole text right.
bool LayOut(const WebFontMetrics& m, const char* text, Layout* out)
{
    int x = 0, minx = 0, maxx = 0, miny = 0;
    int prev = -1;
    out->pens.clear();
    for (const char* p = text; *p; p++) {
        if (!Printable(*p))
            return false;
        const WebGlyph& g = m.glyphs[*p - 32];
        if (prev >= 0) {
            for (int k = 0; k < m.kernCount; k++) {
                if (m.kerns[k].first == prev && m.kerns[k].second == (unsigned char)*p) {
                    x += m.kerns[k].dx;
                    break;
                }
            }
        }
        out->pens.push_back(x);
        if (x + g.minx < minx)
            minx = x + g.minx;
        int right = x + (g.advance > g.maxx ? g.advance : g.maxx);
        if (right > maxx)
            maxx = right;
        if (g.miny < miny)
            miny = g.miny;
        x += g.advance;
        prev = (unsigned char)*p;
    }
    out->w = maxx - minx;
    out->h = m.ascent - miny > m.height ? m.ascent - miny : m.height;
    if (!out->pens.empty() && m.glyphs[text[0] - 32].minx < 0) {
        int shift = -m.glyphs[text[0] - 32].minx;
        for (size_t i = 0; i < out->pens.size(); i++)
            out->pens[i] += shift;
    }
    return true;
}

const Mask& MaskFor(const WebFontMetrics& m, const char* text, const Layout& layout)
{
    std::string key = std::to_string(m.size) + ":" + text;
    std::map<std::string, Mask>::iterator found = masks.find(key);
    if (found != masks.end())
        return found->second;
    Mask& mask = masks[key];
    mask.w = layout.w;
    mask.h = layout.h;
    mask.alpha.assign((size_t)(layout.w * layout.h), 0);
    if (layout.w > 0 && layout.h > 0) {
        zarnel_draw_mask(layout.w, layout.h, m.size, m.ascent, text, layout.pens.data(), mask.alpha.data());
    }
    return mask;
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

TTF_Font* TTF_OpenFont(const char*, int ptsize)
{
    if (!zarnel_font_loaded(ptsize)) {
        webError = "the page has not loaded it";
        return 0;
    }
    for (int i = 0; i < 3; i++) {
        if (webFontMetrics[i].size == ptsize) {
            TTF_Font* font = new TTF_Font;
            font->metrics = &webFontMetrics[i];
            return font;
        }
    }
    webError = "no metrics for this size";
    return 0;
}

void TTF_CloseFont(TTF_Font* font)
{
    delete font;
}

int TTF_SizeText(TTF_Font* font, const char* text, int* w, int* h)
{
    Layout layout;
    if (!LayOut(*font->metrics, text, &layout))
        return -1;
    if (w)
        *w = layout.w;
    if (h)
        *h = layout.h;
    return 0;
}

// Coverage in alpha, the colour in every pixel, as SDL_ttf's blended text.
SDL_Surface* TTF_RenderText_Blended(TTF_Font* font, const char* text, SDL_Color fg)
{
    Layout layout;
    if (!LayOut(*font->metrics, text, &layout) || layout.w <= 0)
        return 0;
    const Mask& mask = MaskFor(*font->metrics, text, layout);
    SDL_Surface* s = NewWebSurface(mask.w, mask.h, true);
    Uint32 colour = ((Uint32)fg.r << 16) | ((Uint32)fg.g << 8) | fg.b;
    Uint32* p = (Uint32*)s->pixels;
    for (size_t i = 0; i < mask.alpha.size(); i++)
        p[i] = colour | ((Uint32)mask.alpha[i] << 24);
    return s;
}

} // extern "C"
