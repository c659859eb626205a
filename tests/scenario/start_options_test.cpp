// Starts the player chose (a seed, a size, the daily puzzle), as the
// desktop's command line gives them: what is dealt, and which saved game
// is given back, kept, or replaced.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/progress.h"
#include "kit/button_solve.h"
#include "kit/game_run.h"
#include "kit/seeds.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "rules/daily.h"
#include "store/disk_folder.h"
#include "store/records.h"
#include "store/replay.h"
#include "store/slots.h"
#include "support/game_harness.h"
#include "support/surface.h"

namespace {

// The options of a start, read as main reads them; none when the test ends.
class Options {
public:
    explicit Options(std::vector<const char*> args) { Set(args); }
    ~Options() { Set({}); }
    void Set(std::vector<const char*> args)
    {
        args.insert(args.begin(), "zarnel");
        platform::ParseCommandLine((int)args.size(), const_cast<char**>(args.data()));
    }
};

std::string Contents(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string SavedFiles(GameHarness& h)
{
    return Contents(h.run.folder + "/game.0") + "|" + Contents(h.run.folder + "/game.1");
}

std::string RecordsFiles(GameHarness& h)
{
    return Contents(h.run.folder + "/records.0") + "|" + Contents(h.run.folder + "/records.1");
}

// The newest good records on file, as a start reads them.
bool RecordsOnFile(GameHarness& h, Records* records)
{
    DiskFolder disk(platform::MachineFiles(), h.run.folder);
    SlotPair slots("records", RECORDS_VERSION, &disk);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem, why;
    slots.Read(&copies, &damaged, &problem);
    return !copies.empty() && DecodeRecords(copies[0].body, copies[0].version, records, &why);
}

// Solve, held until the solved screen opens.
void SolveWithHelp(GameHarness& h)
{
    h.Press(BUTTON_L);
    h.Press(BUTTON_R);
    for (int i = 0; i < 80 && h.game->menu->shown != SCREEN_SOLVED; i++)
        h.Step(16);
    h.Release(BUTTON_R);
    h.Release(BUTTON_L);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
}

} // namespace

TEST(StartOptions, PointsDealThatSizeAtOnceAndResetDealsItAgain)
{
    GameHarness h(1);
    Options options({"--points", "40"});
    h.run.Restart(1);
    EXPECT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 40);
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Reset"
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 40);
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu": the menu's sizes again
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    h.DealFromMenu(0);
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 6);
}

// One rule for every start that chose how to deal: a saved game dealt that
// way is given back; another stays on file until the new deal's first move,
// so that leaving at once loses nothing.
TEST(StartOptions, ASavedGameIsGivenBackOnlyToAStartThatDealsItAndKeptUntilTheFirstMove)
{
    GameHarness h(7);
    h.DealFromMenu(2); // 24 points, from seed 7
    h.MovePoint();
    std::string menuGame = SavedFiles(h);

    struct Start {
        std::vector<const char*> args;
        bool givesBack;
    } starts[] = {
        {{"--points", "40"}, false},
        {{"--seed", "8"}, false},
        {{"--daily=2026-12-16"}, false},
        {{"--seed", "7"}, true},
        {{"--points", "24"}, true},
        {{"--points", "24", "--seed", "7"}, true},
        {{}, true},
    };
    for (const Start& start : starts) {
        std::string named;
        for (const char* a : start.args)
            named += std::string(a) + " ";
        SCOPED_TRACE(named);
        Options options(start.args);
        h.run.Restart(3);
        if (start.givesBack) {
            EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE);
            EXPECT_EQ(h.game->puzzle->nodes->Count(), 24);
            EXPECT_EQ(h.game->puzzle->score.moves, 1u);
        } else {
            EXPECT_NE(h.game->menu->shown, SCREEN_PAUSE);
            // A deal and the pause screen, but no move: the saved game stays.
            if (h.game->mode == MODE_MENU)
                h.DealFromMenu(1);
            h.Tap(BUTTON_R);
            h.Step(3000);
            h.Tap(BUTTON_START);
        }
        EXPECT_EQ(SavedFiles(h), menuGame);
    }

    // With a move, the new deal replaces it.
    Options options({"--points", "40"});
    h.run.Restart(3);
    h.MovePoint();
    EXPECT_NE(SavedFiles(h), menuGame);
    h.run.Restart(3);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE) << "a 40-point start gets its 40-point game";
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 40);
}

