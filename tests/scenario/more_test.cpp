// What the main menu leaves out, found from inside the game: SELECT on the
// main menu opens More, with the daily puzzle, any size, the records and the
// settings; the daily remembers a day solved; past days count, but not in
// the run; the settings change how A moves and what the info display shows.
#include <gtest/gtest.h>

#include <math.h>

#include <string>

#include "app/progress.h"
#include "kit/button_solve.h"
#include "kit/game_run.h"
#include "support/game_harness.h"
#include "support/surface.h"

namespace {

const Uint32 today = 20803; // 2026-12-16

bool Shows(GameHarness& h, const char* caption)
{
    Menu* menu = h.game->menu;
    return menu->selected && std::string(menu->selected->caption) == caption;
}

// Down to the button with that caption, then A.
void Choose(GameHarness& h, const char* caption)
{
    for (int i = 0; i < 16 && !Shows(h, caption); i++)
        h.Tap(BUTTON_DOWN);
    ASSERT_TRUE(Shows(h, caption)) << caption;
    h.Tap(BUTTON_A);
}

// Every point put where no edges cross: the solved screen opens.
void SolveByHand(GameHarness& h)
{
    kit::PutSolved(h.game->puzzle);
    ASSERT_EQ(h.game->menu->shown, SCREEN_SOLVED);
}

} // namespace

TEST(More, SelectOnTheMainMenuOpensMoreAndBackLeavesTheMainMenuAsItWas)
{
    GameHarness h(1);
    h.Step(0);
    ASSERT_TRUE(MatchesReference(h.game->screen, "main-menu", BlendedTextTolerance()));
    h.Tap(BUTTON_SELECT);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MORE);
    EXPECT_TRUE(Shows(h, "Today's puzzle"));
    h.Tap(BUTTON_B);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_TRUE(MatchesReference(h.game->screen, "main-menu", BlendedTextTolerance()));
    h.Tap(BUTTON_SELECT);
    Choose(h, "Back");
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN);
    EXPECT_TRUE(Shows(h, "6 Points"));
}

TEST(More, TheSizeStepsThroughFourToOneHundredAndTwentyEightAndDeals)
{
    GameHarness h(1);
    h.Tap(BUTTON_SELECT);
    h.Tap(BUTTON_DOWN);
    ASSERT_TRUE(Shows(h, "40 Points")) << "the size More starts with";
    // Down by one to 12, by four above it; never past the ends.
    const struct {
        int steps;
        const char* caption;
    } walk[] = {{-7, "12 Points"}, {-1, "11 Points"}, {-10, "4 Points"}, {9, "16 Points"},
                {1, "20 Points"}, {28, "128 Points"}, {-1, "124 Points"}, {5, "128 Points"}};
    for (const auto& w : walk) {
        for (int i = 0; i < (w.steps < 0 ? -w.steps : w.steps); i++)
            h.Tap(w.steps < 0 ? BUTTON_LEFT : BUTTON_RIGHT);
        EXPECT_TRUE(Shows(h, w.caption)) << w.caption << ", shown " << h.game->menu->selected->caption;
    }
    for (int i = 0; i < 5; i++)
        h.Tap(BUTTON_LEFT);
    ASSERT_TRUE(Shows(h, "108 Points"));
    h.Tap(BUTTON_A);
    EXPECT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
    EXPECT_EQ(h.game->puzzle->nodes->Count(), 108);
    EXPECT_FALSE(h.game->puzzle->deal.daily);
    EXPECT_FALSE(h.game->puzzle->IsCrossingFree()) << "no deal More offers starts solved";
    // The size is kept for the next start (which gives the game back first).
    h.run.Restart(2);
    ASSERT_EQ(h.game->menu->shown, SCREEN_PAUSE);
    Choose(h, "Main Menu");
    h.Tap(BUTTON_SELECT);
    h.Tap(BUTTON_DOWN);
    EXPECT_TRUE(Shows(h, "108 Points")) << h.game->menu->selected->caption;
}

TEST(More, RecordsAndSettingsOpenAndGoBack)
{
    GameHarness h(1);
    h.Tap(BUTTON_SELECT);
    Choose(h, "Records");
    EXPECT_EQ(h.game->menu->shown, SCREEN_RECORDS);
    EXPECT_TRUE(Shows(h, "Sizes"));
    h.Tap(BUTTON_RIGHT);
    h.Tap(BUTTON_A);
    EXPECT_EQ(h.game->menu->recordsPage, RECORDS_DAILY);
    h.Tap(BUTTON_B);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MORE);
    Choose(h, "Settings");
    EXPECT_EQ(h.game->menu->shown, SCREEN_SETTINGS);
    Choose(h, "Back");
    EXPECT_EQ(h.game->menu->shown, SCREEN_MORE);
}

