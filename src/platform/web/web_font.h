#pragma once

// Vera at one of the game's sizes as SDL_ttf draws it, for the printable
// ASCII characters 32..126 that it holds. Written at build time from the
// real SDL_ttf by tools/vera_font.cpp, which checks the text it composes
// against SDL_ttf's.
struct WebGlyph {
    signed char minx, maxx, miny, maxy, advance; // TTF_GlyphMetrics, in pixels
    unsigned char w, h; // the coverage SDL_ttf copies: columns (its rendering's
                        // width, cut to maxx - minx) and rows
    unsigned char held; // 0 for a character left out at this size
};

// A pair of characters whose pen step SDL_ttf's kerning changes by dx.
struct WebKern {
    unsigned char first, second;
    signed char dx;
};

struct WebFont {
    int size;   // the point size SDL_ttf opened
    int ascent; // TTF_FontAscent: a glyph's first row is ascent - maxy
    int height; // TTF_FontHeight: no text is less high
    WebGlyph glyphs[95];
    const WebKern* kerns;
    int kernCount;
    // Every held glyph's coverage, w x h bytes row by row, one glyph after
    // another in character order: a glyph's start is where those before it
    // end, which is worked out rather than stored (each start would be four
    // bytes more for the page to download).
    const unsigned char* masks;
};

// Vera at 8, 12 and 24 points.
extern const WebFont webFonts[3];

// What the 24-point font holds: the titles' characters ("V E D I D I",
// "Well Done!", "Not solved", "More", "Settings", "Daily " and a date), and
// no more, for every glyph is downloaded; the menu's tests check the
// screens' titles against it. The 8- and 12-point fonts, which draw
// whatever the records and notes say, hold every printable ASCII character.
const char webTitleCharacters[] = " !-0123456789DEIMNSVWadegilnorstvy";
