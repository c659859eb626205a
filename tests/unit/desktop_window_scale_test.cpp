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

// SDL12COMPAT_WINDOW_SCALING as the user set it: fractional values are
// sdl12-compat's too, and whatever does not fit is brought down as --scale is.
TEST(DesktopWindowScale, ASettingFromTheEnvironmentIsCappedToTheScreen)
{
    const struct {
        const char* setting;
        int width, height;
        int scale; // 0: left as it is
    } cases[] = {
        {"16", 1280, 1024, 4},
        {"4", 1280, 1024, 0},     // exactly as wide: fits
        {"4.5", 1280, 1024, 4},   // 1440 wide: the whole scale below
        {"2.5", 1280, 1024, 0},   // fractional and fitting: sdl12-compat's to scale
        {"0.5", 200, 150, 0},     // smaller than the screen
        {"3", 640, 480, 2},
        {"1.5", 320, 240, 1},     // not even the next whole scale up fits: 1
        {"1e300", 1920, 1080, 4}, // absurdly large
        {"16", 0, 0, 0},          // screen size unknown
        {"", 1280, 1024, 0},      // no number: sdl12-compat's to read
        {"abc", 1280, 1024, 0},
        {"5x", 1280, 1024, 0},
        {"-3", 1280, 1024, 0},
        {"0", 1280, 1024, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.setting + "\" on " + std::to_string(c.width) + "x"
                     + std::to_string(c.height));
        EXPECT_EQ(FittingScaleSetting(c.setting, c.width, c.height), c.scale);
    }
}

} // namespace
