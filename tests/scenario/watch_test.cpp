// Replays watched: a solve played with the buttons, watched from the
// records to its last frame, which is the player's own; the keys while
// watching; a replay whose moves leave a crossing; the par's own plan; and
// through all of it nothing written, nothing counted, nothing replaced.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/progress.h"
#include "kit/button_solve.h"
#include "kit/game_run.h"
#include "store/records.h"
#include "store/replay.h"
#include "support/game_harness.h"
#include "support/surface.h"

namespace {

Uint32 Bits(float f)
{
    Uint32 b;
    memcpy(&b, &f, sizeof b);
    return b;
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Every file the game keeps, byte for byte.
std::string Files(GameHarness& h)
{
    std::string all;
    for (const char* name : {"game.0", "game.1", "records.0", "records.1"})
        all += std::string(name) + ":" + Contents(h.run.folder + "/" + name) + "|";
    return all;
}

std::string RecordsText(GameHarness& h)
{
    std::string body;
    EncodeRecords(h.game->progress->records, &body);
    return body;
}

// The points of the puzzle, every float bit.
std::vector<Uint32> Points(Puzzle* p)
{
    std::vector<Uint32> bits;
    for (int i = 0; i < p->nodes->Count(); i++) {
        bits.push_back(Bits(p->nodes->Get(i)->x));
        bits.push_back(Bits(p->nodes->Get(i)->y));
    }
    return bits;
}

// Frames of 16 ms until the view stands still; false if it never does.
bool ComeToRest(GameHarness& h)
{
    Puzzle* p = h.game->puzzle;
    for (int i = 0; i < 3000; i++) {
        float x = p->offsetX, y = p->offsetY;
        h.Step(16);
        if (p->offsetX == x && p->offsetY == y)
            return true;
    }
    return false;
}

// Frames until the replay watched ends on its still picture.
bool WatchToTheEnd(GameHarness& h)
{
    for (int i = 0; i < 20000 && !h.game->puzzle->still; i++)
        h.Step(16);
    return h.game->puzzle->still;
}

// A 12-point deal from the main menu, solved with the buttons.
void DealAndSolve(GameHarness& h)
{
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->puzzle->nodes->Count(), 12);
    ASSERT_FALSE(h.game->puzzle->IsCrossingFree());
    ASSERT_TRUE(kit::SolveWithButtons(h.run));
    ASSERT_GT(h.game->puzzle->history.Done(), 3u);
}

bool Selected(GameHarness& h, const char* caption)
{
    MenuButton* b = h.game->menu->selected;
    return b && std::string(b->caption) == caption;
}

} // namespace

