// The game in progress kept across a crash, the records and the settings:
// real games saving into their own folder, started again over what they
// left there, as after a crash or a power cut.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/progress.h"
#include "kit/faulty_files.h"
#include "kit/seeds.h"
#include "platform/files.h"
#include "store/crc32.h"
#include "store/disk_folder.h"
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

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << text;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// One move of the selected point with the d-pad, then the next point.
void MoveAndStepOn(GameHarness& h, int direction)
{
    h.Press(BUTTON_A);
    h.Press(direction, 120);
    h.Release(direction);
    h.Release(BUTTON_A);
    h.Tap(BUTTON_R);
}

// Frames of no time until the view no longer moves: the view eases a
// fixed fraction per frame.
void Settle(GameHarness& h)
{
    for (int i = 0; i < 600; i++)
        h.Step(0);
}

// The frame with the cursor at a fixed turn.
SDL_Surface* Frame(GameHarness& h)
{
    h.game->puzzle->spin = 0;
    h.Step(0);
    return CopySurface(h.game->screen);
}

struct Files {
    std::string game0, game1, records0, records1;
    bool operator==(const Files& o) const
    {
        return game0 == o.game0 && game1 == o.game1 && records0 == o.records0 &&
               records1 == o.records1;
    }
};

Files FilesOf(GameHarness& h)
{
    const std::string& f = h.run.folder;
    Files files = {ReadFile(f + "/game.0"), ReadFile(f + "/game.1"), ReadFile(f + "/records.0"),
                   ReadFile(f + "/records.1")};
    return files;
}

} // namespace

TEST(SavedGame, ACrashLosesNothingThePauseScreenOffersItBackExactly)
{
    GameHarness h(5);
    h.DealFromMenu(2);
    MoveAndStepOn(h, BUTTON_RIGHT);
    MoveAndStepOn(h, BUTTON_UP_LEFT);
    Settle(h);
    // The point selected last and the view at rest wait for a move to be
    // saved with, or 2 s.
    h.Step(2000);
    SDL_Surface* before = Frame(h);

    // Started again over the files the run left, with another seed: the
    // puzzle can only come from them.
    h.run.Restart(77);
    Puzzle* puzzle = h.game->puzzle;
    EXPECT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(puzzle->pointCount, 24u);
    EXPECT_EQ(puzzle->score.moves, 2u);
    h.Tap(BUTTON_A, 0); // "Resume Game"
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    SDL_Surface* after = Frame(h);
    EXPECT_TRUE(SurfacesMatch(after, before, CurrentTestName(), kExact));
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
}

TEST(SavedGame, UndoAndRedoGoOnAfterARestore)
{
    GameHarness h(8);
    h.DealFromMenu(1);
    Puzzle* puzzle = h.game->puzzle;
    Node* first = puzzle->selected;
    float dealtX = first->x, dealtY = first->y;
    MoveAndStepOn(h, BUTTON_DOWN);
    float movedX = first->x, movedY = first->y;
    ASSERT_TRUE(movedX != dealtX || movedY != dealtY);

    h.run.Restart(1);
    puzzle = h.game->puzzle;
    h.Tap(BUTTON_A); // "Resume Game"
    Node* restored = puzzle->nodes->Get(0);
    EXPECT_EQ(restored->x, movedX);
    h.Tap(BUTTON_B);
    EXPECT_EQ(restored->x, dealtX);
    EXPECT_EQ(restored->y, dealtY);
    EXPECT_EQ(puzzle->selected, restored);
    h.Tap(BUTTON_X);
    EXPECT_EQ(restored->x, movedX);
    EXPECT_EQ(restored->y, movedY);
    EXPECT_EQ(puzzle->score.moves, 3u) << "the move, its undo and its redo";
}

