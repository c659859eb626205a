// Writes the browser build's Vera (src/platform/web/web_font.h) at the game's
// three sizes from the real SDL_ttf: its metrics, the kerning pairs that
// change a pen step, and the coverage of every glyph it holds as SDL_ttf
// renders it (every printable ASCII character at 8 and 12 points, the
// titles' at 24). Before writing, it composes texts from that data as the
// browser will and checks them against SDL_ttf's own TTF_SizeText and
// TTF_RenderText_Blended: every pair of characters held and every text the
// game draws. If one pixel differs it says which text and writes nothing.
//
//   zarnel_vera_font Vera.ttf OUT.cpp
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/web/text_layout.h"

namespace {

const int sizes[3] = {8, 12, 24};
const int first = 32, last = 126;

// The characters each size holds.
std::string Held(int size)
{
    if (size == 24)
        return webTitleCharacters;
    std::string all;
    for (int c = first; c <= last; c++)
        all += (char)c;
    return all;
}

// The texts the game draws, beyond what the pairs cover; each is checked at
// the sizes that hold its characters.
const char* const gameTexts[] = {
    "V E D I D I", "6 Points", "12 Points", "24 Points", "Exit", "Resume Game", "Reset",
    "Main Menu", "Well Done!", "New game", "Crossings: 0123456789", "Not solved", "More",
    "Settings", "Daily 2026-12-16", "Daily 1989-07-05",
};

// A WebFont and the storage its pointers lead into.
struct Face {
    WebFont font;
    std::vector<WebKern> kerns;
    std::vector<unsigned char> masks;

