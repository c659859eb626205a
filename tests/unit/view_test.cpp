/*
 * Checks how a view centred on a world point maps coordinates to the screen. The tests call
 * CentreOn first, then read the window's edges and the converted points. The screen is 1 unit high
 * and 1 / 0.75 = 1.3333 wide, so its middle is (0.6667, 0.5).
 */
#include <gtest/gtest.h>

#include <math.h>

#include "render/canvas.h"
#include "render/view.h"
#include "support/game_harness.h"

namespace {

// The game's own view, with the aspect the real Canvas sets.
class CentredView : public ::testing::Test {
protected:
    // Must be declared before the view pointer, whose initialiser reads it: members are
    // initialised in declaration order.
    GameHarness harness;
    View* view = harness.game->view;
};

TEST_F(CentredView, OriginIsTheMiddleOfTheScreen)
{
    ASSERT_EQ(ScreenAspect, 0.75f);
    view->CentreOn(0, 0);
    EXPECT_EQ(view->left, -0.6666667f);
    EXPECT_EQ(view->right, 0.6666667f);
    EXPECT_EQ(view->top, -0.5f);
    EXPECT_EQ(view->bottom, 0.5f);
    EXPECT_EQ(view->ToScreenX(0), 0.6666667f);
    EXPECT_EQ(view->ToScreenY(0), 0.5f);
    EXPECT_EQ(view->ToScreenX(-0.6666667f), 0.0f);
    EXPECT_EQ(view->ToScreenY(-0.5f), 0.0f);
    EXPECT_EQ(view->ToScreenX(0.6666667f), 1.3333334f);
    EXPECT_EQ(view->ToScreenY(0.5f), 1.0f);
    EXPECT_EQ(view->ScaleLength(0.02f), 0.02f);
}

TEST_F(CentredView, AnyCentreMapsToTheMiddleOfTheScreen)
{
    const float centres[][2] = {
        {0.3f, -0.2f}, {-0.45f, 0.17f}, {1.0f, 1.0f}, {-2.75f, 3.1f},
        {0.0001f, -0.0001f}, {12.5f, -40.0f}, {0.6666667f, 0.5f},
    };
    for (const auto& c : centres) {
        view->CentreOn(c[0], c[1]);
        // A few float steps of the largest magnitude involved.
        float tol = 4e-7f * (1 + fabsf(c[0]) + fabsf(c[1]));
        // For the centre (12.5, -40) the tolerance is 4e-7 * 53.5, about 0.00002, since float
        // rounding grows with the coordinates.
        EXPECT_NEAR(view->ToScreenX(c[0]), 0.6666667f, tol) << c[0] << ", " << c[1];
        EXPECT_NEAR(view->ToScreenY(c[1]), 0.5f, tol) << c[0] << ", " << c[1];
        EXPECT_NEAR(view->bottom - view->top, 1.0f, tol);
        EXPECT_NEAR(view->right - view->left, 1.3333334f, tol);
        // The window's corners are the screen's.
        EXPECT_NEAR(view->ToScreenX(view->left), 0.0f, tol);
        EXPECT_NEAR(view->ToScreenY(view->bottom), 1.0f, tol);
    }
}

} // namespace