TEST(Watch, TheBestSolveWatchedFromTheRecordsEndsOnThePlayersLastFrame)
{
    GameHarness h(7);
    DealAndSolve(h);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    ASSERT_EQ(menu->shown, SCREEN_SOLVED);
    std::string code;
    ASSERT_TRUE(p->ReplayCode(&code));
    ASSERT_EQ(h.game->progress->records.For(12)->replay, code) << "the best solve is kept";

    // The player's last frame: the solved screen over the points as the
    // moves left them, the last point moved selected, the view at rest; the
    // cursor's turn, which is time and not moves, set to the watched one's.
    ASSERT_TRUE(ComeToRest(h));
    std::vector<Uint32> points = Points(p);
    int selected = p->nodes->IndexOf(p->selected);
    EXPECT_EQ(selected, p->history.Moves()[p->history.Done() - 1].node);
    float offsetX = p->offsetX, offsetY = p->offsetY;
    SavedGame before;
    p->Capture(&before);
    size_t moves = p->history.Done();

    std::string files = Files(h), records = RecordsText(h);
    // Over the solved screen, the records; A on the size's row watches it.
    h.Tap(BUTTON_SELECT);
    ASSERT_EQ(menu->shown, SCREEN_RECORDS);
    h.Tap(BUTTON_DOWN);
    ASSERT_EQ(menu->selected->id, 40) << "the 12 points' row";
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    EXPECT_EQ(menu->shown, SCREEN_NONE);
    EXPECT_EQ(p->playback.Count(), moves);
    EXPECT_NE(Points(p), points) << "dealt afresh";
    ASSERT_TRUE(WatchToTheEnd(h));
    ASSERT_EQ(menu->shown, SCREEN_WATCHED);
    EXPECT_TRUE(p->watchSolved);
    EXPECT_STREQ(menu->labels[0].text, "Well Done!");
    EXPECT_EQ(Points(p), points);
    EXPECT_EQ(p->nodes->IndexOf(p->selected), selected);
    EXPECT_EQ(Bits(p->offsetX), Bits(offsetX));
    EXPECT_EQ(Bits(p->offsetY), Bits(offsetY));
    // The still stays so.
    float spin = p->spin;
    h.Step(16);
    EXPECT_EQ(Bits(p->spin), Bits(spin));
    SDL_Surface* watched = CopySurface(h.game->screen);

    // The player's frame again, at the watched cursor's turn, with the
    // solved screen as it first showed (its words are the records' before
    // the solve).
    h.Tap(BUTTON_B);
    EXPECT_FALSE(p->watching);
    ASSERT_EQ(menu->shown, SCREEN_RECORDS) << "back where watching started";
    EXPECT_EQ(menu->selected->id, 40);
    h.Tap(BUTTON_B);
    ASSERT_EQ(menu->shown, SCREEN_SOLVED) << "the solved screen kept under the records";
    EXPECT_EQ(Points(p), points) << "the player's puzzle given back";
    p->spin = spin;
    h.Step(0);
    EXPECT_TRUE(SurfacesMatch(h.game->screen, watched, CurrentTestName(), kExact));
    SDL_FreeSurface(watched);

    EXPECT_EQ(Files(h), files) << "watching writes nothing";
    EXPECT_EQ(RecordsText(h), records) << "and counts nothing";
    // The player's session deals on as if nothing was watched.
    h.Tap(BUTTON_A); // "New game"
    EXPECT_EQ(p->deal.seed, before.deal.seed);
    EXPECT_GT(p->deal.drawn, before.deal.drawn);
}

// A last save asked for while a replay is watched, or after it (the page
// hidden, the window closed), writes nothing: back on the solved screen, not
// the solved deal that a replay watched over it dealt afresh; nor the
// replay's puzzle, once the player's last deal was given up unsolved.
TEST(Watch, ALastSaveAskedForWhileWatchingWritesNothing)
{
    GameHarness h(7);
    DealAndSolve(h);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    std::string files = Files(h);
    h.Tap(BUTTON_SELECT);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    ASSERT_TRUE(WatchToTheEnd(h));
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_B);
    ASSERT_EQ(menu->shown, SCREEN_SOLVED);
    h.game->SaveNow();
    h.game->progress->Settle(60000);
    EXPECT_EQ(Files(h), files) << "the solved deal stays unsaved";

    h.Tap(BUTTON_A); // "New game": a deal in play, then given up
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->mode, MODE_MENU);
    files = Files(h);
    h.Tap(BUTTON_SELECT);
    for (int i = 0; i < 8 && !Selected(h, "Records"); i++)
        h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    h.Step(16);
    h.game->SaveNow();
    h.game->progress->Settle(60000);
    EXPECT_EQ(Files(h), files) << "the replay's puzzle is not the player's";
}