    void Link()
    {
        font.kerns = kerns.data();
        font.kernCount = (int)kerns.size();
        font.masks = masks.data();
    }
};

bool SameSize(const WebFont& f, TTF_Font* font, const std::string& text)
{
    int w, h, tw, th;
    return MeasureWebText(f, text.c_str(), &w, &h) && TTF_SizeText(font, text.c_str(), &tw, &th) == 0 &&
           w == tw && h == th;
}

// Reads a glyph's coverage from TTF_RenderGlyph_Blended, cut to the columns
// SDL_ttf copies into a text.
bool ReadGlyph(TTF_Font* font, int c, WebGlyph* g, std::vector<unsigned char>* masks)
{
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics(font, (Uint16)c, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return false;
    g->minx = (signed char)minx;
    g->maxx = (signed char)maxx;
    g->miny = (signed char)miny;
    g->maxy = (signed char)maxy;
    g->advance = (signed char)advance;
    g->w = g->h = 0;
    g->held = 1;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderGlyph_Blended(font, (Uint16)c, white);
    if (!s)
        return c == ' '; // nothing to render
    int w = s->w < maxx - minx ? s->w : maxx - minx;
    if (w < 0)
        w = 0;
    g->w = (unsigned char)w;
    g->h = (unsigned char)s->h;
    for (int y = 0; y < s->h; y++) {
        const Uint32* row = (const Uint32*)((const Uint8*)s->pixels + y * s->pitch);
        for (int x = 0; x < w; x++)
            masks->push_back((unsigned char)(row[x] >> 24));
    }
    SDL_FreeSurface(s);
    return true;
}

// The text composed from the data is SDL_ttf's rendering, pixel for pixel.
bool SameRendering(const WebFont& f, TTF_Font* font, const std::string& text)
{
    if (!SameSize(f, font, text))
        return false;
    int w, h;
    MeasureWebText(f, text.c_str(), &w, &h);
    std::vector<unsigned char> coverage((size_t)(w * h), 0);
    ComposeWebText(f, text.c_str(), w, h, coverage.data());
    SDL_Color colour = {0x19, 0x34, 0x41, 0};
    SDL_Surface* s = TTF_RenderText_Blended(font, text.c_str(), colour);
    if (!s)
        return w == 0;
    bool same = s->w == w && s->h == h;
    for (int y = 0; same && y < h; y++) {
        const Uint32* row = (const Uint32*)((const Uint8*)s->pixels + y * s->pitch);
        for (int x = 0; same && x < w; x++)
            same = row[x] == (0x193441u | (Uint32)coverage[(size_t)(y * w + x)] << 24);
    }
    SDL_FreeSurface(s);
    return same;
}

bool Build(TTF_Font* font, int size, Face* face)
{
    WebFont& f = face->font;
    f.size = size;
    f.ascent = TTF_FontAscent(font);
    f.height = TTF_FontHeight(font);
    const std::string held = Held(size);
    for (int c = first; c <= last; c++) {
        WebGlyph& g = f.glyphs[c - first];
        g = WebGlyph();
        if (held.find((char)c) != std::string::npos && !ReadGlyph(font, c, &g, &face->masks)) {
            std::fprintf(stderr, "zarnel_vera_font: no glyph for '%c' at %d\n", c, size);
            return false;
        }
    }
    face->Link();
    // A pair that the plain walk does not draw as SDL_ttf does is kerned:
    // find the smallest pen step that explains it. (Its width alone may be
    // explained by a larger, wrong one.)
    for (char a : held) {
        for (char b : held) {
            std::string pair{a, b};
            bool found = SameRendering(f, font, pair);
            for (int step = 1; step <= 16 && !found; step++) {
                int dx = step % 2 ? -(step + 1) / 2 : step / 2;
                face->kerns.push_back({(unsigned char)a, (unsigned char)b, (signed char)dx});
                face->Link();
                found = SameRendering(f, font, pair);
                if (!found)
                    face->kerns.pop_back();
            }
            face->Link();
            if (!found) {
                std::fprintf(stderr, "zarnel_vera_font: cannot explain \"%s\" at %d\n", pair.c_str(), size);
                return false;
            }
        }
    }
    std::vector<std::string> texts;
    for (const char* text : gameTexts) {
        if (std::strspn(text, held.c_str()) == std::strlen(text))
            texts.push_back(text);
    }
    // Every pair again, now that all kerning is known, and all characters
    // in one text both ways round.
    for (char c : held) {
        for (char d : held)
            texts.push_back(std::string{c, d});
    }
    texts.push_back(held);
    texts.push_back(std::string(held.rbegin(), held.rend()));
    for (const std::string& t : texts) {
        if (!SameRendering(f, font, t)) {
            std::fprintf(stderr, "zarnel_vera_font: \"%s\" at %d differs from SDL_ttf's\n", t.c_str(), size);
            return false;
        }
    }
    // A character left out is refused, as one outside 32..126 is.
    int w, h;
    for (int c = first; c <= last; c++) {
        char text[2] = {(char)c, 0};
        if (held.find((char)c) == std::string::npos && MeasureWebText(f, text, &w, &h)) {
            std::fprintf(stderr, "zarnel_vera_font: '%c' is left out at %d but measures\n", c, size);
            return false;
        }
    }
    return true;
}

void Write(std::FILE* out, const std::vector<Face>& faces)
{
    std::fprintf(out, "// Vera as SDL_ttf draws it, written by tools/vera_font.cpp: do not edit.\n"
                      "#include \"platform/web/web_font.h\"\n\n");
    for (const Face& face : faces) {
        int size = face.font.size;
        std::fprintf(out, "static const WebKern kerns%d[] = {\n", size);
        for (const WebKern& k : face.kerns)
            std::fprintf(out, "    {%d, %d, %d},\n", k.first, k.second, k.dx);
        if (face.kerns.empty())
            std::fprintf(out, "    {0, 0, 0},\n");
        std::fprintf(out, "};\n\nstatic const unsigned char masks%d[] = {", size);
        for (size_t i = 0; i < face.masks.size(); i++)
            std::fprintf(out, "%s%d,", i % 24 ? "" : "\n   ", face.masks[i]);
        std::fprintf(out, "\n    0};\n\n");
    }
    std::fprintf(out, "const WebFont webFonts[%d] = {\n", (int)faces.size());
    for (const Face& face : faces) {
        const WebFont& f = face.font;
        std::fprintf(out, "    {%d, %d, %d, {\n", f.size, f.ascent, f.height);
        for (int c = first; c <= last; c++) {
            const WebGlyph& g = f.glyphs[c - first];
            std::fprintf(out, "        {%d, %d, %d, %d, %d, %d, %d, %d}, // %d\n", g.minx, g.maxx, g.miny,
                         g.maxy, g.advance, g.w, g.h, g.held, c);
        }
        std::fprintf(out, "    }, kerns%d, %d, masks%d},\n", f.size, f.kernCount, f.size);
    }
    std::fprintf(out, "};\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarnel_vera_font Vera.ttf OUT.cpp\n");
        return 2;
    }
    if (TTF_Init() < 0) {
        std::fprintf(stderr, "zarnel_vera_font: SDL_ttf failed to start: %s\n", TTF_GetError());
        return 1;
    }
    std::vector<Face> faces(3);
    for (int i = 0; i < 3; i++) {
        TTF_Font* font = TTF_OpenFont(argv[1], sizes[i]);
        if (!font) {
            std::fprintf(stderr, "zarnel_vera_font: cannot open %s: %s\n", argv[1], TTF_GetError());
            return 1;
        }
        bool built = Build(font, sizes[i], &faces[i]);
        TTF_CloseFont(font);
        if (!built)
            return 1;
    }
    TTF_Quit();
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "zarnel_vera_font: cannot write %s\n", argv[2]);
        return 1;
    }
    Write(out, faces);
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "zarnel_vera_font: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