// Today's puzzle from More deals today's daily; solved, More (and a start
// that asks for it) shows how it went instead of dealing it unsolved, and
// it may be played again, counted nowhere.
TEST(More, TheDailySolvedTodayShowsItsResultOnReopening)
{
    kit::FixedToday fixed(today);
    GameHarness h(1);
    h.Tap(BUTTON_SELECT);
    Choose(h, "Today's puzzle");
    Puzzle* puzzle = h.game->puzzle;
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_TRUE(puzzle->deal.daily);
    EXPECT_EQ(puzzle->deal.day, today);
    EXPECT_EQ(puzzle->nodes->Count(), 24);
    puzzle->score.moves = puzzle->deal.par;
    puzzle->score.played = 42000;
    testing::internal::CaptureStdout();
    SolveByHand(h);
    // The share line ends with the solve's code, which the day keeps.
    std::string code;
    ASSERT_TRUE(puzzle->ReplayCode(&code));
    Records& records = h.game->progress->records;
    EXPECT_EQ(records.daysSolved, 1u);
    EXPECT_EQ(records.RunOn(today), 1u);
    EXPECT_EQ(records.DayOf(today)->replay, code);

    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    h.Tap(BUTTON_SELECT);
    ASSERT_TRUE(Shows(h, "Today's puzzle: solved"));
    h.Tap(BUTTON_A);
    Menu* menu = h.game->menu;
    ASSERT_EQ(menu->shown, SCREEN_DAY);
    EXPECT_STREQ(menu->labels[0].text, "Daily 2026-12-16");
    std::string moves = std::to_string(puzzle->deal.par) + " moves";
    EXPECT_EQ(std::string(menu->labels[1].text),
              "Solved: " + moves + " (par " + std::to_string(puzzle->deal.par) + "), 0:42");
    EXPECT_STREQ(menu->labels[2].text, "1 day in a row");
    // (The desktop prints the share line each time: start_options_test.)
    testing::internal::GetCapturedStdout();

    // A start that asks for the day shows it too.
    h.run.Restart(1);
    EXPECT_EQ(h.game->menu->shown, SCREEN_MAIN) << "no start option: the main menu";

    // Played again: the same deal, counted in no record.
    h.Tap(BUTTON_SELECT);
    h.Tap(BUTTON_A);
    ASSERT_EQ(h.game->menu->shown, SCREEN_DAY);
    Choose(h, "Play again");
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    EXPECT_EQ(h.game->puzzle->deal.day, today);
    Records before = h.game->progress->records;
    testing::internal::CaptureStdout();
    SolveByHand(h);
    testing::internal::GetCapturedStdout();
    Records& after = h.game->progress->records;
    EXPECT_EQ(after.daysSolved, before.daysSolved);
    EXPECT_EQ(after.For(24)->solved, before.For(24)->solved);
}

// A day before today, played from the records' days, counts as solved but
// never in the run, and no day counts twice.
TEST(More, PastDaysCountAsSolvedButNotInTheRun)
{
    kit::FixedToday fixed(today);
    GameHarness h(1);
    // Today's, solved on its day.
    h.Tap(BUTTON_SELECT);
    Choose(h, "Today's puzzle");
    testing::internal::CaptureStdout();
    SolveByHand(h);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A); // "Main Menu"
    // Two days ago, from the days page: the first row's last cell but one.
    for (int round = 0; round < 2; round++) {
        h.Tap(BUTTON_SELECT);
        Choose(h, "Records");
        h.Tap(BUTTON_RIGHT);
        h.Tap(BUTTON_RIGHT);
        h.Tap(BUTTON_A); // "Days"
        ASSERT_EQ(h.game->menu->recordsPage, RECORDS_DAYS);
        h.Tap(BUTTON_DOWN); // the oldest of the twelve days
        h.Tap(BUTTON_DOWN);
        for (int i = 0; i < 3; i++)
            h.Tap(BUTTON_RIGHT);
        ASSERT_STREQ(h.game->menu->selected->caption, "14");
        EXPECT_NE(std::string(h.game->menu->labels[h.game->menu->infoLabel].text).find("2026-12-14: "),
                  std::string::npos);
        h.Tap(BUTTON_A);
        if (round == 1) {
            // Solved: its result, not a new deal.
            EXPECT_EQ(h.game->menu->shown, SCREEN_DAY);
            break;
        }
        ASSERT_EQ(h.game->mode, MODE_PLAY);
        EXPECT_EQ(h.game->puzzle->deal.day, today - 2);
        SolveByHand(h);
        h.Tap(BUTTON_DOWN);
        h.Tap(BUTTON_A);
    }
    testing::internal::GetCapturedStdout();
    Records& records = h.game->progress->records;
    EXPECT_EQ(records.daysSolved, 2u);
    EXPECT_EQ(records.daysPlayed, 2u);
    EXPECT_EQ(records.RunOn(today), 1u) << "the day solved late fills no gap";
    ASSERT_NE(records.DayOf(today - 2), nullptr);
    EXPECT_FALSE(records.DayOf(today - 2)->onTime);
}

