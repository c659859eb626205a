#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <string.h>

#include <random>
#include <vector>

#include "geometry/float_order.h"
#include "geometry/geometry.h"

namespace {

TEST(SegmentsIntersect, CrossesOnlyStrictlyInsideBoth)
{
    // The crossing points can be checked by eye. In the off-centre case S runs along y = 0 and T
    // along x = 1, so they meet at (1, 0), a quarter of the way along both.
    struct Case {
        const char* name;
        float s[4]; // x1, y1, x2, y2
        float t[4]; // x3, y3, x4, y4
        bool crosses;
        float x, y; // the crossing point when crosses
    } cases[] = {
        {"proper crossing", {0, 0, 2, 2}, {0, 2, 2, 0}, true, 1, 1},
        {"proper crossing, reversed", {2, 2, 0, 0}, {2, 0, 0, 2}, true, 1, 1},
        {"off-centre crossing", {0, 0, 4, 0}, {1, -1, 1, 3}, true, 1, 0},
        {"crossing near an end", {0, 0, 8, 8}, {0, 1, 1, 0}, true, 0.5f, 0.5f},
        {"shared endpoint", {0, 0, 1, 0}, {1, 0, 1, 1}, false, 0, 0},
        {"same segment", {0, 0, 1, 1}, {0, 0, 1, 1}, false, 0, 0},
        {"T-junction, end of T on S", {0, 0, 2, 0}, {1, 0, 1, 1}, false, 0, 0},
        {"T-junction, end of S on T", {1, 0, 1, 1}, {0, 0, 2, 0}, false, 0, 0},
        {"T-junction, far end of T on S", {0, 0, 2, 0}, {1, 1, 1, 0}, false, 0, 0},
        {"T-junction, far end of S on T", {1, 1, 1, 0}, {0, 0, 2, 0}, false, 0, 0},
        {"parallel", {0, 0, 2, 0}, {0, 1, 2, 1}, false, 0, 0},
        {"parallel, opposite directions (d is -0)", {0, 0, 1, 0}, {1, 5, 0, 5}, false, 0, 0},
        {"collinear overlap", {0, 0, 2, 0}, {1, 0, 3, 0}, false, 0, 0},
        {"collinear, one inside the other", {0, 0, 4, 4}, {1, 1, 2, 2}, false, 0, 0},
        {"S of zero length on T", {1, 1, 1, 1}, {0, 0, 2, 2}, false, 0, 0},
        {"T of zero length on S", {0, 2, 2, 0}, {1, 1, 1, 1}, false, 0, 0},
        {"both of zero length", {1, 1, 1, 1}, {1, 1, 1, 1}, false, 0, 0},
        {"lines cross beyond S", {0, 0, 1, 0}, {2, -1, 2, 1}, false, 0, 0},
        {"lines cross beyond T", {2, -1, 2, 1}, {0, 0, 1, 0}, false, 0, 0},
        {"lines cross before S", {1, 0, 2, 0}, {0, -1, 0, 1}, false, 0, 0},
        {"lines cross beyond both", {0, 0, 1, 1}, {3, 0, 2, 1}, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Sentinels that a false result must leave alone.
        float outX = -123.5f, outY = 456.25f;
        // The outputs are passed on misses too, because the function may write them only when it
        // returns true.
        bool got = SegmentsIntersect(c.s[0], c.s[1], c.s[2], c.s[3],
                                     c.t[0], c.t[1], c.t[2], c.t[3], &outX, &outY);
        EXPECT_EQ(got, c.crosses) << c.name;
        if (c.crosses) {
            EXPECT_FLOAT_EQ(outX, c.x) << c.name;
            EXPECT_FLOAT_EQ(outY, c.y) << c.name;
        } else {
            // Exact comparison is right here: -123.5 and 456.25 have exact float forms, so any
            // difference means that something was written.
            EXPECT_EQ(outX, -123.5f) << c.name;
            EXPECT_EQ(outY, 456.25f) << c.name;
        }
    }
}

TEST(SegmentsIntersect, TakesTheCrossingPointOnTheSecondSegment)
{
    // S crosses the vertical T at x = 0.1; the point is interpolated along T
    // from its start (0.1, -0.3), so its x is T's x exactly, whatever the
    // rounding along S.
    float outX = 0, outY = 0;
    ASSERT_TRUE(SegmentsIntersect(-0.7f, 0.3f, 0.9f, -0.2f, 0.1f, -0.3f, 0.1f, 0.6f, &outX, &outY));
    EXPECT_EQ(outX, 0.1f);
    // Halfway along S, x is -0.7 + 0.8 = 0.1 and y is 0.3 - 0.25 = 0.05. Unlike x, this value does
    // go through rounding, hence the tolerance.
    EXPECT_NEAR(outY, 0.05f, 1e-6f);
}

TEST(DirectionCosine, IsTheCosineOfTheAngleBetween)
{
    // The lengths must cancel out: (3, 4) and (4, 3) give 24 / (5 * 5) = 0.96, and the last row
    // pairs lengths a million times apart.
    struct Case {
        float ax, ay, bx, by;
        float cosine;
    } cases[] = {
        {0, -1, 0, -5, 1},
        {1, 0, 0, 3, 0},
        {-1, 0, 1, 0, -1},
        {3, 4, 4, 3, 0.96f},
        {1, 1, -2, 0, -0.70710677f},
        {0.001f, 0, 1000, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DirectionCosine(c.ax, c.ay, c.bx, c.by), c.cosine, 1e-6f)
            << "(" << c.ax << ", " << c.ay << ") and (" << c.bx << ", " << c.by << ")";
    }
}

TEST(DirectionCosine, IsNaNWithAZeroVector)
{
    // NaN compares unequal even to itself, so isnan is needed here. A caller that compares the
    // cosine with a limit gets false for a zero vector.
    EXPECT_TRUE(isnan(DirectionCosine(0, 0, 1, 0)));
    EXPECT_TRUE(isnan(DirectionCosine(0, 1, 0, 0)));
    EXPECT_TRUE(isnan(DirectionCosine(0, 0, 0, 0)));
}

// The integer comparisons that stand in for float ones decide as the float
// comparisons do: for every special value and for a million random bit
// patterns, NaNs included.
TEST(FloatOrder, DecidesAsFloatComparisons)
{
    std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 1.3333334f, 0.75f, FLT_MIN, -FLT_MIN,
                                 FLT_MAX, -FLT_MAX, 1e-45f, -1e-45f, INFINITY, -INFINITY, NAN, -NAN};
    for (float v : {0.0f, 1.0f, 1.3333334f}) {
        values.push_back(nextafterf(v, INFINITY));
        values.push_back(nextafterf(v, -INFINITY));
    }
    std::mt19937 random(5);
    for (int i = 0; i < 1000000; i++) {
        uint32_t bits = random();
        float f;
        memcpy(&f, &bits, sizeof f);
        values.push_back(f);
    }
    const float highs[] = {1.0f, 1.3333334f, 1e-45f, FLT_MAX, INFINITY};
    for (size_t i = 0; i < values.size(); i++) {
        float v = values[i];
        for (float high : highs)
            ASSERT_EQ(FloatWithin(v, high), v >= 0 && v < high) << v << " below " << high;
        // Against a neighbour in the list and the specials: the order of
        // any two floats that are not NaN.
        float w = values[(i * 7919) % values.size()];
        if (v == v && w == w) {
            ASSERT_EQ(OrderedFloat(v) < OrderedFloat(w), v < w) << v << ", " << w;
            ASSERT_EQ(OrderedFloat(v) == OrderedFloat(w), v == w) << v << ", " << w;
            ASSERT_EQ(FloatMagnitude(v) < FloatMagnitude(w), fabsf(v) < fabsf(w)) << v << ", " << w;
        }
    }
}

} // namespace
