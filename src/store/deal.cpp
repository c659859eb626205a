/*
 * Starts a deal empty, each outline place holding its own slot number.
 */
#include "store/deal.h"

Deal::Deal()
    : size(0), seedKnown(false), seed(0), drawnKnown(false), drawn(0), daily(false), day(0),
      parKnown(false), par(0)
{
    for (int i = 0; i < mostPoints; i++)
        outline[i] = i;
}
