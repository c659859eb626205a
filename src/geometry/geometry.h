#pragma once

// True when segment (x1,y1)-(x2,y2) and segment (x3,y3)-(x4,y4) cross
// strictly inside both; the crossing point, taken on the second segment, then
// goes to *outX, *outY. Touching, parallel and collinear segments do not
// cross, and on false the outputs are left alone.
bool SegmentsIntersect(float x1, float y1, float x2, float y2,
                       float x3, float y3, float x4, float y4,
                       float* outX, float* outY);

// Cosine of the angle between vectors a and b; NaN if either is zero.
float DirectionCosine(float ax, float ay, float bx, float by);

// v held within low..high; a NaN v stays as it is.
inline float Clamp(float v, float low, float high)
{
    return v < low ? low : (v > high ? high : v);
}
