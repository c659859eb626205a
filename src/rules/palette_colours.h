#pragma once

// The game's colours as 0xAARRGGBB words, by palette index, written once:
// Game::Start gives them to its Palette in this order, F1's list on the
// desktop is drawn in them, and the build writes them into the page's CSS
// and the icon's drawing (tools/palette.cpp).
static const int paletteSize = 6;
static const unsigned int paletteColours[paletteSize] = {
    0xFFFCFFF5, // 0: the background; the selected point's face
    0xFFD1DBBD, // 1: titles and results, buttons, the selected point's neighbours
    0xFF91AA9D, // 2: edges, points' faces, the selected button
    0xFF3E606F, // 3: panels, points' rims, the selected point's edges
    0xFF193441, // 4: captions and the cursor
    0xFFD8432E, // 5: crossing edges while the info display is on: a warm red
};

// A colour with 16 taken off each of red, green and blue (floored at 0),
// opaque: the rim drawn around a box of that colour.
unsigned int DarkerColour(unsigned int colour);
