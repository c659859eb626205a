#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.h"

namespace {

class ShapesTest : public CanvasFixture {};

struct Point {
    int x, y;
};

// The arc from (0.5, 0.5), radius 0.1, angles 0 to a quarter turn: it starts
// straight below the centre and ends to its right.
const std::vector<Point> kQuarterArc = {
    {119, 143}, {124, 142}, {128, 141}, {132, 139}, {136, 136},
    {139, 132}, {141, 128}, {143, 124}, {143, 119},
};

// Chords between consecutive pixel points.
void DrawChords(SDL_Surface* s, const std::vector<Point>& points, Uint32 colour, bool antialias)
{
    for (size_t i = 1; i < points.size(); i++) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        if (antialias)
            RasterLineAA(a.x, a.y, b.x, b.y, s, colour);
        else
            RasterLine(a.x, a.y, b.x, b.y, s, colour);
    }
}

SDL_Surface* WithChords(const std::vector<Point>& points, Uint32 colour, bool antialias)
{
    SDL_Surface* s = CanvasFixture::Blank();
    DrawChords(s, points, colour, antialias);
    return s;
}

SDL_Surface* WithDisk(int xc, int yc, int r, Uint32 colour)
{
    SDL_Surface* s = CanvasFixture::Blank();
    RasterDisk(xc, yc, r, s, colour);
    return s;
}

TEST_F(ShapesTest, QuarterArcJoinsNinePoints)
{
    const Uint32 c = 0xFFFFFFFF;
    canvas->DrawArc(0.5f, 0.5f, 0.1f, 0.0f, 1.570795f, c, false);
    EXPECT_TRUE(ScreenIs(WithChords(kQuarterArc, c, false), "plain"));

    SDL_FillRect(screen, NULL, kBackground);
    canvas->DrawArc(0.5f, 0.5f, 0.1f, 0.0f, 1.570795f, 0xFF0000FF, true);
    EXPECT_TRUE(ScreenIs(WithChords(kQuarterArc, 0xFF0000FF, true), "antialiased"));
}

TEST_F(ShapesTest, ArcChordAfterAClippedChordStartsOnTheBorder)
{
    // Only the middle point P4 (x = -0.005) pokes past the left edge. The
    // chord P3-P4 ends on the border at row 114; the chord towards P5
    // starts there, not at row 124 where P4-P5 itself would cross.
    const Uint32 c = 0xFFFFFFFF;
    canvas->DrawArc(0.095f, 0.5f, 0.1f, -1.570795f - 2.0f, -1.570795f + 2.0f, c, false);
    const std::vector<Point> points = {
        {32, 97}, {21, 95}, {9, 99}, {1, 108}, {0, 114},
        {1, 130}, {9, 139}, {21, 143}, {32, 141},
    };
    EXPECT_TRUE(ScreenIs(WithChords(points, c, false), "left_edge"));
}

TEST_F(ShapesTest, ArcWhollyOutsideDrawsNothing)
{
    canvas->DrawArc(-0.5f, 0.5f, 0.1f, 0.0f, 6.28318f, 0xFFFFFFFF, false);
    canvas->DrawArc(0.5f, 1.5f, 0.1f, 0.0f, 6.28318f, 0xFFFFFFFF, true);
    EXPECT_TRUE(ScreenIs(Blank(), "outside"));
}

TEST_F(ShapesTest, DiskRadiusScalesLikeAVerticalDistance)
{
    const Uint32 c = 0xFF00FF00;
    struct Case {
        const char* name;
        float r;
        int pixels; // 0: nothing drawn
    } cases[] = {
        {"r0_1", 0.1f, 23},
        {"r0_02", 0.02f, 4},
        {"r0_028", 0.028f, 6},
        {"one_pixel", 0.0042f, 1},
        // one pixel as a horizontal distance, none as a vertical one
        {"below_one_pixel", 0.00418f, 0},
    };
    for (const Case& k : cases) {
        SDL_FillRect(screen, NULL, kBackground);
        canvas->FillDisk(0.5f, 0.5f, k.r, c);
        EXPECT_TRUE(ScreenIs(k.pixels ? WithDisk(119, 119, k.pixels, c) : Blank(), k.name));
    }
}

TEST_F(ShapesTest, DiskIsDrawnWholeOrNotAtAll)
{
    const Uint32 c = 0xFF00FF00;
    const float w = W();
    struct Case {
        const char* name;
        float cx, cy;
        bool drawn;
        int px, py;
    } cases[] = {
        // the box may touch the left and top edges
        {"left_at_0", 0.1f, 0.5f, true, 23, 119},
        {"top_at_0", 0.5f, 0.1f, true, 119, 23},
        {"just_inside_bottom", 0.5f, 0.8999f, true, 119, 215},
        {"past_left", 0.0999f, 0.5f, false, 0, 0},
        {"past_top", 0.5f, 0.0999f, false, 0, 0},
        {"past_right", 1.3f, 0.5f, false, 0, 0},
        {"reaches_right", w - 0.1f, 0.5f, false, 0, 0},
        {"reaches_bottom", 0.5f, 0.9f, false, 0, 0},
        {"far_outside", -2.0f, 3.0f, false, 0, 0},
    };
    for (const Case& k : cases) {
        SDL_FillRect(screen, NULL, kBackground);
        canvas->FillDisk(k.cx, k.cy, 0.1f, c);
        EXPECT_TRUE(ScreenIs(k.drawn ? WithDisk(k.px, k.py, 23, c) : Blank(), k.name));
    }
}

TEST_F(ShapesTest, WorldShapesGoThroughTheView)
{
    // A window two units high: the world radius 0.2 is 0.1 on the screen.
    view->left = 0.0f;
    view->top = 0.0f;
    view->right = 2 * W();
    view->bottom = 2.0f;
    canvas->SetSpace(SPACE_WORLD);
    canvas->FillDisk(1.0f, 1.0f, 0.2f, 0xFF00FF00);
    canvas->DrawArc(1.0f, 1.0f, 0.2f, 0.0f, 1.570795f, 0xFFFFFFFF, false);

    SDL_Surface* expected = WithDisk(119, 119, 23, 0xFF00FF00);
    DrawChords(expected, kQuarterArc, 0xFFFFFFFF, false);
    EXPECT_TRUE(ScreenIs(expected, "scaled"));
}

TEST_F(ShapesTest, PointHalfOffTheScreenLosesItsDiskButNotItsLine)
{
    view->CentreOn(0.0f, 0.0f);
    canvas->SetSpace(SPACE_WORLD);
    // World x -0.68 is a little left of the screen.
    canvas->DrawLine(0.0f, 0.0f, -0.68f, 0.0f, 0xFFFFFFFF);
    canvas->FillDisk(-0.68f, 0.0f, 0.02f, 0xFF00FF00);
    canvas->FillDisk(0.0f, 0.0f, 0.02f, 0xFF00FF00);

    SDL_Surface* expected = Blank();
    RasterLine(0, 119, 159, 119, expected, 0xFFFFFFFF);
    RasterDisk(159, 119, 4, expected, 0xFF00FF00);
    EXPECT_TRUE(ScreenIs(expected, "half_off"));
}

} // namespace
