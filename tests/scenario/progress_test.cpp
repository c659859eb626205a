// What the game keeps between runs, told by real games: every field of the
// puzzle on file and given back, which events save and when, what a solve
// leaves, the copy a restart must not write over, and a copy that lets
// another have the files (the browser's other tab) and takes them back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/progress.h"
#include "kit/allocation_count.h"
#include "kit/events.h"
#include "kit/faulty_files.h"
#include "kit/seeds.h"
#include "platform/files.h"
#include "puzzle/par.h"
#include "store/disk_folder.h"
#include "store/records.h"
#include "store/saved_game.h"
#include "store/slots.h"
#include "support/game_harness.h"
#include "support/surface.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// Frames of no time until the view no longer moves.
void Settle(GameHarness& h)
{
    for (int i = 0; i < 600; i++)
        h.Step(0);
}

// "Main Menu" on the pause screen.
void GiveUp(GameHarness& h)
{
    if (h.game->menu->shown == SCREEN_NONE)
        h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
}

std::string Files(GameHarness& h)
{
    const std::string& f = h.run.folder;
    return ReadFile(f + "/game.0") + "|" + ReadFile(f + "/game.1") + "|" + ReadFile(f + "/records.0") + "|" +
           ReadFile(f + "/records.1");
}

// The newest good copy of a kind on file, as a start reads it: its body, or
// "" when there is none.
std::string Newest(const std::string& folder, const char* kind, Uint32 version)
{
    DiskFolder disk(platform::MachineFiles(), folder);
    SlotPair slots(kind, version, &disk);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    slots.Read(&copies, &damaged, &problem);
    return copies.empty() ? "" : copies[0].body;
}

bool NewestGame(GameHarness& h, SavedGame* game)
{
    std::string body = Newest(h.run.folder, "game", GAME_VERSION), why;
    return !body.empty() && DecodeGame(body, GAME_VERSION, game, &why);
}

// Writes body as the newest copy of a kind in the folder, as another copy
// of the game would.
void WriteAsAnother(const std::string& folder, const char* kind, Uint32 version, const std::string& body)
{
    DiskFolder disk(platform::MachineFiles(), folder);
    SlotPair slots(kind, version, &disk);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    slots.Read(&copies, &damaged, &problem);
    if (!copies.empty())
        slots.Took(copies[0].slot);
    ASSERT_EQ(slots.Write(body, &problem), SlotPair::DONE) << problem;
}

// The newest saved game of another copy of the game, played in a folder of
// its own: dealt from the menu, one move. Made before any other game of the
// test starts: a game's end ends SDL for every game there is.
std::string AnotherCopysGame(unsigned seed, int downs)
{
    GameHarness other(seed);
    other.DealFromMenu(downs);
    other.MovePoint(BUTTON_DOWN);
    return Newest(other.run.folder, "game", GAME_VERSION);
}

bool SameBits(float a, float b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// The puzzle holds the game, field by field, read from the puzzle itself.
void ExpectPuzzleHolds(Puzzle* p, const SavedGame& g)
{
    ASSERT_TRUE(p->nodes);
    ASSERT_EQ((Uint32)p->nodes->Count(), g.deal.size);
    EXPECT_EQ(p->pointCount, g.deal.size);
    for (Uint32 i = 0; i < g.deal.size; i++) {
        Node* n = p->nodes->Get((int)i);
        EXPECT_TRUE(SameBits(n->x, g.x[i]) && SameBits(n->y, g.y[i])) << "node " << i;
        std::vector<int> links;
        for (int a = 0; a < n->links->Count(); a++)
            links.push_back(p->nodes->IndexOf(n->links->Get(a)));
        EXPECT_EQ(links, g.links[i]) << "node " << i;
    }
    EXPECT_EQ((Uint32)p->nodes->IndexOf(p->selected), g.selected);
    EXPECT_TRUE(SameBits(p->offsetX, g.offsetX) && SameBits(p->offsetY, g.offsetY));
    EXPECT_TRUE(SameBits(p->targetX, g.targetX) && SameBits(p->targetY, g.targetY));
    ASSERT_EQ(p->history.Moves().size(), g.history.size());
    for (size_t m = 0; m < g.history.size(); m++) {
        const Move& a = p->history.Moves()[m];
        const Move& b = g.history[m];
        EXPECT_TRUE(a.node == b.node && SameBits(a.fromX, b.fromX) && SameBits(a.fromY, b.fromY) &&
                    SameBits(a.toX, b.toX) && SameBits(a.toY, b.toY) && a.joined == b.joined)
            << "move " << m;
    }
    EXPECT_EQ(p->history.Done(), g.done);
    EXPECT_EQ(p->score.played, g.score.played);
    EXPECT_EQ(p->score.moves, g.score.moves);
    EXPECT_EQ(p->showInfo != 0, g.showInfo);
    EXPECT_EQ(p->score.helped, g.score.helped);
    for (Uint32 i = 0; i < g.deal.size; i++)
        EXPECT_EQ(p->deal.outline[i], g.deal.outline[i]) << "outline place " << i;
    // The seed, the day and the par count only where they are known.
    EXPECT_EQ(p->deal.seedKnown, g.deal.seedKnown);
    if (g.deal.seedKnown) {
        EXPECT_EQ(p->deal.seed, g.deal.seed);
    }
    EXPECT_EQ(p->deal.daily, g.deal.daily);
    if (g.deal.daily) {
        EXPECT_EQ(p->deal.day, g.deal.day);
    }
    EXPECT_EQ(p->deal.parKnown, g.deal.parKnown);
    if (g.deal.parKnown) {
        EXPECT_EQ(p->deal.par, g.deal.par);
    }
}

// The frame with the pause screen over the puzzle, as it shows now.
SDL_Surface* Frame(GameHarness& h)
{
    h.Step(0);
    return CopySurface(h.game->screen);
}

size_t Lines(const std::string& said, const std::string& part)
{
    size_t count = 0;
    for (size_t at = said.find(part); at != std::string::npos; at = said.find(part, at + 1))
        count++;
    return count;
}

} // namespace