// The daily puzzle is the day's deal for every player: the deal of its
// day's number as a seed, dealt again by Reset. Its frame is the one the
// page and the real binary show for that day.
TEST(StartOptions, TheDailyPuzzleIsTheDaysDeal)
{
    long day = 0;
    ASSERT_TRUE(ParseDayText("2026-12-16", &day));
    // 24 points from the menu with the day's number for a seed.
    std::vector<float> seeded;
    {
        GameHarness h(DailySeed(day));
        h.DealFromMenu(2);
        for (int i = 0; i < 24; i++) {
            seeded.push_back(h.game->puzzle->nodes->Get(i)->x);
            seeded.push_back(h.game->puzzle->nodes->Get(i)->y);
        }
    }

    GameHarness h(1);
    Options options({"--daily=2026-12-16"});
    h.run.Restart(99);
    Puzzle* puzzle = h.game->puzzle;
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_TRUE(puzzle->deal.daily);
    EXPECT_EQ(puzzle->deal.day, (Uint32)day);
    EXPECT_EQ(puzzle->deal.seed, DailySeed(day));
    ASSERT_EQ(puzzle->nodes->Count(), 24);
    for (int i = 0; i < 24; i++) {
        EXPECT_EQ(puzzle->nodes->Get(i)->x, seeded[2 * i]);
        EXPECT_EQ(puzzle->nodes->Get(i)->y, seeded[2 * i + 1]);
    }
    h.Step(0);
    EXPECT_TRUE(MatchesReference(h.game->screen, "daily-2026-12-16", kExact));

    // Reset deals the day's puzzle again.
    h.MovePoint();
    h.Tap(BUTTON_START);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(puzzle->nodes->Get(i)->x, seeded[2 * i]);
}

// A daily is saved and given back like any game, its day kept with it: a
// daily begun before midnight stays that day's puzzle, and Reset deals it
// again.
TEST(StartOptions, ADailyInProgressIsGivenBackAsThatDaysPuzzle)
{
    GameHarness h(1);
    {
        Options options({"--daily=2026-12-16"});
        h.run.Restart(1);
        h.MovePoint();
    }
    h.run.Restart(5); // a plain start the next day
    Puzzle* puzzle = h.game->puzzle;
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    EXPECT_TRUE(puzzle->deal.daily);
    EXPECT_EQ(puzzle->deal.day, 20803u);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Reset": the day's deal afresh
    GameHarness seeded(DailySeed(20803));
    seeded.DealFromMenu(2);
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(puzzle->nodes->Get(i)->x, seeded.game->puzzle->nodes->Get(i)->x);

    // The next day's daily deals that day's; the one before waits on file.
    Options next({"--daily=2026-12-17"});
    h.run.Restart(5);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->puzzle->deal.day, 20804u);
}

