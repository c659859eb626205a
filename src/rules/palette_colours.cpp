/*
 * Darkens the channels separately, then joins them: 0xFF193441 gives 0xFF092431.
 */
#include "rules/palette_colours.h"

static unsigned int DarkerChannel(unsigned int colour, int shift)
{
    unsigned int v = (colour >> shift) & 0xFF;
    // Compared first, since unsigned 10 - 16 would wrap.
    return (v > 16 ? v - 16 : 0) << shift;
}

unsigned int DarkerColour(unsigned int colour)
{
    return 0xFF000000 | DarkerChannel(colour, 16) | DarkerChannel(colour, 8) | DarkerChannel(colour, 0);
}