// Every field of a puzzle in the middle of play goes to the file as the
// puzzle holds it, and a start after a crash puts every one of them back,
// the view centred where it was and nothing held, gliding or turned.
TEST(Progress, EveryFieldOfThePuzzleIsKeptAndGivenBack)
{
    GameHarness h(9);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    h.Tap(BUTTON_R);
    h.MovePoint(BUTTON_DOWN);
    h.Tap(BUTTON_R);
    h.MovePoint(BUTTON_UP_LEFT);
    h.Tap(BUTTON_SELECT); // the info display on
    h.Tap(BUTTON_B);      // one move undone: the view aims elsewhere
    Puzzle* p = h.game->puzzle;
    p->score.helped = true;     // as after a solve taken back
    p->score.played = 754321;
    // A view off the middle, both ways, and an outline that starts
    // elsewhere: values no fresh puzzle holds.
    p->offsetY = 0.0625f;
    p->targetY = -0.125f;
    std::rotate(p->deal.outline, p->deal.outline + 5, p->deal.outline + p->nodes->Count());
    ASSERT_TRUE(p->offsetX != p->targetX || p->offsetY != p->targetY) << "the view is on its way";
    ASSERT_LT(p->history.Done(), p->history.Moves().size());
    h.game->progress->SaveNow();
    h.game->progress->Settle(60000);
    SavedGame onFile;
    ASSERT_TRUE(NewestGame(h, &onFile));
    ExpectPuzzleHolds(p, onFile);

    h.run.Restart(55); // another seed: the puzzle can only come from the file
    p = h.game->puzzle;
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    ExpectPuzzleHolds(p, onFile);
    EXPECT_TRUE(p->active);
    EXPECT_FALSE(p->grabbed);
    EXPECT_EQ(p->spin, 0.0f) << "the cursor at its first turn, as in a new deal";
    View* view = h.game->view;
    EXPECT_NEAR((view->left + view->right) / 2, onFile.offsetX, 1e-6);
    EXPECT_NEAR((view->top + view->bottom) / 2, onFile.offsetY, 1e-6);
}

// Taking the files back mid-solve, the cursor turned and the view easing,
// the puzzle shows as a fresh start over the same files shows it; and the
// graph it replaced is given back to the heap.
TEST(Progress, TakingTheFilesBackShowsThePuzzleAsAFreshStartDoes)
{
    GameHarness h(4);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    h.Tap(BUTTON_SELECT); // the crossings shown
    for (int i = 0; i < 20; i++)
        h.Step(16); // the cursor turns
    h.Press(BUTTON_L);
    h.Press(BUTTON_R); // Solve: the points glide
    h.Step(16);
    h.game->Yield();
    h.game->TakeOver();
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    h.Release(BUTTON_R);
    h.Release(BUTTON_L);
    h.Tap(BUTTON_A); // "Resume Game": the cursor and the points as they are
    for (int i = 0; i < 10; i++)
        h.Step(16);
    SDL_Surface* taken = Frame(h);

    h.run.Restart(4);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    h.Step(16);
    h.Step(16); // the two frames of the release above
    h.Tap(BUTTON_A);
    for (int i = 0; i < 10; i++)
        h.Step(16);
    SDL_Surface* started = Frame(h);
    EXPECT_TRUE(SurfacesMatch(taken, started, CurrentTestName(), kExact));
    SDL_FreeSurface(taken);
    SDL_FreeSurface(started);

    long before = 0;
    for (int i = 0; i < 4; i++) {
        h.game->Yield();
        h.game->TakeOver();
        if (i == 0)
            before = kit::LiveAllocations();
    }
    EXPECT_EQ(kit::LiveAllocations(), before);
}

