#pragma once

#include "platform/web/web_font.h"

// SDL_ttf 2.0.11's two walks over a Latin-1 text, done on a WebFont: the box
// TTF_SizeText reports and the coverage TTF_RenderText_Blended draws, so that
// the browser's text is the desktop's to the pixel. Both return false for a
// character the font does not hold: outside 32..126, or left out at its size.

// TTF_SizeText: from the pen's leftmost ink to its rightmost ink or advance;
// at least the font's height, more when a glyph reaches lower.
bool MeasureWebText(const WebFont& font, const char* text, int* w, int* h);

// The alpha channel of TTF_RenderText_Blended, into coverage (w x h bytes,
// zeroed; w and h from MeasureWebText). As SDL_ttf does: the pen steps by
// advances and kerning, a first glyph reaching left of its pen moves the
// whole text right, each glyph's coverage is OR-ed in, rows outside the box
// are skipped, and a row running past the right edge goes on into the next
// row until the buffer ends.
bool ComposeWebText(const WebFont& font, const char* text, int w, int h, unsigned char* coverage);