TEST(SavedGame, SavedWhenSomethingChangedAndGoneWhenTheGameIsGivenUp)
{
    GameHarness h(2);
    Files none = FilesOf(h);
    for (int i = 0; i < 5; i++)
        h.Step(16);
    EXPECT_TRUE(FilesOf(h) == none) << "the main menu saves nothing";

    h.DealFromMenu(0);
    Files dealt = FilesOf(h);
    EXPECT_FALSE(dealt.game0.empty()) << "a new deal replaces the saved game";
    for (int i = 0; i < 10; i++)
        h.Step(16);
    EXPECT_TRUE(FilesOf(h) == dealt) << "frames of play alone save nothing";

    MoveAndStepOn(h, BUTTON_LEFT);
    Files moved = FilesOf(h);
    EXPECT_FALSE(moved == dealt) << "a move is saved";

    Settle(h); // the view follows the move: a change too
    h.Tap(BUTTON_START);
    Files paused = FilesOf(h);
    EXPECT_FALSE(paused == moved) << "the pause screen saves the time played";
    h.Tap(BUTTON_A, 0); // "Resume Game", in no time
    h.Tap(BUTTON_START, 0);
    EXPECT_TRUE(FilesOf(h) == paused) << "nothing changed, nothing written";

    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    ASSERT_EQ(h.game->mode, MODE_MENU);
    EXPECT_FALSE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"));
    h.run.Restart(2);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN) << "a game given up is not offered back";
}

TEST(Records, ASolveCountsOnceAndEndsTheSavedGame)
{
    GameHarness h(1);
    unsigned seed = kit::FindSeed(h.game, 6, true);
    ASSERT_NE(seed, 0u);
    h.game->random.Seed(seed);
    h.DealFromMenu(0);
    ASSERT_TRUE(Exists(h.run.folder + "/game.0"));
    h.game->puzzle->score.played = 42000;
    h.Tap(BUTTON_A); // let go of A on an untangled deal
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    Uint32 played = h.game->puzzle->score.played; // with the two frames of the tap
    EXPECT_FALSE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"));

    h.run.Restart(3);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    Records::Size* six = h.game->progress->records.For(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->solved, 1u);
    EXPECT_EQ(six->bestTime, played);
    EXPECT_EQ(six->fewestMoves, 0u);
    EXPECT_EQ(h.game->progress->records.For(12), nullptr);

    // A slower solve counts, and leaves the bests alone.
    h.game->random.Seed(seed);
    h.DealFromMenu(0);
    h.game->puzzle->score.played = 50000;
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    h.run.Restart(3);
    six = h.game->progress->records.For(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->solved, 2u);
    EXPECT_EQ(six->bestTime, played);
    EXPECT_EQ(six->fewestMoves, 0u);
}

TEST(Records, TheInfoDisplaysChoiceOutlastsTheRun)
{
    GameHarness h(4);
    h.DealFromMenu(0);
    EXPECT_EQ(h.game->puzzle->showInfo, 0);
    h.Tap(BUTTON_SELECT);
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu": no game to resume
    h.run.Restart(4);
    h.DealFromMenu(1);
    EXPECT_EQ(h.game->puzzle->showInfo, 1);
}

TEST(SolvedScreen, WithTheInfoDisplayOffItIsTheGamesOwnWithItTheResult)
{
    GameHarness h(1);
    unsigned seed = kit::FindSeed(h.game, 6, true);
    h.game->random.Seed(seed);
    h.Tap(BUTTON_A);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    h.Step(0);
    EXPECT_TRUE(MatchesReference(h.game->screen, "solved-six-points", BlendedTextTolerance()));

}

TEST(SolvedScreen, WithTheInfoDisplayOnItSaysTheTimeTheMovesParAndTheBest)
{
    GameHarness h(1);
    unsigned seed = kit::FindSeed(h.game, 6, true);
    Menu* menu = h.game->menu;
    Puzzle* puzzle = h.game->puzzle;
    h.game->random.Seed(seed);
    h.DealFromMenu(0);
    h.Tap(BUTTON_SELECT);
    puzzle->score.played = 83000;
    h.Tap(BUTTON_A);
    ASSERT_EQ(menu->shown, SCREEN_SOLVED);
    ASSERT_EQ(menu->labelCount, 4u);
    EXPECT_STREQ(menu->labels[1].text, "Time 1:23, 0 moves");
    // Dealt untangled, but with points out of the outline's order.
    ASSERT_TRUE(puzzle->deal.parKnown);
    std::string par = puzzle->deal.par == 0 ? "Par" : std::to_string(puzzle->deal.par) + " under par";
    EXPECT_EQ(menu->labels[2].text, par);
    EXPECT_STREQ(menu->labels[3].text, "New best time and moves!") << "a first solve";
    EXPECT_GT(menu->panels[0].bottom, menu->labels[3].y + 0.0625f) << "the panel holds them";

    // A slower solve shows the best so far.
    h.Tap(BUTTON_A); // "New game"
    h.game->random.Seed(seed);
    puzzle->NewPuzzle();
    puzzle->score.played = 99000;
    h.Tap(BUTTON_A);
    ASSERT_EQ(menu->shown, SCREEN_SOLVED);
    EXPECT_STREQ(menu->labels[1].text, "Time 1:39, 0 moves");
    EXPECT_STREQ(menu->labels[3].text, "Best 1:23, 0 moves");
}

