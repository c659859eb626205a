// The player aids on B, X, Y, L, R and SELECT, played through console button
// events on a real Game.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <set>
#include <vector>

#include "kit/crossing_pairs.h"
#include "kit/invariants.h"
#include "kit/seeds.h"
#include "support/game_harness.h"
#include "support/surface.h"

namespace {

const Uint32 colour0 = 0xFCFFF5, colour3 = 0x3E606F, colour4 = 0x193441, warning = 0xD8432E;
// The rows the info display's boxes take at the top of the screen.
const int kInfoBand = 22;

// The game's own checks hold, the crossing display's against every pair of
// edges tested directly, and the count agrees with the solved check.
::testing::AssertionResult ShownMatchesAllPairs(Puzzle* p)
{
    if (!p->showInfo)
        return ::testing::AssertionFailure() << "the crossings are not shown";
    if (const char* failure = kit::GameInvariantFailure(p->owner))
        return ::testing::AssertionFailure()
               << failure << ": shown " << p->crossings.Count() << ", all pairs "
               << kit::AllPairsCrossings(p->nodes);
    int count = p->crossings.Count();
    if ((count == 0) != p->IsCrossingFree())
        return ::testing::AssertionFailure() << "count " << count << " against the solved check";
    return ::testing::AssertionSuccess();
}

// A game of n points in play, dealt from the seed (any size the generator
// takes, not only the menu's).
void DealSize(GameHarness& h, Uint32 n)
{
    h.Tap(BUTTON_A);
    h.game->puzzle->pointCount = n;
    h.game->puzzle->NewPuzzle();
    h.Step(0);
}

// One move with the d-pad: A held, the direction held for frames frames.
void DragFrames(GameHarness& h, int button, int frames, Uint32 ms = 16)
{
    h.Press(BUTTON_A, ms);
    h.Press(button, ms);
    for (int i = 1; i < frames; i++)
        h.Step(ms);
    h.Release(button, ms);
    h.Release(BUTTON_A, ms);
}

struct Position {
    float x, y;
    bool operator==(const Position& o) const { return x == o.x && y == o.y; }
};

std::vector<Position> Positions(Puzzle* p)
{
    std::vector<Position> at;
    for (int i = 0; i < p->nodes->Count(); i++)
        at.push_back({p->nodes->Get(i)->x, p->nodes->Get(i)->y});
    return at;
}

int Slot(Puzzle* p)
{
    return p->nodes->IndexOf(p->selected);
}

} // namespace

TEST(Crossings, TheShownCountEqualsEveryPairTestedDirectly)
{
    // Points and how many seeds (fewer for the largest: every pair of 253
    // edges is tested directly in every frame here).
    const struct {
        Uint32 points;
        unsigned seeds;
    } sizes[] = {{6, 4}, {12, 4}, {24, 4}, {48, 3}, {128, 1}};
    const int buttons[] = {BUTTON_UP, BUTTON_DOWN_RIGHT, BUTTON_LEFT, BUTTON_UP_RIGHT};
    for (auto size : sizes) {
        Uint32 n = size.points;
        for (unsigned seed = 1; seed <= size.seeds; seed++) {
            SCOPED_TRACE(::testing::Message() << n << " points, seed " << seed);
            GameHarness h(seed);
            DealSize(h, n);
            Puzzle* p = h.game->puzzle;
            h.Tap(BUTTON_SELECT);
            ASSERT_TRUE(p->showInfo);
            ASSERT_TRUE(ShownMatchesAllPairs(p));
            if (n >= 24) {
                EXPECT_GT(p->crossings.Count(), 0); // a scramble crosses
            }

            // Moves with the keys, checked in every frame, also mid-move.
            GnuRandom pick;
            pick.Seed(seed * 7919);
            for (int m = 0; m < 6; m++) {
                for (int r = pick.Next() % 4; r >= 0; r--)
                    h.Tap(BUTTON_R);
                h.Press(BUTTON_A);
                int button = buttons[pick.Next() % 4];
                h.Press(button, 16);
                for (int f = 0; f < 8; f++) {
                    h.Step(10 + pick.Next() % 30);
                    ASSERT_TRUE(ShownMatchesAllPairs(p)) << "move " << m << " frame " << f;
                }
                h.Release(button);
                h.Release(BUTTON_A);
                ASSERT_TRUE(ShownMatchesAllPairs(p));
                if (h.game->menu->shown != SCREEN_NONE)
                    break; // solved by chance
            }

            // Placements no d-pad makes: onto another point, onto an edge's
            // middle (collinear and touching), several points at once, and
            // every point at once onto a circle in slot order.
            std::vector<kit::Edge> edges = kit::Edges(p->nodes);
            Node* a = p->nodes->Get(0);
            Node* b = p->nodes->Get(n / 2);
            a->x = b->x;
            a->y = b->y;
            h.Step(0);
            ASSERT_TRUE(ShownMatchesAllPairs(p));
            kit::Edge e = edges[edges.size() / 2];
            a->x = e.later->x * 0.5f + e.earlier->x * 0.5f;
            a->y = e.later->y * 0.5f + e.earlier->y * 0.5f;
            h.Step(0);
            ASSERT_TRUE(ShownMatchesAllPairs(p));
            for (int i = 0; i < p->nodes->Count(); i += 3) {
                p->nodes->Get(i)->x = (float)(i % 5) * 0.1f;
                p->nodes->Get(i)->y = (float)(i % 7) * 0.05f;
            }
            h.Step(0);
            ASSERT_TRUE(ShownMatchesAllPairs(p));
            for (int i = 0; i < p->nodes->Count(); i++) {
                p->nodes->Get(i)->x = 0.3f * sinf(6.28318f * i / n);
                p->nodes->Get(i)->y = 0.3f * cosf(6.28318f * i / n);
            }
            h.Step(0);
            ASSERT_TRUE(ShownMatchesAllPairs(p));
        }
    }
}

