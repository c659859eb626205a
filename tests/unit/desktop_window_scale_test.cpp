#include <gtest/gtest.h>

#include "platform/desktop/window_scale.h"

namespace {

TEST(DesktopWindowScale, LargestWholeScaleThatFitsTheScreen)
{
    const struct {
        int wanted, width, height;
        int scale;
    } cases[] = {
        {5, 1280, 1024, 4},  // 1600x1200 would not fit
        {4, 1280, 1024, 4},  // exactly as wide as the screen
        {3, 1280, 1024, 3},  // fits: kept, never raised
        {16, 1920, 1080, 4}, // the height decides: 5 x 240 = 1200
        {16, 3840, 2160, 9},
        {3, 800, 600, 2},
        {2, 640, 479, 1},    // one pixel short
        {3, 200, 150, 1},    // not even 1 fits: 1 all the same
        {7, 0, 0, 7},        // screen size unknown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted) + " on " + std::to_string(c.width) + "x"
                     + std::to_string(c.height));
        EXPECT_EQ(FittingWindowScale(c.wanted, c.width, c.height), c.scale);
    }
}

} // namespace
