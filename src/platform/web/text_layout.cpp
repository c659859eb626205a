#include "platform/web/text_layout.h"

namespace {

int Kerning(const WebFont& font, unsigned char first, unsigned char second)
{
    for (int i = 0; i < font.kernCount; i++) {
        if (font.kerns[i].first == first && font.kerns[i].second == second)
            return font.kerns[i].dx;
    }
    return 0;
}

// The glyph of the character at p, once the pen x has moved by the kerning
// of the pair it ends; null for a character the font does not hold.
const WebGlyph* GlyphAt(const WebFont& font, const char* text, const char* p, int* x)
{
    if (*p < 32 || *p > 126 || !font.glyphs[*p - 32].held)
        return 0;
    if (p > text)
        *x += Kerning(font, (unsigned char)p[-1], (unsigned char)*p);
    return &font.glyphs[*p - 32];
}

// Where the glyph's coverage starts in font.masks: after that of every glyph
// before it. Texts are composed seldom (the game keeps their surfaces), so
// the sum is cheap.
const unsigned char* MaskOf(const WebFont& font, const WebGlyph* g)
{
    const unsigned char* mask = font.masks;
    for (const WebGlyph* before = font.glyphs; before < g; before++)
        mask += before->w * before->h;
    return mask;
}

} // namespace

bool MeasureWebText(const WebFont& font, const char* text, int* w, int* h)
{
    int x = 0, minx = 0, maxx = 0, miny = 0;
    for (const char* p = text; *p; p++) {
        const WebGlyph* g = GlyphAt(font, text, p, &x);
        if (!g)
            return false;
        if (x + g->minx < minx)
            minx = x + g->minx;
        int right = x + (g->advance > g->maxx ? g->advance : g->maxx);
        if (right > maxx)
            maxx = right;
        if (g->miny < miny)
            miny = g->miny;
        x += g->advance;
    }
    *w = maxx - minx;
    *h = font.ascent - miny > font.height ? font.ascent - miny : font.height;
    return true;
}

bool ComposeWebText(const WebFont& font, const char* text, int w, int h, unsigned char* coverage)
{
    long end = (long)w * h;
    int x = 0;
    for (const char* p = text; *p; p++) {
        const WebGlyph* g = GlyphAt(font, text, p, &x);
        if (!g)
            return false;
        // SDL_ttf's own fix for a first glyph that would start left of the box.
        if (p == text && g->minx < 0)
            x -= g->minx;
        const unsigned char* mask = MaskOf(font, g);
        for (int row = 0; row < g->h; row++) {
            int y = font.ascent - g->maxy + row;
            if (y < 0 || y >= h)
                continue;
            long at = (long)y * w + x + g->minx;
            for (int col = 0; col < g->w && at < end; col++, at++) {
                if (at >= 0)
                    coverage[at] |= mask[row * g->w + col];
            }
        }
        x += g->advance;
    }
    return true;
}