TEST(Crossings, TheCountFollowsANewDealAndTheDisplayLastsTheWholeRun)
{
    GameHarness h(3);
    DealSize(h, 12);
    Puzzle* p = h.game->puzzle;
    EXPECT_FALSE(p->showInfo); // off at start
    h.Tap(BUTTON_SELECT);
    ASSERT_TRUE(ShownMatchesAllPairs(p));
    // Reset from the pause screen: a new graph, the display still on.
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_TRUE(p->showInfo);
    EXPECT_TRUE(ShownMatchesAllPairs(p));
    // Through the main menu to a 24-point deal: still on.
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->mode, MODE_MENU);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(p->nodes->Count(), 24);
    EXPECT_TRUE(p->showInfo);
    EXPECT_TRUE(ShownMatchesAllPairs(p));
    // The solved check is untouched: with crossings shown, A held and
    // released on a crossed graph does not solve it.
    h.Tap(BUTTON_A);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
}

TEST(Crossings, TheWarningColourLiesOnExactlyTheCrossingEdges)
{
    const struct {
        Uint32 points;
        unsigned seed;
    } cases[] = {{6, 1}, {12, 1}, {12, 2}, {24, 1}, {24, 5}};
    for (auto c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " points, seed " << c.seed);
        GameHarness h(c.seed);
        DealSize(h, c.points);
        Puzzle* p = h.game->puzzle;
        SDL_Surface* screen = h.game->screen;
        h.Step(0);
        SDL_Surface* plain = CopySurface(screen);
        h.Tap(BUTTON_SELECT, 0);
        SDL_Surface* shown = CopySurface(screen);
        std::vector<bool> crossing;
        kit::AllPairsCrossings(p->nodes, &crossing);

        // Each edge alone, two pixels wide where it crosses, to know its
        // pixels.
        std::vector<kit::Edge> edges = kit::Edges(p->nodes);
        std::vector<std::set<int>> pixels(edges.size());
        Canvas* canvas = h.game->canvas;
        canvas->SetSpace(SPACE_WORLD);
        for (size_t e = 0; e < edges.size(); e++) {
            SDL_FillRect(screen, NULL, 0);
            if (crossing[e])
                canvas->DrawWideLine(edges[e].earlier->x, edges[e].earlier->y, edges[e].later->x,
                                     edges[e].later->y, 0xFFFFFFFF, 0, 0);
            else
                canvas->DrawLine(edges[e].earlier->x, edges[e].earlier->y, edges[e].later->x,
                                 edges[e].later->y, 0xFFFFFFFF);
            for (int y = 0; y < 240; y++)
                for (int x = 0; x < 320; x++)
                    if (PixelAt(screen, x, y) & 0xFFFFFF)
                        pixels[e].insert(y * 320 + x);
        }

        // Below the info display's boxes the two frames differ only on
        // crossing edges: in the warning colour, or in the selected point's
        // edge colour where one of its crossing edges is dashed. Each
        // crossing edge shows the warning colour.
        std::vector<int> shownOn(edges.size(), 0); // red pixels of that edge alone
        for (int y = kInfoBand; y < 240; y++) {
            for (int x = 0; x < 320; x++) {
                Uint32 now = PixelAt(shown, x, y) & 0xFFFFFF;
                Uint32 before = PixelAt(plain, x, y) & 0xFFFFFF;
                if (now == before)
                    continue;
                bool onCrossing = false, onSelected = false;
                int on = 0, only = -1;
                for (size_t e = 0; e < edges.size(); e++) {
                    if (pixels[e].count(y * 320 + x) && crossing[e]) {
                        onCrossing = true;
                        onSelected = onSelected || edges[e].later == p->selected ||
                                     edges[e].earlier == p->selected;
                    }
                    if (pixels[e].count(y * 320 + x)) {
                        on++;
                        only = (int)e;
                    }
                }
                ASSERT_TRUE(onCrossing) << x << "," << y;
                ASSERT_TRUE(now == warning || (onSelected && now == colour3)) << x << "," << y;
                if (on == 1 && now == warning)
                    shownOn[only]++;
            }
        }
        for (size_t e = 0; e < edges.size(); e++)
            EXPECT_EQ(shownOn[e] > 0, (bool)crossing[e]) << "edge " << e;
        SDL_FreeSurface(plain);
        SDL_FreeSurface(shown);
    }
}