// With "Tap A to pick up and put down", a press of A picks the point up,
// the directions move it with A let go, and the next press puts it down:
// the move is recorded and the graph checked then.
TEST(More, TheTapSettingPutsThePointDownAtTheSecondPress)
{
    GameHarness h(1);
    h.Tap(BUTTON_SELECT);
    Choose(h, "Settings");
    ASSERT_TRUE(Shows(h, "Hold A to move"));
    h.Tap(BUTTON_A);
    ASSERT_TRUE(Shows(h, "Tap A to pick up and put down"));
    EXPECT_TRUE(h.game->progress->records.tapToMove);
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_A); // "6 Points"
    Puzzle* puzzle = h.game->puzzle;
    ASSERT_EQ(h.game->mode, MODE_PLAY);
    Node* node = puzzle->selected;
    float x = node->x;
    h.Tap(BUTTON_A); // picked up, and A let go
    h.Press(BUTTON_RIGHT, 100);
    h.Step(100);
    h.Release(BUTTON_RIGHT);
    EXPECT_GT(node->x, x) << "moved with A let go";
    EXPECT_EQ(puzzle->history.Done(), 0u) << "still held";
    float moved = node->x;
    h.Step(16);
    EXPECT_EQ(node->x, moved);
    h.Press(BUTTON_A); // put down
    EXPECT_EQ(puzzle->history.Done(), 1u);
    EXPECT_EQ(puzzle->score.moves, 1u);
    h.Release(BUTTON_A);
    h.Tap(BUTTON_RIGHT);
    EXPECT_EQ(node->x, moved) << "put down: the direction selects";
    // Kept for the next start.
    h.run.Restart(1);
    EXPECT_TRUE(h.game->input->tapToMove);
}

// The clock hidden: the info display shows the moves against par without
// the time played, which the records still count.
TEST(More, TheClockCanBeHidden)
{
    GameHarness h(1);
    h.Tap(BUTTON_SELECT);
    Choose(h, "Settings");
    h.Tap(BUTTON_DOWN);
    ASSERT_TRUE(Shows(h, "Clock shown"));
    h.Tap(BUTTON_A);
    ASSERT_TRUE(Shows(h, "Clock hidden"));
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_B);
    h.Tap(BUTTON_A); // "6 Points"
    h.Tap(BUTTON_SELECT); // the info display
    Puzzle* puzzle = h.game->puzzle;
    puzzle->score.played = 5000;
    h.Step(0);
    SDL_Surface* early = CopySurface(h.game->screen);
    puzzle->score.played = 65000;
    h.Step(0);
    EXPECT_TRUE(SurfacesMatch(h.game->screen, early, "clock-hidden", kExact)) << "no clock to move";
    SDL_FreeSurface(early);
    // Shown, the clock moves the picture.
    h.game->progress->records.showClock = true;
    puzzle->score.played = 5000;
    h.Step(0);
    early = CopySurface(h.game->screen);
    puzzle->score.played = 65000;
    h.Step(0);
    EXPECT_FALSE(SurfacesMatch(h.game->screen, early, "clock-shown", kExact));
    SDL_FreeSurface(early);
}

// SELECT on the solved screen shows the records over it; B shows the solved
// screen again as it was, its words and the result offered unchanged.
TEST(More, TheRecordsOpenFromTheSolvedScreenAndGoBackToItAsItWas)
{
    kit::FixedToday fixed(today);
    GameHarness h(1);
    h.Tap(BUTTON_SELECT);
    Choose(h, "Today's puzzle");
    testing::internal::CaptureStdout();
    SolveByHand(h);
    h.Step(0);
    SDL_Surface* solved = CopySurface(h.game->screen);
    h.Tap(BUTTON_SELECT);
    EXPECT_EQ(h.game->menu->shown, SCREEN_RECORDS);
    EXPECT_EQ(h.game->progress->records.For(24)->solved, 1u) << "counted, and shown";
    h.Tap(BUTTON_B);
    EXPECT_EQ(h.game->menu->shown, SCREEN_SOLVED);
    h.Step(0);
    EXPECT_TRUE(SurfacesMatch(h.game->screen, solved, "solved-again", kExact));
    SDL_FreeSurface(solved);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said.find("Zarnel daily"), said.rfind("Zarnel daily")) << "offered at most once: " << said;
    h.Tap(BUTTON_A); // "New game", as ever
    EXPECT_EQ(h.game->menu->shown, SCREEN_NONE);
}
