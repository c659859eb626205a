// Whole frames as the player sees them, against reviewed reference images,
// plus the colours that carry meaning checked on their own.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/surface.h"

static const Uint32 colour0 = 0xFCFFF5, colour1 = 0xD1DBBD, colour2 = 0x91AA9D,
                    colour3 = 0x3E606F, colour4 = 0x193441;

static Uint32 Rgb(GameHarness& h, float x, float y)
{
    return PixelAt(h.game->screen, ToPixelX(x), ToPixelY(y)) & 0xFFFFFF;
}

static Uint32 RgbAtPixel(GameHarness& h, int x, int y)
{
    return PixelAt(h.game->screen, x, y) & 0xFFFFFF;
}

TEST(Frames, MainMenu)
{
    GameHarness h;
    h.Step();
    EXPECT_TRUE(MatchesReference(h.game->screen, "main-menu", BlendedTextTolerance()));
    EXPECT_EQ(Rgb(h, 0.01f, 0.01f), colour0);
    EXPECT_EQ(Rgb(h, 0.23f, 0.17f), colour3); // panel, left of the title
    MenuButton* six = &h.game->menu->buttons[0];
    MenuButton* twelve = &h.game->menu->buttons[1];
    EXPECT_EQ(Rgb(h, six->left + 0.01f, six->top + 0.02f), colour2); // selected
    EXPECT_EQ(Rgb(h, twelve->left + 0.01f, twelve->top + 0.02f), colour1);
    // Borders in the darker shade of the face.
    EXPECT_EQ(RgbAtPixel(h, ToPixelX(six->left) + 5, ToPixelY(six->top)), 0x819A8Du);
    // The title is there, in label colour, somewhere on its row.
    bool title = false;
    for (int x = 0; x < 320; x++)
        title |= RgbAtPixel(h, x, ToPixelY(0.2f) + 8) == colour1;
    EXPECT_TRUE(title);
}

TEST(Frames, SixPointPuzzle)
{
    GameHarness h(1);
    h.Tap(BUTTON_A);
    h.Step(0);
    EXPECT_TRUE(MatchesReference(h.game->screen, "six-points", kExact));
    Puzzle* p = h.game->puzzle;
    View* v = h.game->view;
    for (int i = 0; i < p->nodes->Count(); i++) {
        Node* n = p->nodes->Get(i);
        int x = ToPixelX(v->ToScreenX(n->x)), y = ToPixelY(v->ToScreenY(n->y));
        Uint32 face = n == p->selected ? colour0
                    : p->selected->links->IndexOf(n) >= 0 ? colour1 : colour2;
        EXPECT_EQ(RgbAtPixel(h, x, y), face) << "node " << i;
        EXPECT_EQ(RgbAtPixel(h, x + 5, y), colour3) << "rim of node " << i;
    }
    // The cursor: two arcs of radius 0.04 around the selected node.
    int cursor = 0;
    int cx = ToPixelX(v->ToScreenX(p->selected->x)), cy = ToPixelY(v->ToScreenY(p->selected->y));
    for (int y = cy - 11; y <= cy + 11; y++)
        for (int x = cx - 11; x <= cx + 11; x++)
            cursor += RgbAtPixel(h, x, y) == colour4;
    EXPECT_GT(cursor, 10);
}

TEST(Frames, PauseOverAPuzzle)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    h.Tap(BUTTON_START);
    h.Step(0);
    EXPECT_TRUE(MatchesReference(h.game->screen, "pause-over-twelve-points", BlendedTextTolerance()));
    EXPECT_EQ(Rgb(h, 0.23f, 0.21f), colour3);
    EXPECT_EQ(Rgb(h, 0.28f, 0.26f), colour2); // "Resume Game", selected
    EXPECT_EQ(Rgb(h, 0.28f, 0.36f), colour1);
    EXPECT_EQ(Rgb(h, 0.28f, 0.46f), colour1);
}