TEST(Crossings, TheInfoDisplayShowsTheCountMovesAndTimeOnBoxesInTheCorners)
{
    GameHarness h(1);
    DealSize(h, 12);
    Puzzle* p = h.game->puzzle;
    h.Tap(BUTTON_SELECT, 0);
    p->score.moves = 7;
    p->score.played = 65432; // 1:05
    h.Step(0);
    EXPECT_TRUE(MatchesReference(h.game->screen, "info-display-twelve-points", BlendedTextTolerance()));
    // Only the boxes' band and the crossing edges (red, or dashed with the
    // selected point's edge colour) differ from the plain frame.
    SDL_Surface* shown = CopySurface(h.game->screen);
    h.Tap(BUTTON_SELECT, 0);
    for (int y = kInfoBand; y < 240; y++) {
        for (int x = 0; x < 320; x++) {
            Uint32 got = PixelAt(shown, x, y), plain = PixelAt(h.game->screen, x, y);
            ASSERT_TRUE(got == plain || (got & 0xFFFFFF) == warning || (got & 0xFFFFFF) == colour3)
                << x << "," << y;
        }
    }
    SDL_FreeSurface(shown);
}

TEST(Crossings, TheCounterFollowsAPointWhileItMoves)
{
    // The count changes mid-move, before A is let go.
    GameHarness h(1);
    DealSize(h, 6);
    Puzzle* p = h.game->puzzle;
    h.Tap(BUTTON_SELECT);
    std::set<int> seen;
    h.Press(BUTTON_A);
    h.Press(BUTTON_LEFT);
    for (int f = 0; f < 40; f++) {
        h.Step(16);
        ASSERT_TRUE(ShownMatchesAllPairs(p));
        seen.insert(p->crossings.Count());
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(Crossings, ToggledTwiceTheFrameIsAsBefore)
{
    GameHarness h(1);
    h.Tap(BUTTON_A);
    h.Step(0);
    ASSERT_TRUE(MatchesReference(h.game->screen, "six-points", kExact));
    SDL_Surface* before = CopySurface(h.game->screen);
    h.Tap(BUTTON_SELECT, 0);
    int changed = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++)
            changed += PixelAt(h.game->screen, x, y) != PixelAt(before, x, y);
    EXPECT_GT(changed, 0);
    h.Tap(BUTTON_SELECT, 0);
    EXPECT_TRUE(SurfacesMatch(h.game->screen, before, CurrentTestName(), kExact));
    EXPECT_TRUE(MatchesReference(h.game->screen, "six-points", kExact));
    SDL_FreeSurface(before);
}

TEST(Crossings, ToggledTwiceThePauseFrameIsAsBefore)
{
    GameHarness h(1);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    h.Tap(BUTTON_SELECT, 0);
    h.Tap(BUTTON_SELECT, 0);
    h.Tap(BUTTON_START);
    h.Step(0);
    EXPECT_TRUE(MatchesReference(h.game->screen, "pause-over-twelve-points", BlendedTextTolerance()));
}

// The reviewed frame that the browser's crossing display is held to: 24
// points at a fixed seed, every frame taking 0 ms, the crossings shown.
TEST(Crossings, ShownOverTwentyFourPointsTheFrameIsTheReviewedOne)
{
    GameHarness h(1767225600);
    h.Tap(BUTTON_DOWN, 0);
    h.Tap(BUTTON_DOWN, 0);
    h.Tap(BUTTON_A, 0);
    h.Tap(BUTTON_SELECT, 0);
    h.Step(0);
    EXPECT_GE(h.game->puzzle->crossings.Count(), 10); // a counter of more than one digit
    EXPECT_TRUE(MatchesReference(h.game->screen, "crossings-over-24-points", BlendedTextTolerance()));
}

// Undo and redo as sequences of presses; positions are checked after each.
TEST(UndoRedo, Sequences)
{
    // Letters: 1-3 a move of the point n R-presses on (right for 10 frames),
    // B undo, X redo, a a press of A that moves nothing, y a B press with A
    // held (ignored). After each step, the positions must equal those
    // recorded after the step named in the table ("" = the deal itself).
    const struct {
        const char* name;
        const char* keys;
        const char* expect; // per key, the index in keys of the state it
                            // returns to, '-' for the deal, '.' for new
    } cases[] = {
        {"undo past the start", "12BBBB", "..0---"},
        {"redo to the end and past", "12BBXXX", "..0-011"},
        {"a new move clears the redo list", "12B3XBB", "..0.32-"},
        {"a move that moves nothing is no move", "1aB", ".0-"},
        {"no undo in mid-move", "1y", ".0"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(1);
        DealSize(h, 12);
        Puzzle* p = h.game->puzzle;
        std::vector<std::vector<Position>> after;
        std::vector<Position> deal = Positions(p);
        for (size_t k = 0; c.keys[k]; k++) {
            char key = c.keys[k];
            if (key >= '1' && key <= '3') {
                for (int r = 0; r < key - '0'; r++)
                    h.Tap(BUTTON_R);
                DragFrames(h, BUTTON_RIGHT, 10);
            } else if (key == 'B') {
                h.Tap(BUTTON_B);
            } else if (key == 'X') {
                h.Tap(BUTTON_X);
            } else if (key == 'a') {
                h.Tap(BUTTON_A);
            } else if (key == 'y') {
                h.Press(BUTTON_A);
                h.Tap(BUTTON_B);
                h.Release(BUTTON_A);
            }
            ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
            std::vector<Position> now = Positions(p);
            char e = c.expect[k];
            if (e == '-')
                EXPECT_EQ(now, deal) << "after key " << k;
            else if (e == '.')
                EXPECT_NE(now, k ? after.back() : deal) << "after key " << k;
            else
                EXPECT_EQ(now, after[e - '0']) << "after key " << k;
            after.push_back(now);
        }
    }
}

TEST(UndoRedo, UndoSelectsThePointAndAimsTheViewAsALetGo)
{
    GameHarness h(1);
    DealSize(h, 12);
    Puzzle* p = h.game->puzzle;
    int first = Slot(p);
    DragFrames(h, BUTTON_DOWN, 12);
    float movedTarget = p->targetY;
    h.Tap(BUTTON_R);
    h.Tap(BUTTON_R);
    ASSERT_NE(Slot(p), first);
    h.Tap(BUTTON_B);
    EXPECT_EQ(Slot(p), first);
    float x = p->targetX, y = p->targetY;
    p->UpdateTarget();
    EXPECT_EQ(p->targetX, x);
    EXPECT_EQ(p->targetY, y);
    h.Tap(BUTTON_X);
    EXPECT_EQ(Slot(p), first);
    EXPECT_EQ(p->targetY, movedTarget);
}

TEST(UndoRedo, UndoAcrossWellDoneAndAFreshHistoryEachDeal)
{
    // A crossing-free 6-point deal; find a d-pad move that tangles it.
    unsigned seed = kit::FindSeed(
        [](unsigned s) {
            GameHarness h(s);
            DealSize(h, 6);
            return h.game->puzzle->IsCrossingFree();
        },
        1000);
    ASSERT_NE(seed, 0u);
    const int buttons[] = {BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT};
    int rPresses = -1, button = -1;
    for (int r = 0; r < 6 && button < 0; r++) {
        for (int b : buttons) {
            GameHarness h(seed);
            DealSize(h, 6);
            for (int i = 0; i < r; i++)
                h.Tap(BUTTON_R);
            DragFrames(h, b, 25);
            if (!h.game->puzzle->IsCrossingFree()) {
                rPresses = r;
                button = b;
                break;
            }
        }
    }
    ASSERT_GE(button, 0);

    GameHarness h(seed);
    DealSize(h, 6);
    Puzzle* p = h.game->puzzle;
    std::vector<Position> deal = Positions(p);
    for (int i = 0; i < rPresses; i++)
        h.Tap(BUTTON_R);
    DragFrames(h, button, 25);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    std::vector<Position> tangled = Positions(p);
    h.Tap(BUTTON_B);
    EXPECT_EQ(Positions(p), deal);
    EXPECT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    // "New game": the history starts empty.
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    std::vector<Position> fresh = Positions(p);
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_X);
    EXPECT_EQ(Positions(p), fresh);
    EXPECT_NE(fresh, tangled);
}

TEST(UndoRedo, BeginAndEndMoveRecordAMoveMadeAnyWay)
{
    // The pointer's way in: a grab and a release around any change.
    GameHarness h(1);
    DealSize(h, 12);
    Puzzle* p = h.game->puzzle;
    std::vector<Position> deal = Positions(p);
    p->BeginMove();
    p->selected->x += 0.05f;
    p->EndMove();
    std::vector<Position> moved = Positions(p);
    p->BeginMove();
    p->EndMove(); // went nowhere: not a move
    h.Tap(BUTTON_B);
    EXPECT_EQ(Positions(p), deal);
    h.Tap(BUTTON_B);
    EXPECT_EQ(Positions(p), deal);
    h.Tap(BUTTON_X);
    EXPECT_EQ(Positions(p), moved);
    // An end without a beginning records nothing.
    p->EndMove();
    h.Tap(BUTTON_B);
    EXPECT_EQ(Positions(p), deal);
}

TEST(Selection, LAndRVisitEveryPointOncePerLapClockwise)
{
    const struct {
        Uint32 points;
        unsigned seed;
        bool moved;
    } cases[] = {{6, 1, false}, {12, 2, true}, {24, 1, false}, {24, 3, true}, {128, 1, false}};
    for (auto c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " points, seed " << c.seed);
        GameHarness h(c.seed);
        DealSize(h, c.points);
        Puzzle* p = h.game->puzzle;
        if (c.moved) {
            DragFrames(h, BUTTON_UP_LEFT, 15);
            h.Tap(BUTTON_DOWN);
            DragFrames(h, BUTTON_RIGHT, 20);
        }
        int start = Slot(p);
        std::vector<int> forward, back;
        for (Uint32 i = 0; i < c.points; i++) {
            h.Tap(BUTTON_R);
            forward.push_back(Slot(p));
        }
        EXPECT_EQ(forward.back(), start);
        EXPECT_EQ(std::set<int>(forward.begin(), forward.end()).size(), c.points);
        for (Uint32 i = 0; i < c.points; i++) {
            h.Tap(BUTTON_L);
            back.push_back(Slot(p));
        }
        // L walks the same ring the other way.
        for (Uint32 i = 0; i + 1 < c.points; i++)
            EXPECT_EQ(back[i], forward[c.points - 2 - i]);

        // Clockwise about the middle of the box, from straight above: the
        // angles rise along the lap, dropping once where it passes the top.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < p->nodes->Count(); i++) {
            Node* n = p->nodes->Get(i);
            minX = fminf(minX, n->x);
            maxX = fmaxf(maxX, n->x);
            minY = fminf(minY, n->y);
            maxY = fmaxf(maxY, n->y);
        }
        int drops = 0;
        double previous = -1;
        for (Uint32 i = 0; i <= c.points; i++) {
            Node* n = p->nodes->Get(forward[i % c.points]);
            double a = atan2(n->x - (minX + maxX) * 0.5, -(n->y - (minY + maxY) * 0.5));
            if (a < 0)
                a += 2 * M_PI;
            if (i > 0 && a < previous - 1e-6)
                drops++;
            previous = a;
        }
        EXPECT_EQ(drops, 1);
    }
}