// What saves and when: the info display at once; a change waiting for a
// move at once when the game may run no further frame; the view come to
// rest, or another point selected, 2 s on, counted afresh each time; and
// nothing more once a move took the waiting change along.
TEST(Progress, EachChangeIsSavedWhenItsTimeComes)
{
    GameHarness h(2);
    h.DealFromMenu(0);
    h.MovePoint(BUTTON_LEFT);
    h.Tap(BUTTON_SELECT);
    SavedGame g;
    ASSERT_TRUE(NewestGame(h, &g));
    EXPECT_TRUE(g.showInfo) << "the info display, saved with the game";

    // The view comes to rest after a move: 2 s on, saved.
    Settle(h);
    std::string rested = Files(h);
    h.Step(1999);
    EXPECT_EQ(Files(h), rested) << "not yet";
    h.Step(1);
    ASSERT_TRUE(NewestGame(h, &g));
    EXPECT_EQ(g.offsetX, h.game->puzzle->offsetX);
    EXPECT_EQ(g.offsetY, h.game->puzzle->offsetY);

    // A selection, twice: each waits its own 2 s.
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        std::string selected = Files(h);
        h.Tap(BUTTON_R, 0);
        EXPECT_EQ(Files(h), selected) << "a selection alone is no save";
        h.Step(1999);
        EXPECT_EQ(Files(h), selected) << "not yet";
        h.Step(1);
        ASSERT_TRUE(NewestGame(h, &g));
        EXPECT_EQ((int)g.selected, h.game->puzzle->nodes->IndexOf(h.game->puzzle->selected));
    }

    // The machine may run no further frame: a waiting change goes now.
    h.Tap(BUTTON_R, 0);
    h.game->progress->SaveNow();
    h.game->progress->Settle(60000);
    ASSERT_TRUE(NewestGame(h, &g));
    EXPECT_EQ((int)g.selected, h.game->puzzle->nodes->IndexOf(h.game->puzzle->selected));

    // A selection taken along by a move: nothing waits any more.
    h.Tap(BUTTON_R, 0);
    h.MovePoint(BUTTON_UP);
    std::string moved = Files(h);
    h.Step(2000);
    EXPECT_EQ(Files(h), moved) << "the view on its way is no change to save";
}

// A game given back and given up at once is gone; a deal after a solve is
// kept at once; nothing of a solved deal is saved after its solve, not even
// when the machine asks for a last save; and a crash mid-solve gives back
// the game from before it.
TEST(Progress, WhatASolveAndGivingUpLeave)
{
    GameHarness h(3);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    h.run.Restart(3);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    GiveUp(h);
    ASSERT_EQ(h.game->mode, MODE_MENU);
    EXPECT_FALSE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"));

    unsigned seed = kit::FindSeed(h.game, 6, true);
    ASSERT_NE(seed, 0u);
    h.game->random.Seed(seed);
    h.DealFromMenu(0);
    h.Tap(BUTTON_A); // let go of A on an untangled deal
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    h.game->progress->SaveNow();
    h.game->progress->Settle(60000);
    EXPECT_FALSE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"))
        << "the solved deal is not kept";
    h.Tap(BUTTON_A); // "New game"
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_TRUE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1")) << "the new deal is";
    h.run.Restart(1);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(h.game->puzzle->score.moves, 0u);

    // Mid-solve.
    GiveUp(h);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_LEFT);
    SavedGame before;
    ASSERT_TRUE(NewestGame(h, &before));
    h.Press(BUTTON_L);
    h.Press(BUTTON_R);
    h.Step(16);
    h.Step(16);
    h.game->progress->SaveNow();
    h.game->progress->Settle(60000);
    h.run.Restart(1);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    ExpectPuzzleHolds(h.game->puzzle, before);
}

