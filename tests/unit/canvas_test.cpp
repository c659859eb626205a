#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "canvas_fixture.h"
#include "render/cached_text.h"

namespace {

class CanvasTest : public CanvasFixture {};

// An image with one RasterLine between pixel points, or none.
SDL_Surface* WithLine(bool drawn, int x0, int y0, int x1, int y1, Uint32 colour)
{
    // When drawn is false the image stays blank and the coordinates are ignored, which is how a
    // case says that nothing may appear.
    SDL_Surface* s = CanvasFixture::Blank();
    if (drawn)
        RasterLine(x0, y0, x1, y1, s, colour);
    return s;
}

// An image with columns c0..c1 of rows r0..r1 set to colour, or none.
SDL_Surface* WithBox(bool drawn, int c0, int r0, int c1, int r1, Uint32 colour)
{
    SDL_Surface* s = CanvasFixture::Blank();
    if (drawn) {
        // The last column and row are included, hence the + 1: columns 23 to 46 make a width of
        // 24.
        SDL_Rect box = {(Sint16)c0, (Sint16)r0, (Uint16)(c1 - c0 + 1), (Uint16)(r1 - r0 + 1)};
        SDL_FillRect(s, &box, colour);
    }
    return s;
}

TEST_F(CanvasTest, PixelMappingTruncatesWith319And239)
{
    EXPECT_EQ(ScreenAspect, 0.75f);
    // The x cases fit x * 0.75 * 319 and the y cases y * 239, both cut to whole pixels: x = 0.5
    // gives 119.6 and so 119, and y = 0.999 gives 238.8 and so 238. The expected pixels in the
    // tests below follow from this.
    struct Case {
        float in;
        int pixel;
    } xs[] = {{0.0f, 0}, {0.5f, 119}, {1.0f, 239}, {1.3333f, 318}, {W(), 319}},
      ys[] = {{0.0f, 0}, {0.5f, 119}, {0.999f, 238}, {1.0f, 239}};
    for (const Case& c : xs)
        EXPECT_EQ(ToPixelX(c.in), c.pixel) << c.in;
    for (const Case& c : ys)
        EXPECT_EQ(ToPixelY(c.in), c.pixel) << c.in;
}

TEST_F(CanvasTest, LinesAreClippedToTheVisibleArea)
{
    const Uint32 c = 0xFFFFFFFF;
    const float w = W();
    // The px and py values are the end points after clipping. In "out_top_and_left" the line
    // satisfies x + y = 0.4, so it enters at (0, 0.4), pixel (0, 95), and leaves at (0.4, 0),
    // pixel (95, 0).
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        bool drawn;
        int px0, py0, px1, py1;
    } cases[] = {
        {"across", -0.5f, 0.5f, 2.0f, 0.5f, true, 0, 119, 319, 119},
        {"across_reversed", 2.0f, 0.5f, -0.5f, 0.5f, true, 0, 119, 319, 119},
        {"out_left", 0.5f, 0.5f, -0.5f, 0.5f, true, 0, 119, 119, 119},
        {"out_top_and_left", -0.1f, 0.5f, 0.5f, -0.1f, true, 0, 95, 95, 0},
        {"inside", 0.1f, 0.9f, 1.2f, 0.3f, true, 23, 215, 287, 71},
        {"both_left", -0.5f, 0.2f, -0.1f, 0.8f, false, 0, 0, 0, 0},
        {"both_below", 0.2f, 1.0f, 0.9f, 1.5f, false, 0, 0, 0, 0},
        // the end point itself is no proper crossing
        {"to_right_edge", 0.5f, 0.5f, w, 0.5f, false, 0, 0, 0, 0},
        {"to_bottom_edge", 0.5f, 0.5f, 0.5f, 1.0f, false, 0, 0, 0, 0},
        {"through_bottom_left", 0.5f, 0.5f, -0.5f, 1.5f, false, 0, 0, 0, 0},
        {"through_top_right", w - 0.5f, 0.5f, w + 0.5f, -0.5f, false, 0, 0, 0, 0},
        {"one_crossing", -0.5f, 0.5f, w, 0.5f, false, 0, 0, 0, 0},
        {"one_crossing_below", -0.5f, 0.5f, 0.5f, 1.0f, false, 0, 0, 0, 0},
        // x = 0 and y = 0 are inside
        {"to_left_edge", 0.5f, 0.5f, 0.0f, 0.5f, true, 0, 119, 119, 119},
        {"to_top_edge", 0.5f, 0.5f, 0.5f, 0.0f, true, 119, 0, 119, 119},
        {"top_left_corner", 0.0f, 0.0f, 0.5f, 0.5f, true, 0, 0, 119, 119},
    };
    for (const Case& k : cases) {
        // SetUp clears the screen once per test, not per case, so without this the previous case's
        // line would still be there.
        SDL_FillRect(screen, NULL, kBackground);
        canvas->DrawLine(k.x0, k.y0, k.x1, k.y1, c);
        // The case's name becomes part of the image file names, so several failing cases do not
        // overwrite each other's images.
        EXPECT_TRUE(ScreenIs(WithLine(k.drawn, k.px0, k.py0, k.px1, k.py1, c), k.name));
    }
}