// Solved on its day and without help, the daily counts once for its day,
// carries the run of days on, and offers its result in one line. Once Solve
// has shown a day's solution, no later solve of that day counts.
TEST(StartOptions, ASolvedDailyCountsItsDayAndOffersItsResult)
{
    GameHarness h(1);
    kit::FixedToday today(20803); // 2026-12-16
    Options options({"--daily=2026-12-16"});
    h.run.Restart(1);
    Puzzle* puzzle = h.game->puzzle;
    puzzle->score.played = 151000;
    testing::internal::CaptureStdout();
    h.Tap(BUTTON_L);
    h.Tap(BUTTON_R);
    h.Press(BUTTON_L);
    h.Press(BUTTON_R); // Solve: with help, counted nowhere
    for (int i = 0; i < 80 && h.game->menu->shown != SCREEN_SOLVED; i++)
        h.Step(16);
    h.Release(BUTTON_R);
    h.Release(BUTTON_L);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    Records& records = h.game->progress->records;
    EXPECT_EQ(records.daysSolved, 0u);
    EXPECT_EQ(records.daysPlayed, 1u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Taken back, the solution seen, and the points put there by hand: still
    // with help; and so is a fresh deal of the same day.
    h.Tap(BUTTON_B);
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    testing::internal::CaptureStdout();
    kit::PutSolved(puzzle);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    EXPECT_TRUE(puzzle->score.helped);
    h.Tap(BUTTON_A); // "New game"
    ASSERT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_TRUE(puzzle->score.helped) << "a helped day deals again with help";
    kit::PutSolved(puzzle);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(records.daysSolved, 0u);
    EXPECT_TRUE(records.DayOf(20803)->helped);

    // The next day's, on its day: solved without help, it counts and says so.
    today.Set(20804);
    Options next({"--daily=2026-12-17"});
    h.run.Restart(1);
    puzzle = h.game->puzzle;
    ASSERT_TRUE(puzzle->deal.daily);
    EXPECT_FALSE(puzzle->score.helped);
    testing::internal::CaptureStdout();
    puzzle->score.moves = puzzle->deal.par + 2;
    puzzle->score.played = 151000;
    kit::PutSolved(puzzle);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    std::string code;
    ASSERT_TRUE(puzzle->ReplayCode(&code));
    char expected[128];
    snprintf(expected, sizeof expected, "Zarnel daily 2026-12-17: %u moves (par %u), 2:31 \xC2\xB7 replay %s\n",
             puzzle->score.moves, puzzle->deal.par, code.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    Records& kept = h.game->progress->records;
    EXPECT_EQ(kept.daysPlayed, 2u);
    EXPECT_EQ(kept.daysSolved, 1u);
    EXPECT_EQ(kept.run, 1u);
    Menu* menu = h.game->menu;
    ASSERT_GE(menu->labelCount, 4u);
    char said[64];
    snprintf(said, sizeof said, "Daily 2026-12-17: 2:31, %u moves", puzzle->score.moves);
    EXPECT_STREQ(menu->labels[1].text, said);
    EXPECT_STREQ(menu->labels[2].text, "2 over par");
    EXPECT_STREQ(menu->labels[3].text, "1 day in a row");

    // Asked for again, the day solved shows how it went, and offers the line
    // again, instead of dealing it unsolved.
    std::string line = expected;
    testing::internal::CaptureStdout();
    h.run.Restart(1);
    EXPECT_EQ(h.game->menu->shown, SCREEN_DAY);
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);

    // The day after, on its day, makes two in a row; the screen says so
    // before the solve is counted.
    today.Set(20805);
    Options after({"--daily=2026-12-18"});
    h.run.Restart(1);
    testing::internal::CaptureStdout();
    kit::PutSolved(h.game->puzzle);
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(h.game->menu->labels[h.game->menu->labelCount - 1].text, "2 days in a row");
    EXPECT_EQ(h.game->progress->records.run, 2u);
    EXPECT_EQ(h.game->progress->records.daysSolved, 2u);
}

// A daily dealt counts as a day played, and Solve used on it marks the day
// helped, each on file at once, so that a crash loses neither. The same day
// dealt and helped again has nothing new to keep, and writes nothing; nor
// does help on a puzzle that is no daily.
TEST(StartOptions, ADailysPlayAndItsHelpAreOnFileAtOnce)
{
    GameHarness h(1);
    kit::FixedToday today(20803); // 2026-12-16
    Options options({"--daily=2026-12-16"});
    h.run.Restart(1);
    h.game->progress->Settle(60000);
    Records onFile;
    ASSERT_TRUE(RecordsOnFile(h, &onFile));
    EXPECT_EQ(onFile.daysPlayed, 1u);
    ASSERT_NE(onFile.DayOf(20803), nullptr);
    EXPECT_FALSE(onFile.DayOf(20803)->helped);

    SolveWithHelp(h);
    onFile = Records();
    ASSERT_TRUE(RecordsOnFile(h, &onFile));
    ASSERT_NE(onFile.DayOf(20803), nullptr);
    EXPECT_TRUE(onFile.DayOf(20803)->helped);
    EXPECT_EQ(onFile.daysPlayed, 1u);

    std::string records = RecordsFiles(h);
    h.Tap(BUTTON_A); // "New game": the day's daily again
    ASSERT_TRUE(h.game->puzzle->deal.daily);
    SolveWithHelp(h);
    EXPECT_EQ(RecordsFiles(h), records) << "the same day again";

    options.Set({});
    h.run.Restart(1);
    ASSERT_EQ(h.game->menu->shown, SCREEN_MAIN);
    records = RecordsFiles(h);
    h.DealFromMenu(1);
    ASSERT_FALSE(h.game->puzzle->deal.daily);
    SolveWithHelp(h);
    EXPECT_EQ(RecordsFiles(h), records) << "no daily, no day";
}

// A daily given back is played on its day when it is given back on that
// day: solved then, it counts on time and carries the run of days; given
// back a day later, it is solved late.
TEST(StartOptions, ADailyGivenBackOnItsDayIsSolvedOnItsDay)
{
    GameHarness h(1);
    for (bool sameDay : {true, false}) {
        SCOPED_TRACE(sameDay ? "given back on its day" : "given back the day after");
        kit::FixedToday today(20803); // 2026-12-16
        Options options({"--daily=2026-12-16"});
        h.run.Start(1);
        h.MovePoint();
        today.Set(sameDay ? 20803 : 20804);
        options.Set({});
        h.run.Restart(1);
        ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
        ASSERT_EQ(h.game->puzzle->deal.day, 20803u);
        h.Tap(BUTTON_A); // "Resume Game"
        testing::internal::CaptureStdout();
        kit::PutSolved(h.game->puzzle);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
        const Records& records = h.game->progress->records;
        ASSERT_NE(records.DayOf(20803), nullptr);
        EXPECT_TRUE(records.DayOf(20803)->solved);
        EXPECT_EQ(records.DayOf(20803)->onTime, sameDay);
        EXPECT_EQ(records.run, sameDay ? 1u : 0u);
    }
}

// A start that watches a replay deals the replay's own puzzle and gives no
// saved game back: that stays on file, byte for byte, for the next start.
TEST(StartOptions, AReplayWatchedAtTheStartLeavesTheSavedGameForTheNext)
{
    GameHarness h(11);
    h.DealFromMenu(1); // 12 points
    h.MovePoint();
    std::string saved = SavedFiles(h);
    ASSERT_NE(saved, "|");
    Replay replay;
    ASSERT_TRUE(h.game->puzzle->TakeReplay(&replay));
    std::string code;
    ASSERT_TRUE(EncodeReplay(replay, &code));

    Options watch({"--replay", code.c_str()});
    h.run.Restart(5);
    Puzzle* p = h.game->puzzle;
    ASSERT_TRUE(p->watching);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(p->playback.Count(), 1u);
    for (int i = 0; i < 1000 && !p->still; i++)
        h.Step(16);
    EXPECT_EQ(h.game->menu->shown, SCREEN_WATCHED);
    EXPECT_STREQ(h.game->menu->labels[0].text, "Not solved");
    h.Tap(BUTTON_B);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_EQ(SavedFiles(h), saved);

    watch.Set({});
    h.run.Restart(5);
    EXPECT_FALSE(h.game->puzzle->watching);
    EXPECT_EQ(h.game->menu->shown, SCREEN_PAUSE) << "the saved game given back";
}

// The daily's size is part of how it was dealt: 24 points, or the size
// --points names. A start that chose how to deal and finds another game on
// file keeps it there until the first move, even when it is given up at
// once.
TEST(StartOptions, ADailyIsGivenBackOnlyAtItsSizeAndAnotherGameWaitsThroughAGiveUp)
{
    GameHarness h(1);
    const struct {
        std::vector<const char*> saved; // the start that dealt the saved daily
        std::vector<const char*> start; // the next start
        bool givesBack;
    } cases[] = {
        {{"--daily=2026-12-16"}, {"--daily=2026-12-16"}, true},
        {{"--daily=2026-12-16"}, {"--daily=2026-12-16", "--points", "30"}, false},
        {{"--daily=2026-12-16", "--points", "30"}, {"--daily=2026-12-16", "--points", "30"}, true},
        {{"--daily=2026-12-16", "--points", "30"}, {"--daily=2026-12-16"}, false},
        {{"--daily=2026-12-16", "--points", "23"}, {"--daily=2026-12-16"}, false},
        {{"--daily=2026-12-16", "--points", "25"}, {"--daily=2026-12-16"}, false},
    };
    for (const auto& c : cases) {
        std::string named;
        for (const char* a : c.saved)
            named += std::string(a) + " ";
        named += "then";
        for (const char* a : c.start)
            named += std::string(" ") + a;
        SCOPED_TRACE(named);
        {
            Options options(c.saved);
            h.run.Start(1);
            h.MovePoint();
        }
        std::string saved = SavedFiles(h);
        Options options(c.start);
        h.run.Restart(2);
        EXPECT_EQ(h.game->menu->shown == SCREEN_PAUSE, c.givesBack);
        if (!c.givesBack) {
            // Given up at once: the saved daily stays for its own start.
            h.Tap(BUTTON_START);
            h.Tap(BUTTON_DOWN);
            h.Tap(BUTTON_DOWN);
            h.Tap(BUTTON_A);
            EXPECT_EQ(h.game->mode, MODE_MENU);
            EXPECT_EQ(SavedFiles(h), saved);
        }
    }
}

// A game given back by taking the files over (the browser's other tab) is
// the player's to give up at once, whatever the start chose before.
TEST(StartOptions, AGameTakenOverIsGivenUpAtOnceWhateverTheStartChose)
{
    GameHarness h(7);
    h.DealFromMenu(2);
    h.MovePoint();
    Options options({"--points", "40"});
    h.run.Restart(3); // a 40-point deal, the 24-point game waiting on file
    ASSERT_EQ(h.game->puzzle->nodes->Count(), 40);
    h.game->Yield();
    h.game->TakeOver();
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    ASSERT_EQ(h.game->puzzle->nodes->Count(), 24);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    EXPECT_EQ(h.game->mode, MODE_MENU);
    EXPECT_EQ(SavedFiles(h), "|") << "given up: gone";
}