// A solve counts under par in par moves or fewer, and not in a game whose
// par is not known (a game an earlier version saved).
TEST(Progress, ASolveInParMovesCountsUnderPar)
{
    GameHarness h(1);
    const struct {
        bool parKnown;
        int overPar;     // moves past the par
        Uint32 underPar; // counted so far
    } solves[] = {{true, 0, 1}, {true, 1, 1}, {true, -1, 2}, {false, 0, 2}};
    Uint32 solved = 0;
    for (const auto& s : solves) {
        SCOPED_TRACE(testing::Message() << "par known " << s.parKnown << ", " << s.overPar << " over par");
        if (h.game->mode == MODE_MENU)
            h.DealFromMenu(2);
        else
            h.Tap(BUTTON_A); // "New game"
        Puzzle* p = h.game->puzzle;
        ASSERT_TRUE(p->deal.parKnown);
        ASSERT_GE(p->deal.par, 1u);
        std::vector<float> x, y;
        for (int i = 0; i < p->nodes->Count(); i++) {
            x.push_back(p->nodes->Get(i)->x);
            y.push_back(p->nodes->Get(i)->y);
        }
        ParPlan plan;
        ComputePar(x.data(), y.data(), p->deal.outline, p->nodes->Count(), &plan);
        for (int slot = 0; slot < p->nodes->Count(); slot++)
            p->PutNode(slot, plan.x[slot], plan.y[slot]);
        p->score.moves = (Uint32)((int)p->deal.par + s.overPar);
        p->deal.parKnown = s.parKnown;
        p->AimAndCheck();
        ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
        Records::Size* size = h.game->progress->records.For(24);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->solved, ++solved);
        EXPECT_EQ(size->underPar, s.underPar);
    }
}

// A copy that let another have the files writes nothing, and gives nothing
// up; taking them back, it reads the newest game and records the other one
// wrote, shows the game on the pause screen, and saves again; it holds the
// lock again, so that a copy started then plays without saving, and lets
// it go at its end.
TEST(Progress, ACopyThatLetAnotherHaveTheFilesTakesThemBack)
{
    const std::string theirs = AnotherCopysGame(8, 2);
    ASSERT_FALSE(theirs.empty());
    GameHarness second(1), third(1);
    GameHarness h(5);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    std::string before = Files(h);
    h.game->Yield();
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    h.Tap(BUTTON_A); // "Resume Game"
    h.MovePoint(BUTTON_LEFT);
    h.Tap(BUTTON_SELECT);
    GiveUp(h);
    EXPECT_EQ(Files(h), before) << "nothing written while another copy has the files";

    // Meanwhile the other copy plays a game of its own and solves one.
    WriteAsAnother(h.run.folder, "game", GAME_VERSION, theirs);
    Records records;
    records.showInfo = true;
    ::Deal solved;
    solved.size = 24;
    Score score;
    score.played = 5000;
    score.moves = 30;
    records.Solved(solved, score, false, "");
    std::string body;
    EncodeRecords(records, &body);
    WriteAsAnother(h.run.folder, "records", RECORDS_VERSION, body);

    h.game->TakeOver();
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    SavedGame game;
    std::string why;
    ASSERT_TRUE(DecodeGame(theirs, GAME_VERSION, &game, &why)) << why;
    ExpectPuzzleHolds(h.game->puzzle, game);
    ASSERT_NE(h.game->progress->records.For(24), nullptr);
    EXPECT_TRUE(h.game->progress->records.showInfo);

    // Saving again: a move, and the records.
    h.Tap(BUTTON_A);
    h.MovePoint(BUTTON_RIGHT);
    ASSERT_TRUE(NewestGame(h, &game));
    EXPECT_EQ(game.score.moves, h.game->puzzle->score.moves);
    std::string written = ReadFile(h.run.folder + "/records.0") + ReadFile(h.run.folder + "/records.1");
    h.Tap(BUTTON_SELECT);
    EXPECT_NE(ReadFile(h.run.folder + "/records.0") + ReadFile(h.run.folder + "/records.1"), written);

    // The lock is this copy's again, until its end.
    second.game->fileFolder = h.run.folder.c_str();
    testing::internal::CaptureStderr();
    second.run.Restart(1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another copy of Zarnel is running"), std::string::npos) << said;
    second.run.Stop();
    second.game->fileFolder = second.run.folder.c_str();
    h.run.Stop();
    third.game->fileFolder = h.run.folder.c_str();
    testing::internal::CaptureStderr();
    third.run.Restart(1);
    third.Tap(BUTTON_A);
    std::string files = Files(h);
    third.MovePoint(BUTTON_UP);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "");
    EXPECT_NE(Files(h), files) << "the next copy saves";
    third.run.Stop();
    third.game->fileFolder = third.run.folder.c_str();
}