namespace {

// A body of a real game with one line replaced, sealed as a good copy.
std::string Sealed(const std::string& body, const char* kind = "game", Uint32 version = GAME_VERSION)
{
    std::string text;
    SlotPair::Seal(kind, version, 9, body, &text);
    return text;
}

std::string GoodBody()
{
    GameHarness h(6);
    h.DealFromMenu(1);
    MoveAndStepOn(h, BUTTON_RIGHT);
    SavedGame game;
    h.game->puzzle->Capture(&game);
    std::string body;
    EncodeGame(game, &body);
    return body;
}

std::string Replaced(const std::string& body, const std::string& prefix, const std::string& line)
{
    size_t at = body.compare(0, prefix.size(), prefix) == 0 ? 0 : body.find("\n" + prefix) + 1;
    return body.substr(0, at) + line + body.substr(body.find('\n', at));
}

} // namespace

// Whatever is wrong with a saved game, the game says so in one line, keeps
// the file aside and starts as if nothing were saved: never half a game.
TEST(SavedGame, ADamagedSaveIsSetAsideAndTheGameStartsAfresh)
{
    std::string body = GoodBody();
    std::string good = Sealed(body);
    std::string node = body.substr(body.find("\nnode ") + 1, 22); // "node <x> <y>"
    const struct {
        const char* name;
        std::string text;
        bool folder;
    } cases[] = {
        {"cut short", good.substr(0, good.size() * 2 / 3), false},
        {"a later format", "zarnel game 7" + good.substr(13), false},
        {"a changed byte", good.substr(0, 30) + (char)(good[30] ^ 1) + good.substr(31), false},
        {"a NaN position", Sealed(Replaced(body, "node ", "node 7fc00000 00000000 1 2")), false},
        {"an infinite position", Sealed(Replaced(body, "node ", "node 00000000 7f800000 1 2")), false},
        {"more than 128 nodes", Sealed(Replaced(body, "size ", "size 200")), false},
        {"a link to a missing node", Sealed(Replaced(body, "node ", node + " 1 2 40")), false},
        {"a link to itself", Sealed(Replaced(body, "node ", node + " 0 1 2")), false},
        {"a selection out of range", Sealed(Replaced(body, "selected ", "selected 12")), false},
        {"a folder where the file should be", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(1);
        std::string path = h.run.folder + "/game.0";
        if (c.folder)
            mkdir(path.c_str(), 0700);
        else
            WriteFile(path, c.text);
        testing::internal::CaptureStderr();
        h.run.Restart(1);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.game->mode, MODE_MENU);
        EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
        EXPECT_FALSE(h.game->puzzle->active);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("the saved game was damaged and set aside; starting without it ("),
                  std::string::npos) << said;
        EXPECT_NE(said.find("/game.0: "), std::string::npos) << said;
        EXPECT_FALSE(Exists(path));
        EXPECT_TRUE(Exists(path + ".bad.1"));
        if (c.folder)
            rmdir((path + ".bad.1").c_str());
        // Play goes on and saves afresh.
        h.DealFromMenu(0);
        EXPECT_TRUE(Exists(h.run.folder + "/game.0") || Exists(h.run.folder + "/game.1"));
    }
}

