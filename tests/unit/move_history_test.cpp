// The undo history of one puzzle: a move in progress belongs to nothing
// once the history is new, cleared, restored or the move ended; and at the
// bound the oldest step goes whole, however many moves it joins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/move_history.h"

namespace {

Move At(int node, float to, bool joined)
{
    Move m = {node, 0.0f, 0.0f, to, 1.0f, joined};
    return m;
}

} // namespace

TEST(MoveHistory, AMoveInProgressEndsWithTheHistoryAsItWas)
{
    // (What happens between Begin and End, then the moves kept after End.)
    const struct {
        const char* what;
        void (*between)(MoveHistory* history);
        size_t kept;
    } cases[] = {
        {"nothing", [](MoveHistory*) {}, 2},
        {"cleared", [](MoveHistory* h) { h->Clear(); }, 0},
        {"restored", [](MoveHistory* h) { h->Restore(std::vector<Move>{At(5, 3, false)}, 1); }, 1},
        {"ended already", [](MoveHistory* h) { h->End(4, 4); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveHistory history;
        history.Add(At(1, 1, false));
        history.Begin(2, 0, 0);
        c.between(&history);
        if (std::string(c.what) != "nothing") {
            EXPECT_EQ(history.Moving(), -1);
        }
        bool recorded = history.End(7, 7);
        EXPECT_EQ(recorded, std::string(c.what) == "nothing");
        EXPECT_EQ(history.Moving(), -1);
        EXPECT_EQ(history.Moves().size(), c.kept);
        EXPECT_EQ(history.Done(), c.kept);
        EXPECT_FALSE(history.End(8, 8)) << "a move ends once";
    }

    // A new history holds nothing and has no move in progress; so does one
    // cleared.
    MoveHistory fresh;
    EXPECT_EQ(fresh.Moving(), -1);
    EXPECT_FALSE(fresh.End(1, 1));
    EXPECT_EQ(fresh.Undo(), 0u);
    EXPECT_EQ(fresh.Redo(), 0u);
    EXPECT_TRUE(fresh.Moves().empty());
    EXPECT_EQ(fresh.Done(), 0u);
    fresh.Add(At(1, 1, false));
    fresh.Add(At(2, 2, false));
    fresh.Undo();
    fresh.Clear();
    EXPECT_EQ(fresh.Done(), 0u);
    EXPECT_EQ(fresh.Undo(), 0u);
    EXPECT_EQ(fresh.Redo(), 0u);
    fresh.Add(At(3, 3, false));
    EXPECT_EQ(fresh.Moves().size(), 1u);
    EXPECT_EQ(fresh.Moves()[0].node, 3);
}

TEST(MoveHistory, AtTheBoundTheOldestStepGoesWhole)
{
    MoveHistory history;
    // A solve of three points first, then single moves up to the bound.
    history.Add(At(0, 0, false));
    history.Add(At(1, 0, true));
    history.Add(At(2, 0, true));
    for (int i = 3; i < MoveHistory::maxMoves; i++)
        history.Add(At(i % 24, (float)i, false));
    ASSERT_EQ(history.Moves().size(), (size_t)MoveHistory::maxMoves);
    history.Add(At(9, -1, false));
    EXPECT_EQ(history.Moves().size(), (size_t)MoveHistory::maxMoves - 2);
    EXPECT_EQ(history.Moves().front().toX, 3.0f);
    EXPECT_FALSE(history.Moves().front().joined);
    // Every step left undoes one move at a time.
    size_t undone = 0;
    while (size_t count = history.Undo()) {
        EXPECT_EQ(count, 1u);
        undone += count;
    }
    EXPECT_EQ(undone, (size_t)MoveHistory::maxMoves - 2);
}

TEST(MoveHistory, AStepAsLongAsTheWholeHistoryGoesWholeAtTheBound)
{
    // A first move with every other joined to it, built move by move or
    // restored from a saved game; the next move leaves only itself.
    std::vector<Move> full;
    for (int i = 0; i < MoveHistory::maxMoves; i++)
        full.push_back(At(i % 24, (float)i, i > 0));
    for (bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "restored" : "added");
        MoveHistory history;
        if (restored) {
            history.Restore(full, full.size());
        } else {
            for (const Move& m : full)
                history.Add(m);
        }
        ASSERT_EQ(history.Moves().size(), (size_t)MoveHistory::maxMoves);
        history.Add(At(9, -1, false));
        ASSERT_EQ(history.Moves().size(), 1u);
        EXPECT_EQ(history.Moves()[0].toX, -1.0f);
        EXPECT_EQ(history.Done(), 1u);
        EXPECT_FALSE(history.Whole());
        EXPECT_EQ(history.Undo(), 1u);
        EXPECT_EQ(history.Undo(), 0u);
    }
}

TEST(MoveHistory, ANewPuzzleHoldsEveryMoveSinceItsDealAgain)
{
    // Once the bound has dropped moves, the history is whole again only
    // after a Clear (a new deal) or a Restore of a history under the bound.
    const struct {
        const char* what;
        void (*then)(MoveHistory* history);
        bool whole;
    } cases[] = {
        {"nothing", [](MoveHistory*) {}, false},
        {"cleared", [](MoveHistory* h) { h->Clear(); }, true},
        {"cleared, then a move", [](MoveHistory* h) { h->Clear(); h->Add(At(1, 1, false)); }, true},
        {"restored", [](MoveHistory* h) { h->Restore(std::vector<Move>{At(5, 3, false)}, 1); }, true},
        {"a move undone and another", [](MoveHistory* h) { h->Undo(); h->Add(At(1, 1, false)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveHistory history;
        for (int i = 0; i <= MoveHistory::maxMoves; i++)
            history.Add(At(i % 24, (float)i, false));
        ASSERT_FALSE(history.Whole());
        c.then(&history);
        EXPECT_EQ(history.Whole(), c.whole);
    }
}

TEST(MoveHistory, UndoAndRedoStepOverJustTheMovesKept)
{
    // A new move drops the undone steps, however long: undoing and redoing
    // it steps over it alone, and nothing of the dropped ones comes back.
    const struct {
        const char* what;
        int joined; // moves joined to the first of the step dropped
    } cases[] = {{"a single move dropped", 0}, {"a step of two dropped", 1}, {"a solve of five dropped", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveHistory history;
        history.Add(At(1, 1, false));
        history.Add(At(2, 2, false));
        for (int i = 0; i < c.joined; i++)
            history.Add(At(3 + i, 3, true));
        EXPECT_EQ(history.Undo(), (size_t)c.joined + 1);
        history.Add(At(9, 9, false));
        ASSERT_EQ(history.Moves().size(), 2u);
        EXPECT_EQ(history.Moves()[1].node, 9);
        EXPECT_FALSE(history.Moves()[1].joined);
        EXPECT_EQ(history.Redo(), 0u);
        EXPECT_EQ(history.Undo(), 1u);
        EXPECT_EQ(history.Done(), 1u);
        EXPECT_EQ(history.Redo(), 1u);
        EXPECT_EQ(history.Done(), 2u);
        EXPECT_EQ(history.Redo(), 0u);
        EXPECT_EQ(history.Undo(), 1u);
        EXPECT_EQ(history.Undo(), 1u);
        EXPECT_EQ(history.Undo(), 0u);
        EXPECT_EQ(history.Redo(), 1u);
        EXPECT_EQ(history.Done(), 1u);
    }
}
