// The undo history's lines kept between saves are those written afresh,
// whatever changed between two saves: a move that differs from the one
// before it in one bit only, and a long game whose oldest move goes with
// each new one.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string.h>

#include <string>
#include <vector>

#include "puzzle/move_history.h"
#include "store/history_lines.h"

namespace {

std::string Afresh(const std::vector<Move>& moves)
{
    std::string text;
    for (size_t i = 0; i < moves.size(); i++)
        AppendMoveLine(&text, moves[i]);
    return text;
}

// f with its lowest bit set: the float next to it, one more in the lowest
// byte.
float Bumped(float f)
{
    Uint32 bits;
    memcpy(&bits, &f, sizeof bits);
    bits |= 1;
    memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace

TEST(HistoryLines, AMoveChangedInOneFieldIsWrittenAgain)
{
    const Move first = {2, 0.25f, -0.5f, 0.75f, 1.0f, false};
    const Move last = {5, 0.1f, 0.2f, 0.3f, 0.4f, false};
    const Move before = {3, Bumped(1.0f), Bumped(-1.0f), Bumped(0.5f), Bumped(-0.5f), true};
    Move zero = before;
    zero.fromX = 0.0f;
    Move minusZero = zero;
    minusZero.fromX = -0.0f;
    const struct {
        const char* what;
        Move was, now;
    } cases[] = {
        {"another point", before, {4, before.fromX, before.fromY, before.toX, before.toY, true}},
        {"no longer joined", before, {3, before.fromX, before.fromY, before.toX, before.toY, false}},
        // A bit lower in each coordinate: the lowest byte one less.
        {"from x", before, {3, 1.0f, before.fromY, before.toX, before.toY, true}},
        {"from y", before, {3, before.fromX, -1.0f, before.toX, before.toY, true}},
        {"to x", before, {3, before.fromX, before.fromY, 0.5f, before.toY, true}},
        {"to y", before, {3, before.fromX, before.fromY, before.toX, -0.5f, true}},
        {"minus zero for zero", zero, minusZero},
        {"zero for minus zero", minusZero, zero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each history after the one before, in the middle, last and alone,
        // each way round.
        const std::vector<std::vector<Move> > histories = {
            {first, c.was, last}, {first, c.now, last}, {}, {first, c.was}, {first, c.now},
            {c.was}, {c.now}, {c.was}, {c.was, last}, {c.now, last}, {c.now}, {}, {c.was}};
        HistoryLines lines;
        for (size_t h = 0; h < histories.size(); h++) {
            lines.Update(histories[h]);
            EXPECT_EQ(lines.Text(), Afresh(histories[h])) << "history " << h;
        }
    }
}

// At the bound every move of a long game of single moves drops the oldest:
// a save after each is what the history holds.
TEST(HistoryLines, EachNewMoveAtTheBoundDropsTheOldestLine)
{
    MoveHistory history;
    HistoryLines lines;
    for (int i = 0; i < MoveHistory::maxMoves; i++) {
        history.Begin(i % 24, (float)i, 0);
        history.End((float)i, 1);
    }
    lines.Update(history.Moves());
    for (int i = 0; i < 4; i++) {
        history.Begin(i, -1, -1);
        history.End((float)i, -2);
        ASSERT_EQ(history.Moves().size(), (size_t)MoveHistory::maxMoves);
        lines.Update(history.Moves());
        ASSERT_TRUE(lines.Text() == Afresh(history.Moves())) << "move " << i;
    }
    // Undone down to one move, then a new one over the rest.
    while (history.Done() > 1)
        history.Undo();
    history.Begin(7, 0, 0);
    history.End(0.5f, 0.5f);
    lines.Update(history.Moves());
    EXPECT_EQ(lines.Text(), Afresh(history.Moves()));
    ASSERT_EQ(history.Moves().size(), 2u);

    // A new deal whose first move is the last deal's, bit for bit.
    history.Clear();
    lines.Update(history.Moves());
    EXPECT_EQ(lines.Text(), "");
    Move again = {0, 1, 1, 0, 0, false};
    std::vector<Move> two = {again, {1, 2, 2, 3, 3, false}};
    history.Restore(two, 2);
    lines.Update(history.Moves());
    history.Clear();
    history.Add(again);
    lines.Update(history.Moves());
    EXPECT_EQ(lines.Text(), Afresh(history.Moves()));
}