TEST(SavedGame, ACutNewestCopyGivesBackTheOneBeforeIt)
{
    GameHarness h(3);
    h.DealFromMenu(1);
    MoveAndStepOn(h, BUTTON_RIGHT);
    MoveAndStepOn(h, BUTTON_RIGHT);
    // Cut the newest copy short, as a power cut in its write would.
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    DiskFolder folder(platform::MachineFiles(), h.run.folder);
    SlotPair slots("game", GAME_VERSION, &folder);
    std::string problem;
    slots.Read(&copies, &damaged, &problem);
    ASSERT_EQ(copies.size(), 2u);
    SavedGame before;
    std::string why;
    ASSERT_TRUE(DecodeGame(copies[1].body, GAME_VERSION, &before, &why)) << why;
    std::string path = h.run.folder + "/" + slots.FileName(copies[0].slot);
    std::string newest = ReadFile(path);
    WriteFile(path, newest.substr(0, newest.size() - 20));

    testing::internal::CaptureStderr();
    h.run.Restart(3);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    SavedGame restored;
    h.game->puzzle->Capture(&restored);
    std::string got, want;
    EncodeGame(restored, &got);
    EncodeGame(before, &want);
    EXPECT_EQ(got, want) << "the save before the cut one";
    EXPECT_NE(said.find("the copy before is used"), std::string::npos) << said;
}

TEST(SavedGame, AFolderThatCannotBeWrittenCostsOneWarningAndPlayGoesOn)
{
    GameHarness h(1);
    // A file where a folder should be: nothing can be made under it.
    std::string blocked = h.run.folder + "/blocked";
    WriteFile(blocked, "a file");
    std::string unwritable = blocked + "/zarnel";
    h.game->fileFolder = unwritable.c_str();
    testing::internal::CaptureStderr();
    h.run.Restart(1);
    h.DealFromMenu(1);
    MoveAndStepOn(h, BUTTON_LEFT);
    MoveAndStepOn(h, BUTTON_RIGHT);
    h.Tap(BUTTON_SELECT);
    h.Tap(BUTTON_START);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("cannot save"), std::string::npos) << said;
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_EQ(h.game->puzzle->score.moves, 2u);
    h.game->fileFolder = h.run.folder.c_str();
}

TEST(SavedGame, AFullDiskCostsOneWarningAndPlayGoesOn)
{
    GameHarness h(1);
    // Every write of the game's files lands on a device that is always full.
    for (const char* name : {"game.0", "game.1", "records.0", "records.1"})
        ASSERT_EQ(symlink("/dev/full", (h.run.folder + "/" + name).c_str()), 0);
    testing::internal::CaptureStderr();
    h.DealFromMenu(0);
    MoveAndStepOn(h, BUTTON_LEFT);
    h.Tap(BUTTON_SELECT);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("No space left"), std::string::npos) << said;
    EXPECT_EQ(h.game->puzzle->score.moves, 1u);
}

// Another point selected, or the view come to rest, is worth no write of
// its own: it goes with the next move, or 2 s on.
TEST(SavedGame, ASelectionWaitsForTheNextMoveOrTwoSeconds)
{
    GameHarness h(2);
    h.DealFromMenu(0);
    Settle(h);
    Files dealt = FilesOf(h);
    h.Tap(BUTTON_R);
    h.Step(1900);
    EXPECT_TRUE(FilesOf(h) == dealt) << "not yet";
    h.Step(100);
    Files selected = FilesOf(h);
    EXPECT_FALSE(selected == dealt) << "2 s on";

    h.Tap(BUTTON_R);
    MoveAndStepOn(h, BUTTON_LEFT); // a move takes the selection along
    Files moved = FilesOf(h);
    EXPECT_FALSE(moved == selected);
    SavedGame game;
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    DiskFolder folder(platform::MachineFiles(), h.run.folder);
    SlotPair slots("game", GAME_VERSION, &folder);
    std::string problem, why;
    slots.Read(&copies, &damaged, &problem);
    ASSERT_FALSE(copies.empty());
    ASSERT_TRUE(DecodeGame(copies[0].body, GAME_VERSION, &game, &why)) << why;
    EXPECT_EQ(game.score.moves, 1u);
}

