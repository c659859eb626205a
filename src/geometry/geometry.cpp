#include "geometry/geometry.h"

#include <math.h>

bool SegmentsIntersect(float x1, float y1, float x2, float y2,
                       float x3, float y3, float x4, float y4,
                       float* outX, float* outY)
{
    float dy12 = y2 - y1;
    float dx34 = x4 - x3;
    float dx12 = x2 - x1;
    float dy34 = y4 - y3;
    float d = dy12 * dx34 - dx12 * dy34;
    if (d == 0)
        return false;
    float dy13 = y3 - y1;
    float dx13 = x3 - x1;
    float u = (dx12 * dy13 - dy12 * dx13) / d; // along the second segment
    float t = (dx34 * dy13 - dy34 * dx13) / d; // along the first
    // Strict on both sides: touching is no crossing, and NaN fails too.
    if (!(u > 0 && u < 1 && t > 0 && t < 1))
        return false;
    *outX = x3 + dx34 * u;
    *outY = y3 + dy34 * u;
    return true;
}

float DirectionCosine(float ax, float ay, float bx, float by)
{
    float ia = 1 / sqrtf(ax * ax + ay * ay);
    float ib = 1 / sqrtf(bx * bx + by * by);
    return (ax * ia) * (bx * ib) + (ay * ia) * (by * ib);
}