TEST(Watch, StartPausesRAndLStepAndBGoesBack)
{
    GameHarness h(3);
    DealAndSolve(h);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    std::vector<ReplayMove> moves;
    {
        Replay replay;
        ASSERT_TRUE(p->TakeReplay(&replay));
        moves = replay.moves;
    }
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    h.Tap(BUTTON_SELECT);
    for (int i = 0; i < 8 && !Selected(h, "Records"); i++)
        h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    const Playback& play = p->playback;
    auto at = [&](size_t move) {
        Node* n = p->nodes->Get(moves[move].node);
        return Bits(n->x) == Bits(moves[move].x) && Bits(n->y) == Bits(moves[move].y);
    };

    // Half a glide, then START: the point stands still, mid-way.
    for (int i = 0; i < Playback::glideFrames / 2; i++)
        h.Step(16);
    EXPECT_EQ(play.Done(), 0u);
    EXPECT_EQ(play.Shown(), 1u);
    EXPECT_EQ(p->nodes->IndexOf(p->selected), moves[0].node) << "the point moving is selected";
    h.Tap(BUTTON_START);
    ASSERT_TRUE(play.paused);
    std::vector<Uint32> paused = Points(p);
    for (int i = 0; i < 3 * Playback::glideFrames; i++)
        h.Step(16);
    EXPECT_EQ(Points(p), paused);
    EXPECT_FALSE(at(0));

    // R ends the glide at once; again, the next move is made at once.
    h.Tap(BUTTON_R);
    EXPECT_EQ(play.Done(), 1u);
    EXPECT_TRUE(at(0));
    h.Tap(BUTTON_R);
    EXPECT_EQ(play.Done(), 2u);
    EXPECT_TRUE(at(1));
    // L takes the last move back, to where its point stood.
    h.Tap(BUTTON_L);
    EXPECT_EQ(play.Done(), 1u);
    EXPECT_FALSE(at(1));
    EXPECT_TRUE(at(0));
    // The view aims at the points as they now stand.
    float targetX = p->targetX, targetY = p->targetY;
    p->UpdateTarget();
    EXPECT_EQ(Bits(p->targetX), Bits(targetX));
    EXPECT_EQ(Bits(p->targetY), Bits(targetY));
    h.Tap(BUTTON_L);
    h.Tap(BUTTON_L);
    EXPECT_EQ(play.Done(), 0u) << "no further back than the deal";

    // START plays on, to the end; L there steps back into the replay.
    h.Tap(BUTTON_START);
    EXPECT_FALSE(play.paused);
    ASSERT_TRUE(WatchToTheEnd(h));
    EXPECT_EQ(menu->shown, SCREEN_WATCHED);
    h.Tap(BUTTON_L);
    EXPECT_EQ(menu->shown, SCREEN_NONE);
    EXPECT_EQ(play.Done(), moves.size() - 1);
    EXPECT_TRUE(play.paused);
    h.Tap(BUTTON_R);
    EXPECT_EQ(menu->shown, SCREEN_WATCHED);

    // B, on the end screen or while the moves play, goes back to the records.
    h.Tap(BUTTON_B);
    EXPECT_FALSE(p->watching);
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(menu->shown, SCREEN_RECORDS);
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    h.Step(16);
    h.Tap(BUTTON_B);
    EXPECT_EQ(menu->shown, SCREEN_RECORDS);
    EXPECT_FALSE(p->active);
}

TEST(Watch, MovesThatLeaveACrossingEndNotSolved)
{
    GameHarness h(11);
    DealAndSolve(h);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    Replay replay;
    ASSERT_TRUE(p->TakeReplay(&replay));
    // Without its last move the solve is not one.
    replay.moves.pop_back();
    std::string code, why;
    ASSERT_TRUE(EncodeReplay(replay, &code));
    ASSERT_TRUE(DecodeReplay(code, &replay, &why)) << why;
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    std::string files = Files(h);

    // As a start that watches a code does it, from the main menu.
    p->Watch(replay, false, SCREEN_MAIN);
    ASSERT_TRUE(p->watching);
    EXPECT_EQ(menu->shown, SCREEN_NONE);
    ASSERT_TRUE(WatchToTheEnd(h));
    EXPECT_EQ(menu->shown, SCREEN_WATCHED);
    EXPECT_FALSE(p->watchSolved);
    EXPECT_FALSE(p->IsCrossingFree());
    EXPECT_STREQ(menu->labels[0].text, "Not solved");
    EXPECT_TRUE(Selected(h, "New game"));
    h.Tap(BUTTON_B);
    EXPECT_EQ(menu->shown, SCREEN_MAIN) << "back to where it started: the main menu";
    EXPECT_EQ(Files(h), files);
}

TEST(Watch, TheParsPlanGlidesEachMovingPointIntoItsGapAndEndsSolved)
{
    GameHarness h(7);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    // With the info display on, the solved screen says how the solve went
    // against the par, and offers to watch the par.
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    ASSERT_EQ(p->nodes->Count(), 24);
    h.Tap(BUTTON_SELECT);
    ASSERT_TRUE(p->showInfo);
    ASSERT_TRUE(kit::SolveWithButtons(h.run));
    Uint32 par = p->deal.par;
    ASSERT_GT(par, 0u);
    std::vector<Uint32> solved = Points(p);
    for (int i = 0; i < 4 && !Selected(h, "Watch the par"); i++)
        h.Tap(BUTTON_DOWN);
    ASSERT_TRUE(Selected(h, "Watch the par"));
    std::string records = RecordsText(h);
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    EXPECT_EQ(p->playback.Count(), par);
    ASSERT_TRUE(WatchToTheEnd(h));
    EXPECT_EQ(menu->shown, SCREEN_WATCHED);
    EXPECT_TRUE(p->watchSolved) << "the par's plan untangles the deal";
    h.Tap(BUTTON_B);
    EXPECT_EQ(menu->shown, SCREEN_SOLVED) << "the solved screen as it was";
    EXPECT_TRUE(Selected(h, "Watch the par"));
    EXPECT_EQ(Points(p), solved);
    EXPECT_EQ(RecordsText(h), records);
}

