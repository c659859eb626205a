/*
 * Works out window scales by plain arithmetic, with no state and no call to SDL.
 */
#include "platform/desktop/window_scale.h"

#include <stdlib.h>

int FittingWindowScale(int wanted, int width, int height)
{
    if (width <= 0 || height <= 0)
        return wanted;
    int scale = wanted;
    // Wanted 4 on 1366x768: 1280x960 is too tall, 960x720 fits, so the result is 3.
    while (scale > 1 && (320 * scale > width || 240 * scale > height))
        scale--;
    return scale;
}

int FittingScaleSetting(const char* setting, int width, int height)
{
    char* end;
    double wanted = strtod(setting, &end);
    // Rejects trailing text such as "2x"; the negated comparison also catches NaN.
    if (end == setting || *end || !(wanted > 0) || width <= 0 || height <= 0)
        return 0;
    if (320 * wanted <= width && 240 * wanted <= height)
        return 0;
    // Capped before it becomes an int: the screen brings it down anyway.
    int whole = wanted < 64 ? (int)wanted : 64;
    return FittingWindowScale(whole < 1 ? 1 : whole, width, height);
}
