#pragma once

// SDL_ttf's metrics for Vera.ttf at the game's sizes, in whole pixels, for
// the printable ASCII characters 32..126 (see font_metrics.cpp).
struct WebGlyph {
    signed char minx, maxx, miny, maxy, advance;
};

// A pair of characters whose pen step SDL_ttf adjusts by dx.
struct WebKern {
    unsigned char first, second;
    signed char dx;
};

struct WebFontMetrics {
    int size;   // pixels per em
    int ascent; // baseline row, from the top of the text
    int height; // the smallest height SDL_ttf reports
    WebGlyph glyphs[95];
    const WebKern* kerns;
    int kernCount;
};

extern const WebFontMetrics webFontMetrics[3];
