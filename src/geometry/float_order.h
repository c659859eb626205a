#pragma once

#include <stdint.h>
#include <string.h>

// Floats compared through their bits: without a floating-point unit a float
// comparison is a call, an integer one an instruction.

inline uint32_t FloatBits(float f)
{
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    return u;
}

// The float's size as an integer, in the same order; NaNs come above the
// infinity, 0x7F800000.
inline uint32_t FloatMagnitude(float f)
{
    return FloatBits(f) & 0x7FFFFFFFu;
}

// The float's place in the order of floats as an integer: one float apart is
// one apart, -0 and +0 meet at 0, and a NaN lies beyond the infinity of its
// sign.
inline int32_t OrderedFloat(float f)
{
    uint32_t u = FloatBits(f);
    return (u & 0x80000000u) ? -(int32_t)(u & 0x7FFFFFFFu) : (int32_t)u;
}

// 0 <= v && v < high, as the float comparisons decide it, NaN included (a
// NaN v lies beyond one end or the other; high is not NaN).
inline bool FloatWithin(float v, float high)
{
    int32_t o = OrderedFloat(v);
    return o >= 0 && o < OrderedFloat(high);
}