TEST(FineMoves, YHeldMovesExactlyAQuarterStep)
{
    const struct {
        int button;
        int axis; // 0 x, 1 y
        float sign;
    } directions[] = {{BUTTON_RIGHT, 0, 1}, {BUTTON_LEFT, 0, -1}, {BUTTON_DOWN, 1, 1},
                      {BUTTON_UP, 1, -1}};
    const Uint32 times[] = {7, 16, 100};
    for (auto d : directions) {
        for (Uint32 ms : times) {
            for (bool fine : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << "button " << d.button << ", " << ms << " ms, fine " << fine);
                GameHarness h(1);
                DealSize(h, 12);
                Node* n = h.game->puzzle->selected;
                if (fine)
                    h.Press(BUTTON_Y);
                h.Press(BUTTON_A, 0);
                h.Press(d.button, 0);
                float before = d.axis ? n->y : n->x;
                float other = d.axis ? n->x : n->y;
                h.Step(ms);
                float step = (float)ms * 0.0007f;
                if (fine)
                    step = step * 0.25f;
                float expected = d.sign > 0 ? step + before : before - step;
                EXPECT_EQ(d.axis ? n->y : n->x, expected);
                EXPECT_EQ(d.axis ? n->x : n->y, other);
            }
        }
    }
}