// Taking the files back with no game on file: the main menu, with the info
// display and how A moves as the records have them; a game found later is given up as any.
TEST(Progress, TakingBackNoGameGoesToTheMainMenu)
{
    for (bool info : {true, false}) {
        SCOPED_TRACE(info);
        GameHarness h(6);
        h.DealFromMenu(0);
        h.MovePoint(BUTTON_RIGHT);
        if (!info)
            h.Tap(BUTTON_SELECT); // on, so that the records' off is news
        h.game->Yield();
        unlink((h.run.folder + "/game.0").c_str());
        unlink((h.run.folder + "/game.1").c_str());
        Records records;
        records.showInfo = info;
        records.tapToMove = info;
        std::string body;
        EncodeRecords(records, &body);
        WriteAsAnother(h.run.folder, "records", RECORDS_VERSION, body);
        h.game->TakeOver();
        EXPECT_EQ(h.game->mode, MODE_MENU);
        EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
        EXPECT_EQ(h.game->puzzle->showInfo, info ? 1 : 0);
        EXPECT_EQ(h.game->input->tapToMove, info) << "how A moves, as the records have it";
    }

}

// At the main menu, having saved nothing yet: a game the other copy left is
// given back, and given up as any.
TEST(Progress, AGameTakenBackIsGivenUpAsAny)
{
    const std::string theirs = AnotherCopysGame(8, 1);
    GameHarness h(7);
    h.game->Yield();
    WriteAsAnother(h.run.folder, "game", GAME_VERSION, theirs);
    h.game->TakeOver();
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    GiveUp(h);
    EXPECT_FALSE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"));
}

// What a copy still had to write goes to the disk before it reads the files
// again; a copy that plays without saving takes nothing over; and a copy
// whose solve ended its deal saves the game it takes back.
TEST(Progress, TakingBackWaitsForTheLastWriteAndSavesAgain)
{
    const std::string theirs = AnotherCopysGame(2, 1);
    kit::FaultyFiles files; // outlives the games that use it
    GameHarness second(1);
    GameHarness h(3);
    h.game->files = &files;
    h.run.Restart(3);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    files.startMs = 400; // the next write starts late
    kit::PushButton(BUTTON_B, true);
    h.game->Frame(); // an undo, saved on the writer's thread
    Uint32 moves = h.game->puzzle->score.moves;
    h.game->Yield();
    h.game->TakeOver();
    EXPECT_EQ(h.game->puzzle->score.moves, moves) << "the undo was on the disk before the files were read";
    files.startMs = 0;
    kit::PushButton(BUTTON_B, false);
    h.Step(0);

    // A second copy, which plays without saving, takes nothing over.
    second.game->fileFolder = h.run.folder.c_str();
    testing::internal::CaptureStderr();
    second.run.Restart(1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(second.game->menu->shown, SCREEN_PAUSE);
    second.game->TakeOver();
    EXPECT_EQ(second.game->mode, MODE_MENU);
    second.run.Stop();
    second.game->fileFolder = second.run.folder.c_str();

    // Solved, then another copy's game taken back: it is saved again.
    GiveUp(h);
    unsigned seed = kit::FindSeed(h.game, 6, true);
    h.game->random.Seed(seed);
    h.DealFromMenu(0);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    h.game->Yield();
    WriteAsAnother(h.run.folder, "game", GAME_VERSION, theirs);
    h.game->TakeOver();
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    h.Tap(BUTTON_A);
    h.Tap(BUTTON_R, 0); // no move: the save is the selection's own
    h.game->progress->SaveNow();
    h.game->progress->Settle(60000);
    SavedGame game;
    ASSERT_TRUE(NewestGame(h, &game));
    EXPECT_EQ((int)game.selected, h.game->puzzle->nodes->IndexOf(h.game->puzzle->selected));
    h.MovePoint(BUTTON_LEFT);
    ASSERT_TRUE(NewestGame(h, &game));
    EXPECT_EQ(game.score.moves, h.game->puzzle->score.moves);
    h.run.Stop();
    h.game->files = 0;
}

// Another copy wrote the game while this one played: said once, naming the
// saved game, and its copy stays; taking the files back, this one saves
// again. A failure to save is said again after taking the files back.
TEST(Progress, AnotherCopysWriteIsSaidOnceAndKept)
{
    const std::string theirs = AnotherCopysGame(9, 2);
    kit::FaultyFiles files;
    GameHarness h(4);
    h.game->files = &files;
    h.run.Restart(4);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    WriteAsAnother(h.run.folder, "game", GAME_VERSION, theirs);
    testing::internal::CaptureStderr();
    h.MovePoint(BUTTON_LEFT);
    h.MovePoint(BUTTON_UP);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "zarnel: another copy of Zarnel changed the saved game since; this one no longer saves it (" +
                  h.run.folder + "/game.0 was written by another copy of the game)\n");
    EXPECT_EQ(Newest(h.run.folder, "game", GAME_VERSION), theirs);

    h.game->Yield();
    h.game->TakeOver();
    h.Tap(BUTTON_A);
    h.MovePoint(BUTTON_RIGHT);
    EXPECT_NE(Newest(h.run.folder, "game", GAME_VERSION), theirs) << "saving again";

    // A failure, said; the files given up and taken back; a failure said
    // again.
    testing::internal::CaptureStderr();
    files.failFlushes = 1;
    h.MovePoint(BUTTON_LEFT);
    h.game->Yield();
    h.game->TakeOver();
    h.Tap(BUTTON_A);
    files.failFlushes = 1;
    h.MovePoint(BUTTON_DOWN);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said, "zarnel: cannot save ("), 2u) << said;
    h.run.Stop();
    h.game->files = 0;
}