TEST_F(CanvasTest, BoxesAreClampedWithExclusiveFarEdgesAndNotBlended)
{
    // The top byte is 0x80 so that blending would show: the comparison is exact and covers all
    // four bytes, so the value must arrive unchanged.
    const Uint32 c = 0x80112233;
    const float w = W();
    // The columns and rows here are the last ones filled. A far edge of 0.2 maps to pixel 47, so
    // the box ends at 46; "whole" likewise leaves column 319 and row 239 as background.
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        bool drawn;
        int c0, r0, c1, r1;
    } cases[] = {
        {"whole", 0.0f, 0.0f, w, 1.0f, true, 0, 0, 318, 238},
        {"small", 0.1f, 0.1f, 0.2f, 0.2f, true, 23, 23, 46, 46},
        {"past_top_left", -1.0f, -1.0f, 0.2f, 0.2f, true, 0, 0, 46, 46},
        {"past_bottom_right", 1.0f, 0.5f, 5.0f, 5.0f, true, 239, 119, 318, 238},
        {"left_of_screen", -1.0f, 0.2f, -0.5f, 0.5f, false, 0, 0, 0, 0},
        {"right_of_screen", w, 0.0f, 2.0f, 1.0f, false, 0, 0, 0, 0},
        {"below_screen", 0.0f, 1.0f, 1.0f, 2.0f, false, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SDL_FillRect(screen, NULL, kBackground);
        canvas->FillRect(k.x0, k.y0, k.x1, k.y1, c);
        EXPECT_TRUE(ScreenIs(WithBox(k.drawn, k.c0, k.r0, k.c1, k.r1, c), k.name));
    }

    // Without a screen there is nothing to fill.
    SDL_FillRect(screen, NULL, kBackground);
    // Only the canvas loses its pointer, and only for one call; ScreenIs reads the fixture's own
    // pointer to the screen.
    canvas->screen = NULL;
    canvas->FillRect(0.0f, 0.0f, 1.0f, 1.0f, c);
    canvas->screen = screen;
    EXPECT_TRUE(ScreenIs(Blank(), "no_screen"));
}

class CanvasTextTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        font = TTF_OpenFont("Vera.ttf", 12);
        ASSERT_TRUE(font != NULL) << "Vera.ttf must be in the working directory";
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, so the font may still
        // be null. It has to be closed before TTF_Quit shuts the library down.
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
        CanvasFixture::TearDown();
    }

    // The text blitted with its top-left corner at pixel (x, y), cut by the
    // image's edges.
    SDL_Surface* WithText(int x, int y, const char* text, SDL_Color colour)
    {
        SDL_Surface* s = Blank();
        SDL_Surface* rendered = TTF_RenderText_Blended(font, text, colour);
        // A blit takes only the position from this rectangle; the size comes from the source, and
        // SDL clips it to the image.
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_BlitSurface(rendered, NULL, s, &at);
        SDL_FreeSurface(rendered);
        return s;
    }

    TTF_Font* font = nullptr;
};