TEST(Watch, ASolvedDayWatchesItsSolveAndItsPar)
{
    kit::FixedToday fixed(20803); // 2026-12-16
    GameHarness h(1);
    Puzzle* p = h.game->puzzle;
    Menu* menu = h.game->menu;
    h.Tap(BUTTON_SELECT);
    ASSERT_TRUE(Selected(h, "Today's puzzle"));
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->deal.daily);
    ASSERT_TRUE(kit::SolveWithButtons(h.run));
    std::vector<Uint32> solved = Points(p);
    Uint32 par = p->deal.par;
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    h.Tap(BUTTON_SELECT);
    ASSERT_TRUE(Selected(h, "Today's puzzle: solved"));
    h.Tap(BUTTON_A);
    ASSERT_EQ(menu->shown, SCREEN_DAY);
    std::string records = RecordsText(h);

    h.Tap(BUTTON_DOWN);
    ASSERT_TRUE(Selected(h, "Watch"));
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    EXPECT_TRUE(p->deal.daily);
    ASSERT_TRUE(WatchToTheEnd(h));
    EXPECT_TRUE(p->watchSolved);
    EXPECT_EQ(Points(p), solved);
    h.Tap(BUTTON_B);
    ASSERT_EQ(menu->shown, SCREEN_DAY);
    EXPECT_TRUE(Selected(h, "Watch"));

    h.Tap(BUTTON_RIGHT);
    ASSERT_TRUE(Selected(h, "Watch the par"));
    h.Tap(BUTTON_A);
    ASSERT_TRUE(p->watching);
    EXPECT_EQ(p->playback.Count(), par);
    ASSERT_TRUE(WatchToTheEnd(h));
    EXPECT_TRUE(p->watchSolved);
    h.Tap(BUTTON_B);
    EXPECT_EQ(menu->shown, SCREEN_DAY);
    EXPECT_TRUE(Selected(h, "Watch the par"));
    h.Tap(BUTTON_DOWN);
    EXPECT_TRUE(Selected(h, "Back"));
    EXPECT_EQ(RecordsText(h), records) << "the day as it was kept";
}

TEST(Watch, NoReplayWhereTheDealOrEveryMoveSinceIsNotKnown)
{
    const struct {
        const char* name;
        bool seedKnown, drawnKnown;
        int moves; // made on the deal
        bool replay;
    } cases[] = {
        {"a deal of this version", true, true, 3, true},
        {"a full history, nothing dropped", true, true, HISTORY_MOVES, true},
        {"the oldest moves dropped at the cap", true, true, HISTORY_MOVES + 1, false},
        {"a seed an earlier version did not save", false, true, 3, false},
        {"values drawn an earlier version did not count", true, false, 3, false},
    };
    GameHarness h(2);
    Puzzle* p = h.game->puzzle;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.Tap(BUTTON_A); // 6 points
        p->deal.seedKnown = c.seedKnown;
        p->deal.drawnKnown = c.drawnKnown;
        for (int i = 0; i < c.moves; i++) {
            Move m = {i % 6, 0, 0, 0.01f * (float)(i % 7), 0.1f, false};
            p->history.Add(m);
        }
        Replay replay;
        EXPECT_EQ(p->TakeReplay(&replay), c.replay);
        if (c.replay) {
            EXPECT_EQ(replay.moves.size(), (size_t)c.moves);
        }
        // A saved game gives back what it kept: a full one may have dropped
        // moves, and counts as such.
        SavedGame saved;
        p->Capture(&saved);
        p->Restore(saved);
        EXPECT_EQ(p->TakeReplay(&replay), c.replay && c.moves < HISTORY_MOVES);
        h.Tap(BUTTON_START);
        for (int i = 0; i < 4 && !Selected(h, "Main Menu"); i++)
            h.Tap(BUTTON_DOWN);
        h.Tap(BUTTON_A);
        ASSERT_EQ(h.game->menu->shown, SCREEN_MAIN);
    }
}