// What the writer reports is said when it is known: by the frame that
// finds it, by a wait for the writer, or at the end of the game.
TEST(Progress, AFailedSaveIsSaidWhenItIsKnown)
{
    kit::FaultyFiles files;
    GameHarness h(1);
    h.game->files = &files;
    h.run.Restart(1);
    h.DealFromMenu(0);

    // A wait for the writer says it.
    h.Press(BUTTON_A);
    h.Press(BUTTON_RIGHT, 120);
    h.Release(BUTTON_RIGHT);
    files.failFlushes = 1;
    testing::internal::CaptureStderr();
    h.Release(BUTTON_A); // the move's save fails; Step waits for it
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said, "zarnel: cannot save ("), 1u) << said;
    h.run.Stop();

    // Frames alone say it, once the writer is done.
    h.run.Restart(1);
    h.DealFromMenu(0);
    files.failFlushes = 1;
    kit::PushButton(BUTTON_SELECT, true); // the info display: a save
    said.clear();
    for (int frame = 0; frame < 5000 && said.empty(); frame++) {
        testing::internal::CaptureStderr();
        h.game->Frame();
        said = testing::internal::GetCapturedStderr();
        if (said.empty())
            SDL_Delay(1);
    }
    EXPECT_EQ(Lines(said, "zarnel: cannot save ("), 1u) << said;
    kit::PushButton(BUTTON_SELECT, false);
    h.Step(0);
    h.run.Stop();

    // The end of the game says it.
    h.run.Restart(1);
    h.DealFromMenu(0);
    files.failFlushes = 1;
    files.flushMs = 100;
    kit::PushButton(BUTTON_SELECT, true);
    h.game->Frame(); // the save goes to the writer, which is still at it
    testing::internal::CaptureStderr();
    h.run.Stop();
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said, "zarnel: cannot save ("), 1u) << said;
    files.flushMs = 0;
    h.game->files = 0;
}

// The copy a start gives back is the newest on the disk: the next write
// goes over the other, so that a write cut short still leaves it.
TEST(Progress, TheCopyGivenBackStaysUntilTheNextWrite)
{
    for (int moves = 1; moves <= 2; moves++) {
        SCOPED_TRACE(testing::Message() << moves << " moves before");
        GameHarness h(6);
        h.DealFromMenu(1);
        for (int i = 0; i < moves; i++)
            h.MovePoint(i % 2 ? BUTTON_UP : BUTTON_RIGHT);
        std::string newest = Newest(h.run.folder, "game", GAME_VERSION);
        std::string game0 = ReadFile(h.run.folder + "/game.0"), game1 = ReadFile(h.run.folder + "/game.1");
        h.run.Restart(6);
        ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
        h.Tap(BUTTON_A);
        h.MovePoint(BUTTON_DOWN);
        std::string now0 = ReadFile(h.run.folder + "/game.0"), now1 = ReadFile(h.run.folder + "/game.1");
        EXPECT_TRUE((now0 == game0 && now1 != game1) || (now1 == game1 && now0 != game0));
        std::string kept = now0 == game0 ? game0 : game1;
        EXPECT_NE(kept.find(newest), std::string::npos) << "the copy kept is the newest from before";
    }
}