TEST_F(CanvasTextTest, TextIsAnchoredInsideAndCutAtTheEdges)
{
    const SDL_Color white = {255, 255, 255, 0};
    const char* text = "Well Done! Well Done!";
    // x = 1.3 maps to pixel 311, leaving 9 columns for the text, and y = 0.99 to 236, leaving 4
    // rows. The anchors at -0.001 would be cut to pixel 0, so these cases pass only if the
    // coordinate is rejected before it is mapped.
    struct Case {
        const char* name;
        float x, y;
        bool drawn;
        int px, py;
    } cases[] = {
        {"top_left", 0.0f, 0.0f, true, 0, 0},
        {"cut_right", 1.3f, 0.5f, true, 311, 119},
        {"cut_bottom", 0.5f, 0.99f, true, 119, 236},
        {"at_right_edge", W(), 0.5f, false, 0, 0},
        {"at_bottom_edge", 0.5f, 1.0f, false, 0, 0},
        {"left_of_screen", -0.001f, 0.5f, false, 0, 0},
        {"above_screen", 0.5f, -0.001f, false, 0, 0},
    };
    for (const Case& k : cases) {
        SDL_FillRect(screen, NULL, kBackground);
        canvas->DrawText(k.x, k.y, text, font, white);
        SDL_Surface* expected = k.drawn ? WithText(k.px, k.py, text, white) : Blank();
        if (k.drawn) {
            // If the cut left no text in the expected image, a canvas that drew nothing would
            // pass; at least one pixel must differ from the background.
            bool ink = false;
            for (int y = 0; y < expected->h && !ink; y++)
                for (int x = 0; x < expected->w && !ink; x++)
                    ink = PixelAt(expected, x, y) != (Uint32)kBackground;
            EXPECT_TRUE(ink) << "the expected image should show some text";
        }
        EXPECT_TRUE(ScreenIs(expected, k.name));
    }
}

// The canvas keeps the last texts it drew rendered, and the last sizes it
// measured: drawing and measuring many texts in turn, more than it keeps,
// some too long to keep, in two colours, gives what rendering and sizing
// each anew gives.
TEST_F(CanvasTextTest, KeptTextsDrawAndMeasureAsNewOnes)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 20; i++)
        texts.push_back("Text " + std::to_string(i * 37));
    // Narrow letters, so that the last of a long text is on the screen.
    texts.push_back(std::string(63, 'i'));
    texts.push_back(std::string(64, 'i'));
    texts.push_back(std::string(63, 'i') + "W");
    const SDL_Color colours[] = {{255, 255, 255, 0}, {200, 40, 90, 0}};
    for (int round = 0; round < 3; round++) {
        for (size_t k = 0; k < texts.size() * 2; k++) {
            // Each text with each colour, in an order that changes by round.
            size_t pick = (k * (round + 7)) % (texts.size() * 2);
            const char* text = texts[pick / 2].c_str();
            SDL_Color colour = colours[pick % 2];
            int px = (int)(pick * 13 % 120), py = (int)(pick * 29 % 220);
            SDL_FillRect(screen, NULL, kBackground);
            canvas->DrawText((float)px / 239.0f + 1e-4f, (float)py / 239.0f + 1e-4f, text, font, colour);
            ASSERT_TRUE(ScreenIs(WithText(px, py, text, colour), "kept")) << text << ", round " << round;

            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeText(font, text, &w, &h), 0);
            float width = -1, height = -1;
            ASSERT_TRUE(canvas->MeasureText(text, font, &width, &height));
            EXPECT_EQ(width, ((1.0f / 0.75f) / 320.0f) * (float)w) << text;
            EXPECT_EQ(height, (float)h * 0.004166667f) << text;
        }
    }
}

