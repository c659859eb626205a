#include "platform/desktop/window_scale.h"

int FittingWindowScale(int wanted, int width, int height)
{
    if (width <= 0 || height <= 0)
        return wanted;
    int scale = wanted;
    while (scale > 1 && (320 * scale > width || 240 * scale > height))
        scale--;
    return scale;
}