// Two copies of the game on one player's files: the first to start writes,
// the second plays without saving, and says so once.
TEST(SavedGame, ASecondCopyPlaysWithoutSaving)
{
    GameHarness first(3);
    first.DealFromMenu(1);
    MoveAndStepOn(first, BUTTON_RIGHT);
    Files before = FilesOf(first);

    GameHarness second(3);
    second.game->fileFolder = first.run.folder.c_str();
    testing::internal::CaptureStderr();
    second.run.Restart(3);
    EXPECT_EQ(second.game->menu->shown, SCREEN_PAUSE) << "it shows the saved game";
    // A player who never sees standard error reads it on the screen.
    Menu* menu = second.game->menu;
    ASSERT_GE(menu->labelCount, 1u);
    EXPECT_STREQ(menu->labels[menu->labelCount - 1].text, "Zarnel runs twice: this copy does not save");
    second.Tap(BUTTON_A); // "Resume Game"
    MoveAndStepOn(second, BUTTON_LEFT);
    second.Tap(BUTTON_SELECT);
    second.Tap(BUTTON_START);
    second.Tap(BUTTON_DOWN);
    second.Tap(BUTTON_DOWN);
    second.Tap(BUTTON_A); // "Main Menu": given up, but not for the first copy
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "zarnel: another copy of Zarnel is running; this one plays without saving\n");
    EXPECT_TRUE(FilesOf(first) == before);

    // Once the first has ended, the next copy to start writes.
    MoveAndStepOn(first, BUTTON_DOWN);
    EXPECT_FALSE(FilesOf(first) == before) << "the first still saves";
    first.run.Stop();
    second.run.Restart(3);
    second.Tap(BUTTON_A);
    Files now = FilesOf(first);
    MoveAndStepOn(second, BUTTON_LEFT);
    EXPECT_FALSE(FilesOf(first) == now);
    second.game->fileFolder = second.run.folder.c_str();
}

// A file that cannot be read now is no damage: both copies stay as they
// are, play goes on from what could be read, and that kind is not saved
// this run.
TEST(SavedGame, AReadErrorLeavesTheFilesAsTheyAre)
{
    kit::FaultyFiles files; // outlives the game, which uses it to its end
    GameHarness h(4);
    h.DealFromMenu(1);
    MoveAndStepOn(h, BUTTON_RIGHT);
    h.Tap(BUTTON_SELECT);
    Files before = FilesOf(h);
    files.failReads.insert("game.0");
    files.failReads.insert("records.1");
    h.game->files = &files;
    testing::internal::CaptureStderr();
    h.run.Restart(4);
    h.Tap(BUTTON_A);
    MoveAndStepOn(h, BUTTON_LEFT);
    h.Tap(BUTTON_SELECT);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("zarnel: the records cannot be read now; they are left as they are and not "
                        "saved over this run ("),
              std::string::npos) << said;
    EXPECT_NE(said.find("zarnel: the saved game cannot be read now; it is left as it is"),
              std::string::npos) << said;
    EXPECT_NE(said.find("Input/output error"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_EQ(files.writes, 0);
    EXPECT_TRUE(FilesOf(h) == before);
    h.game->files = 0;
}

// An older build after a newer one: what the newer one saved is left byte
// for byte, and the records are not quietly reset.
TEST(Records, ANewerVersionsRecordsAreLeftByteForByte)
{
    GameHarness h(1);
    std::string newer = Sealed("info 1\nwhatever comes later\n", "records", 7);
    WriteFile(h.run.folder + "/records.0", newer);
    testing::internal::CaptureStderr();
    h.run.Restart(1);
    h.DealFromMenu(0);
    h.Tap(BUTTON_SELECT);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("zarnel: the records were saved by a newer version of Zarnel; they are left "
                        "as they are and not saved over this run"),
              0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(ReadFile(h.run.folder + "/records.0"), newer);
    EXPECT_FALSE(Exists(h.run.folder + "/records.1"));
    EXPECT_TRUE(Exists(h.run.folder + "/game.0")) << "the game is saved as ever";
}

// Records that fail their checks part way are no records at all: nothing
// of what read before the fault stays.
TEST(Records, DamagedRecordsLeaveNothingHalfRead)
{
    GameHarness h(1);
    WriteFile(h.run.folder + "/records.0",
              Sealed("info 1\npoints 12 3 80000 20 2\npoints 7 1 1000 5 0\n", "records", RECORDS_VERSION));
    testing::internal::CaptureStderr();
    h.run.Restart(1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the records were damaged and set aside"), std::string::npos) << said;
    EXPECT_EQ(h.game->progress->records.For(12), nullptr);
    EXPECT_FALSE(h.game->progress->records.showInfo);
    EXPECT_EQ(h.game->puzzle->showInfo, 0);
}