// A kept text on a patch of one pixel value is blended there once and then
// copied: what blitting it afresh gives, bit for bit, on patches of every
// kind of value, on patches that are not of one value, at the screen's
// edges, past them and inside a narrower clip rect, blitted once and twice.
TEST_F(CanvasTextTest, KeptTextOnOneValueIsWhatBlendingItGives)
{
    const SDL_Color colours[] = {{255, 255, 255, 0}, {200, 40, 90, 0}};
    const Uint32 values[] = {0x00102030, 0xFF3E606F, 0x00000000, 0xFFFFFFFF, 0x7F808080};
    struct Place {
        const char* name;
        int x, y;
        bool narrowClip; // the clip rect a pixel inside the text's far corner
        int oneOff;      // one pixel under the text of another value: 1 under
                         // ink, 2 at the corner, beside the ink
    } places[] = {
        {"inside", 40, 50, false, 0},        {"top left", 0, 0, false, 0},
        {"at the far edges", -1, -1, false, 0}, {"past the right", 300, 10, false, 0},
        {"past the bottom", 10, 230, false, 0}, {"narrow clip", 40, 50, true, 0},
        {"one pixel under ink off", 40, 50, false, 1}, {"one pixel beside ink off", 40, 50, false, 2},
    };
    CachedText kept;
    SDL_Surface* fresh = NewScreenSurface(320, 240, 0);
    size_t bytes = (size_t)screen->pitch * screen->h;
    for (const SDL_Color& colour : colours) {
        ASSERT_TRUE(kept.Set("Main Menu", font, colour));
        // A pixel of the text with ink, and the corner without.
        SDL_Surface* ink = TTF_RenderText_Blended(font, "Main Menu", colour);
        int inkX = -1, inkY = -1;
        for (int j = 0; j < ink->h && inkX < 0; j++) {
            for (int i = 0; i < ink->w && inkX < 0; i++) {
                if ((((Uint32*)((Uint8*)ink->pixels + j * ink->pitch))[i] >> 24) > 0) {
                    inkX = i;
                    inkY = j;
                }
            }
        }
        ASSERT_EQ(((Uint32*)ink->pixels)[0] >> 24, 0u);
        SDL_FreeSurface(ink);
        ASSERT_GE(inkX, 0);
        for (Uint32 value : values) {
            for (const Place& p : places) {
                for (int times = 1; times <= 2; times++) {
                    int x = p.x < 0 ? 320 - kept.Width() : p.x;
                    int y = p.y < 0 ? 240 - kept.Height() : p.y;
                    SDL_FillRect(screen, NULL, value);
                    if (p.oneOff == 1)
                        PutPixel(x + inkX, y + inkY, screen, value ^ 0x00010101);
                    if (p.oneOff == 2)
                        PutPixel(x, y, screen, value ^ 0x00010101);
                    SDL_Rect clip = {(Sint16)x, (Sint16)y, (Uint16)(kept.Width() - 1), (Uint16)kept.Height()};
                    SDL_SetClipRect(screen, p.narrowClip ? &clip : NULL);
                    memcpy(fresh->pixels, screen->pixels, bytes);
                    SDL_SetClipRect(fresh, p.narrowClip ? &clip : NULL);
                    SDL_Surface* rendered = TTF_RenderText_Blended(font, "Main Menu", colour);
                    for (int k = 0; k < times; k++) {
                        kept.Blit(screen, x, y);
                        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
                        SDL_BlitSurface(rendered, NULL, fresh, &at);
                    }
                    SDL_FreeSurface(rendered);
                    SDL_SetClipRect(screen, NULL);
                    SDL_SetClipRect(fresh, NULL);
                    ASSERT_EQ(memcmp(screen->pixels, fresh->pixels, bytes), 0)
                        << p.name << ", value " << std::hex << value << ", blitted " << times;
                }
            }
        }
    }
    SDL_FreeSurface(fresh);
    kept.Drop();
}