// A damaged copy is set aside only by the copy of the game that writes,
// and never beside a file that cannot be read now; the line says where it
// went.
TEST(Progress, DamageIsSetAsideOnlyByTheCopyThatWrites)
{
    kit::FaultyFiles files;
    GameHarness second(1);
    GameHarness h(3);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    h.MovePoint(BUTTON_LEFT);
    // The newest copy cut short, as a power cut in its write leaves it.
    DiskFolder disk(platform::MachineFiles(), h.run.folder);
    SlotPair slots("game", GAME_VERSION, &disk);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    slots.Read(&copies, &damaged, &problem);
    ASSERT_EQ(copies.size(), 2u);
    std::string cut = h.run.folder + "/" + slots.FileName(copies[0].slot);
    std::string text = ReadFile(cut);
    {
        std::ofstream out(cut.c_str(), std::ios::binary | std::ios::trunc);
        out << text.substr(0, text.size() - 10);
    }

    // A second copy, which cannot write: the damage stays where it is.
    second.game->fileFolder = h.run.folder.c_str();
    testing::internal::CaptureStderr();
    second.run.Restart(1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the saved game was damaged; the copy before is used"), std::string::npos) << said;
    EXPECT_TRUE(Exists(cut)) << "not set aside";
    EXPECT_FALSE(Exists(cut + ".bad.1"));
    second.run.Stop();
    second.game->fileFolder = second.run.folder.c_str();

    // The copy that writes, with the other file unreadable now.
    h.run.Stop();
    std::string other = slots.FileName(copies[1].slot);
    files.failReads.insert(other);
    h.game->files = &files;
    testing::internal::CaptureStderr();
    h.run.Restart(3);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the saved game was damaged; starting without it"), std::string::npos) << said;
    EXPECT_TRUE(Exists(cut)) << "never set aside beside a file that could not be read";
    h.run.Stop();

    // Readable again: set aside, and the line names its new name.
    files.failReads.clear();
    testing::internal::CaptureStderr();
    h.run.Restart(3);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the saved game was damaged and set aside; the copy before is used"), std::string::npos)
        << said;
    EXPECT_NE(said.find(": cut short, kept as " + slots.FileName(copies[0].slot) + ".bad.1)"), std::string::npos)
        << said;
    EXPECT_FALSE(Exists(cut));
    h.run.Stop();

    // Where the budget for set-aside copies is too small for it, it goes
    // at once, and the line names no file.
    text = ReadFile(h.run.folder + "/" + slots.FileName(copies[1].slot));
    {
        std::ofstream out(cut.c_str(), std::ios::binary | std::ios::trunc);
        out << text.substr(0, text.size() - 10);
    }
    files.asideBudget = 10;
    testing::internal::CaptureStderr();
    h.run.Restart(3);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the saved game was damaged and set aside"), std::string::npos) << said;
    EXPECT_EQ(said.find("kept as"), std::string::npos) << said;
    EXPECT_FALSE(Exists(cut + ".bad.2"));
    h.run.Stop();
    h.game->files = 0;
}

// A solve with help taken back with B is play again: the game is saved at
// once, as the undo left it.
TEST(Progress, ASolveTakenBackIsSavedAgain)
{
    GameHarness h(5);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    h.Press(BUTTON_L);
    h.Press(BUTTON_R); // Solve
    for (int i = 0; i < 80 && h.game->menu->shown != SCREEN_SOLVED; i++)
        h.Step(16);
    h.Release(BUTTON_R);
    h.Release(BUTTON_L);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    ASSERT_FALSE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"));
    h.Tap(BUTTON_B);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    Puzzle* p = h.game->puzzle;
    SavedGame onFile;
    ASSERT_TRUE(NewestGame(h, &onFile));
    EXPECT_EQ(onFile.done, 1u) << "the move before the solve";
    EXPECT_EQ(p->history.Done(), 1u);
    EXPECT_TRUE(onFile.score.helped);
    for (int i = 0; i < p->nodes->Count(); i++)
        EXPECT_TRUE(SameBits(p->nodes->Get(i)->x, onFile.x[(size_t)i]) &&
                    SameBits(p->nodes->Get(i)->y, onFile.y[(size_t)i]))
            << "node " << i;
}

// The end of the game waits 2 s for the last write; a write still under
// way then is left to the writer, and the player is told.
TEST(Progress, AnEndThatCannotWaitForTheLastWriteSaysSo)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the writer's thread is left unjoined, which ThreadSanitizer reports at the process's end";
#endif
    // The writer left at work uses it after the test: never destroyed.
    static kit::FaultyFiles files;
    GameHarness h(2);
    h.game->files = &files;
    {
#if defined(__SANITIZE_ADDRESS__)
        // What the writer is left with is the process's end's to free.
        __lsan::ScopedDisabler leftToTheWriter;
#endif
        h.run.Restart(2);
    }
    h.DealFromMenu(0);
    h.Tap(BUTTON_R, 0); // another point selected: a change that waits
    files.HoldWrites();
    h.game->SaveNow(); // its write, held on the writer's thread
    files.AwaitHeldWrite();
    testing::internal::CaptureStderr();
    h.run.Stop();
    std::string said = testing::internal::GetCapturedStderr();
    files.ReleaseWrites();
    SDL_Delay(100); // the write's end, before the run's folder goes
    EXPECT_EQ(said, "zarnel: the last save did not finish within 2 s and may be lost\n");
    h.game->files = 0;
}

