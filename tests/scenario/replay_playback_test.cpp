// A game played with the console's buttons, taken as a replay and passed
// through its code, plays back on a fresh deal to exactly where the game
// ended.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "store/replay.h"
#include "support/game_harness.h"

namespace {

Uint32 Bits(float f)
{
    Uint32 b;
    memcpy(&b, &f, sizeof b);
    return b;
}

// One move with the d-pad: A held, the directions held for frames frames.
void Drag(GameHarness& h, int button, int other, int frames)
{
    h.Press(BUTTON_A);
    h.Press(button);
    if (other >= 0)
        h.Press(other);
    for (int i = 1; i < frames; i++)
        h.Step(16);
    if (other >= 0)
        h.Release(other);
    h.Release(button);
    h.Release(BUTTON_A);
}

} // namespace

TEST(ReplayPlayback, AGameComesBackBitForBitFromItsCode)
{
    const struct {
        const char* name;
        bool daily;
        bool solve;     // Solve (L and R) after the moves
        bool undoLast;  // and the last step undone at the end
    } cases[] = {
        {"moves of a seed's deal", false, false, false},
        {"moves and a solve of the daily", true, true, false},
        {"a solve undone", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(4242);
        Puzzle* p = h.game->puzzle;
        const Uint32 day = 20454; // 2026-01-01
        if (c.daily) {
            p->dailyNext = true;
            p->dayNext = day;
        }
        h.Tap(BUTTON_DOWN);
        h.Tap(BUTTON_A); // 12 points
        ASSERT_EQ(p->nodes->Count(), 12);
        ASSERT_EQ(p->deal.daily, c.daily);

        // Moves straight, diagonal and at a frame time of its own, one
        // undone and replaced, points chosen around the circle.
        Drag(h, BUTTON_RIGHT, -1, 9);
        h.Tap(BUTTON_R);
        h.Tap(BUTTON_R);
        Drag(h, BUTTON_UP, BUTTON_LEFT, 14);
        h.Tap(BUTTON_B);
        h.Tap(BUTTON_R);
        h.Press(BUTTON_A);
        h.Press(BUTTON_DOWN, 33);
        h.Step(7);
        h.Release(BUTTON_DOWN);
        h.Release(BUTTON_A);
        if (c.solve) {
            h.Press(BUTTON_L);
            h.Press(BUTTON_R);
            for (int i = 0; i < 200 && p->gliding; i++)
                h.Step(16);
            ASSERT_FALSE(p->gliding);
            h.Release(BUTTON_R);
            h.Release(BUTTON_L);
            ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
        }
        if (c.undoLast) {
            h.Tap(BUTTON_B);
            ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
        }
        ASSERT_GT(p->history.Done(), 1u);

        Replay replay;
        replay.size = p->deal.size;
        replay.daily = p->deal.daily;
        replay.day = (long)p->deal.day;
        replay.seed = p->deal.seed;
        replay.drawn = p->deal.daily ? 0 : p->deal.drawn;
        replay.helped = p->score.helped;
        TakeReplayMoves(p->history.Moves(), p->history.Done(), &replay);
        std::string code, why;
        ASSERT_TRUE(EncodeReplay(replay, &code));
        Replay back;
        ASSERT_TRUE(DecodeReplay(code, &back, &why)) << why;
        EXPECT_EQ(back.helped, c.solve);

        // The deal again, as the code says, and the moves onto it.
        Puzzle fresh(h.game);
        fresh.pointCount = back.size;
        fresh.dailyNext = back.daily;
        fresh.dayNext = (Uint32)back.day;
        if (!back.daily) {
            h.game->random.Seed(back.seed);
            for (Uint32 i = 0; i < back.drawn; i++)
                h.game->random.Next();
        }
        fresh.NewPuzzle();
        for (size_t m = 0; m < back.moves.size(); m++)
            fresh.PutNode(back.moves[m].node, back.moves[m].x, back.moves[m].y);
        for (int i = 0; i < 12; i++) {
            EXPECT_EQ(Bits(fresh.nodes->Get(i)->x), Bits(p->nodes->Get(i)->x)) << "point " << i;
            EXPECT_EQ(Bits(fresh.nodes->Get(i)->y), Bits(p->nodes->Get(i)->y)) << "point " << i;
        }
        EXPECT_EQ(fresh.IsCrossingFree(), c.solve && !c.undoLast);
        fresh.Discard();
    }
}