TEST_F(CanvasTextTest, MeasureTextCountsTwoHundredFortyTextPixelsPerUnit)
{
    int w = 0, h = 0;
    // Pins the font's own measurements first, so that a different font stops the test here. The
    // expected results follow from them: 48 / 240 = 0.2 and 15 / 240 = 0.0625.
    ASSERT_EQ(TTF_SizeText(font, "6 Points", &w, &h), 0);
    ASSERT_EQ(w, 48);
    ASSERT_EQ(h, 15);

    // Starting at -1 makes an output that was never written fail the comparison.
    float width = -1, height = -1;
    ASSERT_TRUE(canvas->MeasureText("6 Points", font, &width, &height));
    EXPECT_FLOAT_EQ(width, 0.2f);
    EXPECT_FLOAT_EQ(height, 0.0625f);

    // The same in world space, wherever the view is.
    view->CentreOn(3.0f, -2.0f);
    canvas->SetSpace(SPACE_WORLD);
    float worldWidth = -1, worldHeight = -1;
    ASSERT_TRUE(canvas->MeasureText("6 Points", font, &worldWidth, &worldHeight));
    EXPECT_EQ(worldWidth, width);
    EXPECT_EQ(worldHeight, height);
}

TEST_F(CanvasTest, WorldSpaceGoesThroughTheViewUntilScreenSpaceIsSet)
{
    const Uint32 line = 0xFFFFFFFF, box = 0xFF00FF00, later = 0xFFFF0000;
    view->CentreOn(0.0f, 0.0f);
    canvas->SetSpace(SPACE_WORLD);
    // World (0, 0) is the screen's middle, (-0.6666667, -0.5) its corner.
    canvas->FillRect(-0.6666667f, -0.5f, 0.0f, 0.0f, box);
    canvas->DrawLine(-1.0f, 0.0f, 1.0f, 0.0f, line);
    canvas->SetSpace(SPACE_SCREEN);
    // The space set on the canvas lasts until the next SetSpace, so this line is in screen units
    // again: y = 0.75 is row 179.
    canvas->DrawLine(0.0f, 0.75f, 0.5f, 0.75f, later);

    // The box's far corner, world (0, 0), is screen (0.6667, 0.5), pixel (159, 119). That edge is
    // exclusive, so the box ends at (158, 118), just above the line on row 119.
    SDL_Surface* expected = WithBox(true, 0, 0, 158, 118, box);
    RasterLine(0, 119, 319, 119, expected, line);
    RasterLine(0, 179, 119, 179, expected, later);
    EXPECT_TRUE(ScreenIs(expected, "centred"));
}

TEST_F(CanvasTest, WorldCoordinatesAreDividedByTheWindowHeightThenShifted)
{
    // A window two units high: world lengths halve on the screen.
    view->left = 0.25f;
    view->top = 0.5f;
    view->right = 0.25f + 2 * W();
    view->bottom = 2.5f;
    // The numbers tell the order of the steps apart: 1.0 / 2 - 0.25 = 0.25 is column 59, while
    // shifting before dividing would give 0.375, column 89.
    canvas->SetSpace(SPACE_WORLD);
    canvas->DrawLine(1.0f, 2.0f, 2.0f, 2.0f, 0xFFFFFFFF);
    // x: 0.5 - 0.25 and 1.0 - 0.25; y: 1.0 - 0.5.
    EXPECT_TRUE(ScreenIs(WithLine(true, 59, 119, 179, 119, 0xFFFFFFFF), "scaled"));
}

TEST_F(CanvasTextTest, TextAnchorGoesThroughTheView)
{
    const SDL_Color white = {255, 255, 255, 0};
    view->CentreOn(0.0f, 0.0f);
    canvas->SetSpace(SPACE_WORLD);
    canvas->DrawText(-0.6666667f, -0.5f, "Zarnel", font, white);
    // 0.7 + 0.6667 is past the visible width of 1.3333, so the expected image holds only the first
    // text.
    canvas->DrawText(0.7f, 0.0f, "Zarnel", font, white); // right of the screen
    EXPECT_TRUE(ScreenIs(WithText(0, 0, "Zarnel", white), "world"));
}

} // namespace