// Once the files are taken back, saves go to the writer's thread again:
// the game goes on while a write is under way.
TEST(Progress, AfterTakingTheFilesBackNoFrameWaitsForTheDisk)
{
    kit::FaultyFiles files;
    GameHarness h(3);
    h.game->files = &files;
    h.run.Restart(3);
    h.DealFromMenu(0);
    h.MovePoint(BUTTON_RIGHT);
    h.game->Yield();
    h.game->TakeOver();
    h.Tap(BUTTON_A); // "Resume Game"
    h.Tap(BUTTON_R, 0); // another point selected: a change that waits
    int selected = h.game->puzzle->nodes->IndexOf(h.game->puzzle->selected);
    files.HoldWrites();
    h.game->SaveNow(); // its write, held on the writer's thread
    files.AwaitHeldWrite();
    h.game->Frame(); // the game goes on meanwhile
    files.ReleaseWrites();
    h.game->progress->Settle(60000);
    SavedGame onFile;
    ASSERT_TRUE(NewestGame(h, &onFile));
    EXPECT_EQ((int)onFile.selected, selected);
    h.run.Stop();
    h.game->files = 0;
}

// Another copy's write refused a write of this one just before it let the
// files go: once it takes them back, that refusal is over, and it saves.
TEST(Progress, ARefusalBeforeTakingTheFilesBackStopsNoSaveAfter)
{
    const std::string theirs = AnotherCopysGame(9, 2);
    GameHarness h(4);
    h.DealFromMenu(1);
    h.MovePoint(BUTTON_RIGHT);
    WriteAsAnother(h.run.folder, "game", GAME_VERSION, theirs);
    h.Tap(BUTTON_R, 0); // another point selected: a change that waits
    testing::internal::CaptureStderr();
    h.game->SaveNow(); // its write, which the other's copy refuses, not yet reported
    h.game->Yield();
    h.game->TakeOver();
    h.Tap(BUTTON_A); // "Resume Game": the other's game
    h.MovePoint(BUTTON_LEFT);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said, "another copy of Zarnel changed the saved game since"), 1u) << said;
    SavedGame onFile;
    ASSERT_TRUE(NewestGame(h, &onFile));
    EXPECT_EQ(onFile.score.moves, h.game->puzzle->score.moves);
    EXPECT_EQ(onFile.done, h.game->puzzle->history.Done());
    EXPECT_NE(Newest(h.run.folder, "game", GAME_VERSION), theirs) << "saved again";
}

// Another copy wrote the records while this one played: the line says it
// is the records that this one no longer saves.
TEST(Progress, AnotherCopysRecordsAreSaidToBeTheRecords)
{
    GameHarness h(4);
    h.DealFromMenu(1);
    h.Tap(BUTTON_SELECT); // the records written, with the info display on
    Records records;
    std::string body;
    EncodeRecords(records, &body);
    WriteAsAnother(h.run.folder, "records", RECORDS_VERSION, body);
    testing::internal::CaptureStderr();
    h.Tap(BUTTON_SELECT);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("zarnel: another copy of Zarnel changed the records since; this one no longer saves them ("),
              0u)
        << said;
    EXPECT_EQ(Newest(h.run.folder, "records", RECORDS_VERSION), body) << "the other's stay";
}

// Where the lock cannot be had again on taking the files back, the end of
// the game closes no descriptor but its own: neither one opened since in
// place of the lock's, nor standard input.
TEST(Progress, ALockNotHadAgainLeavesOthersDescriptorsOpen)
{
    GameHarness h(3);
    h.DealFromMenu(0);
    h.game->Yield();
    std::string lock = h.run.folder + "/lock";
    ASSERT_EQ(unlink(lock.c_str()), 0);
    ASSERT_EQ(mkdir(lock.c_str(), 0700), 0); // no lock can be opened there
    h.game->TakeOver();
    int mine = open("/dev/null", O_RDONLY); // the lowest free number: the lock's, let go
    ASSERT_GE(mine, 0);
    h.run.Stop();
    EXPECT_NE(fcntl(mine, F_GETFD), -1) << "still open";
    EXPECT_NE(fcntl(0, F_GETFD), -1) << "standard input still open";
    close(mine);
    EXPECT_EQ(rmdir(lock.c_str()), 0);
}
