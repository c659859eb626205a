// The records: what they count of each size and of the daily puzzles, and
// their text, of this version and of the earlier ones that still read.
#include <gtest/gtest.h>

#include <string>

#include "store/deal.h"
#include "store/records.h"
#include "store/score.h"

namespace {

Deal Dealt(Uint32 points, Uint32 par)
{
    Deal deal;
    deal.size = points;
    deal.parKnown = true;
    deal.par = par;
    return deal;
}

Deal Daily(Uint32 day, Uint32 points = 24)
{
    Deal deal = Dealt(points, 10);
    deal.daily = true;
    deal.day = day;
    return deal;
}

Score Played(Uint32 ms, Uint32 moves)
{
    Score score;
    score.played = ms;
    score.moves = moves;
    return score;
}

std::string Text(const Records& records)
{
    std::string body;
    EncodeRecords(records, &body);
    return body;
}

const Uint32 day = 20438; // 2025-12-15

} // namespace

TEST(Records, CountSolvesBestTimesFewestMovesAndParsPerSize)
{
    Records records;
    EXPECT_EQ(records.For(12), nullptr) << "no records of a size before its first solve";
    records.Solved(Dealt(12, 25), Played(90000, 30), false, "AAAA");
    records.Solved(Dealt(12, 25), Played(95000, 20), false, "BBBB");
    records.Solved(Dealt(12, 25), Played(80000, 25), false, "CCCC");
    records.Solved(Dealt(12, 25), Played(85000, 20), false, "DDDD");
    records.Solved(Dealt(7, 2), Played(1000, 5), false, ""); // any size, kept in order
    ASSERT_EQ(records.bySize.size(), 2u);
    EXPECT_EQ(records.bySize[0].points, 7u);
    Records::Size* twelve = records.For(12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->solved, 4u);
    EXPECT_EQ(twelve->bestTime, 80000u);
    EXPECT_EQ(twelve->fewestMoves, 20u);
    EXPECT_EQ(twelve->underPar, 3u) << "25 moves is par, 30 over it";
    // The best solve to watch: fewest moves, then the shorter time.
    EXPECT_EQ(twelve->replay, "DDDD");
    EXPECT_EQ(twelve->replayTime, 85000u);
    EXPECT_TRUE(records.days.empty()) << "no daily was played";
}

// The run counts days solved on their own day, in a row, each once; a day
// solved late counts as solved but neither makes nor mends a run.
TEST(Records, DailyRunsCountEachDayOnceAndOnlyOnItsDay)
{
    const struct {
        const char* what;
        Uint32 day;
        bool onTime;
        Uint32 solved, run, runEnd, longest;
    } steps[] = {
        {"day D", day, true, 1, 1, day, 1},
        {"day D+1", day + 1, true, 2, 2, day + 1, 2},
        {"day D again counts no more", day, true, 2, 2, day + 1, 2},
        {"D+1 again neither", day + 1, true, 2, 2, day + 1, 2},
        {"D+3 on its day starts a new run", day + 3, true, 3, 1, day + 3, 2},
        {"D+2 late fills no gap", day + 2, false, 4, 1, day + 3, 2},
        {"D-1 on time but before the run: late", day - 1, true, 5, 1, day + 3, 2},
        {"D+4 goes on from D+3", day + 4, true, 6, 2, day + 4, 2},
        {"D+5 makes the longest", day + 5, true, 7, 3, day + 5, 3},
    };
    Records records;
    for (const auto& step : steps) {
        records.PlayedDaily(step.day);
        records.Solved(Daily(step.day), Played(60000, 12), step.onTime, "");
        EXPECT_EQ(records.daysSolved, step.solved) << step.what;
        EXPECT_EQ(records.run, step.run) << step.what;
        EXPECT_EQ(records.runEnd, step.runEnd) << step.what;
        EXPECT_EQ(records.longestRun, step.longest) << step.what;
    }
    EXPECT_EQ(records.daysPlayed, 7u);
    EXPECT_EQ(records.days.size(), 7u);
    EXPECT_FALSE(records.DayOf(day + 2)->onTime);
    EXPECT_TRUE(records.DayOf(day + 4)->onTime);
    // The run as it stands on a day: while its last day is today or yesterday.
    EXPECT_EQ(records.RunOn(day + 5), 3u);
    EXPECT_EQ(records.RunOn(day + 6), 3u);
    EXPECT_EQ(records.RunOn(day + 7), 0u);
}

TEST(Records, ADayOnceHelpedNeverCountsAndPlayedDaysCountOnce)
{
    Records records;
    records.PlayedDaily(day);
    records.PlayedDaily(day);
    records.HelpedDaily(day);
    records.Solved(Daily(day), Played(5000, 1), true, "");
    EXPECT_EQ(records.daysPlayed, 1u);
    EXPECT_EQ(records.daysSolved, 0u) << "Solve showed the day's solution";
    EXPECT_EQ(records.run, 0u);
    ASSERT_NE(records.DayOf(day), nullptr);
    EXPECT_TRUE(records.DayOf(day)->helped);
    // A day solved is solved: Solve used on it later takes nothing back.
    records.Solved(Daily(day + 1), Played(5000, 3), true, "CODE");
    records.HelpedDaily(day + 1);
    const Records::Day* next = records.DayOf(day + 1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->solved);
    EXPECT_FALSE(next->helped);
    EXPECT_EQ(next->points, 24u);
    EXPECT_EQ(next->moves, 3u);
    EXPECT_EQ(next->par, 10u);
    EXPECT_EQ(next->time, 5000u);
    EXPECT_EQ(next->replay, "CODE");
    EXPECT_EQ(records.daysPlayed, 2u) << "a day solved counts as played";
}

// At least a year of days is kept; a day older than all of them, once every
// place is taken, may have been played already and counts no more.
TEST(Records, KeepTheLatestDaysAndForgetNothingTwice)
{
    Records records;
    for (Uint32 d = 0; d < Records::keptDays + 10; d++)
        records.PlayedDaily(day + d);
    EXPECT_EQ(records.days.size(), (size_t)Records::keptDays);
    EXPECT_EQ(records.days.front().day, day + 10);
    EXPECT_EQ(records.daysPlayed, (Uint32)Records::keptDays + 10);
    EXPECT_TRUE(records.Forgotten(day + 5));
    records.Solved(Daily(day + 5), Played(1000, 1), false, "");
    EXPECT_EQ(records.daysSolved, 0u);
    EXPECT_EQ(records.daysPlayed, (Uint32)Records::keptDays + 10);
    EXPECT_FALSE(records.Forgotten(day + 10));
}

TEST(Records, TheirTextReadsBackAsItWasWritten)
{
    Records records;
    records.showInfo = true;
    records.tapToMove = true;
    records.showClock = false;
    records.Solved(Dealt(7, 2), Played(1000, 5), false, "");
    records.Solved(Dealt(12, 25), Played(80000, 20), false, "AbC-_9");
    records.PlayedDaily(day - 3);
    records.HelpedDaily(day - 3);
    records.Solved(Daily(day), Played(60000, 12), true, "");
    records.Solved(Daily(day + 1, 6), Played(61000, 1), true, "Zz");
    std::string body = Text(records);
    EXPECT_EQ(body,
              "info 1\ntap 1\nclock 0\nsize 40\n"
              "points 6 1 61000 1 1 61000 Zz\n"
              "points 7 1 1000 5 0\n"
              "points 12 1 80000 20 1 80000 AbC-_9\n"
              "points 24 1 60000 12 0\n"
              "daily 3 2 2 20439 2\n"
              "day 20435 4 0 0 0 0\n"
              "day 20438 11 24 12 10 60000\n"
              "day 20439 11 6 1 10 61000 Zz\n");
    Records read;
    std::string why;
    ASSERT_TRUE(DecodeRecords(body, RECORDS_VERSION, &read, &why)) << why;
    EXPECT_EQ(Text(read), body);
    EXPECT_FALSE(read.showClock);
    EXPECT_TRUE(read.tapToMove);
    EXPECT_TRUE(read.DayOf(day - 3)->helped);
}

// Files an earlier version wrote read unchanged: what they held means the
// same, and the next write is of this version.
TEST(Records, EarlierVersionsStillRead)
{
    Records read;
    std::string why;
    // Version 2: any size, the daily's count, its last day and the run.
    ASSERT_TRUE(DecodeRecords("info 1\npoints 7 1 1000 5 0\npoints 12 3 80000 20 2\ndaily 2 20439 2\n", 2, &read,
                              &why)) << why;
    EXPECT_TRUE(read.showInfo);
    EXPECT_FALSE(read.tapToMove);
    EXPECT_TRUE(read.showClock);
    ASSERT_NE(read.For(12), nullptr);
    EXPECT_EQ(read.For(12)->underPar, 2u);
    EXPECT_TRUE(read.For(12)->replay.empty());
    EXPECT_EQ(read.daysSolved, 2u);
    EXPECT_EQ(read.run, 2u);
    EXPECT_EQ(read.RunOn(20440), 2u);
    // The last day is known to be solved: it counts no more.
    read.Solved(Daily(20439), Played(1, 1), true, "");
    EXPECT_EQ(read.daysSolved, 2u);
    read.Solved(Daily(20440), Played(1, 1), true, "");
    EXPECT_EQ(read.run, 3u);
    EXPECT_EQ(read.longestRun, 3u);

    // Version 1: the menu's three sizes, each always there.
    ASSERT_TRUE(DecodeRecords("info 1\npoints 6 0 0 0\npoints 12 3 80000 20\npoints 24 0 0 0\n", 1, &read,
                              &why)) << why;
    EXPECT_TRUE(read.showInfo);
    EXPECT_EQ(read.For(6), nullptr);
    ASSERT_NE(read.For(12), nullptr);
    EXPECT_EQ(read.For(12)->fewestMoves, 20u);
    EXPECT_EQ(read.For(12)->underPar, 0u);
    EXPECT_EQ(read.daysPlayed, 0u);
}

TEST(Records, DamagedTextIsRefusedWhole)
{
    const std::string head = "info 1\ntap 0\nclock 1\nsize 40\n";
    const struct {
        Uint32 version;
        std::string text;
    } damaged[] = {
        {1, ""},
        {1, "info 1\n"},
        {1, "info 1\npoints 12 3 80000 20\npoints 6 0 0 0\npoints 24 0 0 0\n"},
        {1, "info 1\npoints 6 0 0 0\npoints 12 3 80000 20\npoints 24 0 0 0\npoints 48 0 0 0\n"},
        {1, "info 1\npoints 6 0 0 0\npoints 12 3 80000 20 9\npoints 24 0 0 0\n"},
        {1, "info 1\npoints 6 0 0 0\npoints 12 3 4294967296 20\npoints 24 0 0 0\n"},
        {2, ""},
        {2, "info 1\npoints 12 3 80000 20 2\npoints 7 1 1000 5 0\n"},
        {2, "info 1\npoints 12 3 80000 20 2\npoints 12 3 80000 20 2\n"},
        {2, "info 1\npoints 129 1 1000 5 0\n"},
        {2, "info 1\npoints 1 1 1000 5 0\n"},
        {2, "info 1\npoints 12 3 80000 20 4\n"},
        {2, "info 1\npoints 12 3 80000 20\n"},
        {2, "info 1\ndaily 2 20439 3\n"},
        {2, "info 1\ndaily 0 20439 0\n"},
        {2, "info 1\ndaily 2 20439 2\npoints 12 3 80000 20 2\n"},
        {2, "info 1\ndaily 2 20439 2\ndaily 2 20439 2\n"},
        {2, "info 1\npoints 12 3 80000 20 2 80000 CODE\n"},
        {3, "info 1\n"},
        {3, "info 1\nclock 1\ntap 0\nsize 40\n"},
        {3, "info 1\ntap 0\nclock 1\n"},
        {3, "info 1\ntap 0\nclock 1\nsize 129\n"},
        {3, head + "points 12 3 80000 20 2 80000\n"},
        {3, head + "points 12 3 80000 20 2 80000 CO+DE\n"},
        {3, head + "points 12 0 0 0 0 0 CODE\n"},
        {3, head + "daily 0 0 0 0 0\n"},
        {3, head + "daily 2 3 0 0 0\n"},
        {3, head + "daily 2 2 3 20439 3\n"},
        {3, head + "daily 2 2 2 20439 1\n"},
        {3, head + "daily 2 2 0 20439 0\n"},
        {3, head + "daily 2 2 2 20439 2\nday 20439 11 24 1 1 1\nday 20438 11 24 1 1 1\n"},
        {3, head + "daily 2 2 2 20439 2\nday 20439 11 24 1 1 1\nday 20439 11 24 1 1 1\n"},
        {3, head + "daily 1 1 1 20439 1\nday 20438 3 0 0 0 0\nday 20439 3 0 0 0 0\n"},
        {3, head + "daily 1 0 0 0 0\nday 20439 16 0 0 0 0\n"},
        {3, head + "daily 1 0 0 0 0\nday 20439 2 0 0 0 0\n"},
        {3, head + "daily 1 1 0 0 0\nday 20439 5 0 0 0 0\n"},
        {3, head + "daily 1 0 0 0 0\nday 20439 0 0 1 0 0\n"},
        {3, head + "daily 1 1 0 0 0\nday 20439 1 0 0 0 0 CODE\n"},
        {3, head + "daily 1 1 1 20439 1\nday 20439 11 1 1 1 1\n"},
        {3, head + "daily 1 1 1 20439 1\nday 20439 11 129 1 1 1\n"},
        {3, head + "daily 1 1 1 20439 1\nday 20439 11 24 1 1\n"},
        {3, head + "day 20439 9 24 1 1 1\n"},
        // The settings: a flag is 0 or 1 and alone on its line, the size
        // one that can be dealt.
        {3, "info 2\ntap 0\nclock 1\nsize 40\n"},
        {3, "info 1 1\ntap 0\nclock 1\nsize 40\n"},
        {3, "info 1\ntap 0\nclock 1\nsize 1\n"},
        {3, "info 1\ntap 0\nclock 1\nsize 40 1\n"},
        // Version 2's run: at least one day, and nothing after it.
        {2, "info 1\ndaily 2 20439 0\n"},
        {2, "info 1\ndaily 2 20439 2 2\n"},
        // A day played, not solved, holds no score at all.
        {3, head + "daily 1 0 0 0 0\nday 20439 0 1 0 0 0\n"},
        {3, head + "daily 1 0 0 0 0\nday 20439 0 0 0 1 0\n"},
        {3, head + "daily 1 0 0 0 0\nday 20439 0 0 0 0 1\n"},
        // A day's replay code: URL-safe, and the last word.
        {3, head + "daily 1 1 1 20439 1\nday 20439 11 24 1 1 1 CO+DE\n"},
        {3, head + "daily 1 1 1 20439 1\nday 20439 11 24 1 1 1 CODE MORE\n"},
        // More days solved than the daily line counts.
        {3, head + "daily 1 0 0 0 0\nday 20439 1 0 0 0 0\n"},
        {3, head + "daily 2 1 1 20439 1\nday 20438 1 0 0 0 0\nday 20439 1 0 0 0 0\n"},
    };
    for (const auto& d : damaged) {
        Records read;
        std::string why;
        EXPECT_FALSE(DecodeRecords(d.text, d.version, &read, &why)) << d.version << ": " << d.text;
    }
}

// The solve kept to watch is the one of fewest moves, then of the shortest
// time; one that is not known (its code too long, or counted by an earlier
// version) gives way to the next of as few moves.
TEST(Records, TheSolveToWatchIsTheFewestMovesThenTheFastest)
{
    const struct {
        const char* what;
        Uint32 moves, ms;
        const char* replay;
        const char* kept;
        Uint32 keptTime;
    } steps[] = {
        {"the first", 30, 90000, "AAAA", "AAAA", 90000},
        {"fewer moves, slower", 20, 95000, "BBBB", "BBBB", 95000},
        {"more moves, faster", 25, 1000, "CCCC", "BBBB", 95000},
        {"as many moves, slower", 20, 96000, "DDDD", "BBBB", 95000},
        {"as many moves, as fast", 20, 95000, "EEEE", "BBBB", 95000},
        {"as many moves, faster", 20, 94000, "FFFF", "FFFF", 94000},
        {"fewer moves, not known", 19, 99000, "", "", 99000},
        {"as many moves, slower, known", 19, 99500, "GGGG", "GGGG", 99500},
    };
    Records records;
    for (const auto& step : steps) {
        records.Solved(Dealt(12, 25), Played(step.ms, step.moves), false, step.replay);
        ASSERT_NE(records.For(12), nullptr);
        EXPECT_EQ(records.For(12)->replay, step.kept) << step.what;
        EXPECT_EQ(records.For(12)->replayTime, step.keptTime) << step.what;
    }
}

// A replay code of up to 4096 characters is kept, with the size and with
// the day, and reads back; a longer solve counts without it, and a longer
// code in the text is refused.
TEST(Records, ReplaysAreKeptUpTo4096Characters)
{
    const struct {
        size_t length;
        bool kept;
    } cases[] = {{4096, true}, {4097, false}};
    const std::string head = "info 0\ntap 0\nclock 1\nsize 40\n";
    for (const auto& c : cases) {
        const std::string code(c.length, 'A');
        Records records;
        records.Solved(Daily(day), Played(60000, 12), true, code);
        ASSERT_NE(records.For(24), nullptr);
        EXPECT_EQ(records.For(24)->replay, c.kept ? code : "") << c.length;
        ASSERT_NE(records.DayOf(day), nullptr);
        EXPECT_EQ(records.DayOf(day)->replay, c.kept ? code : "") << c.length;
        EXPECT_EQ(records.For(24)->solved, 1u) << "counted all the same";

        const std::string bySize = head + "points 24 1 60000 12 0 60000 " + code + "\n";
        const std::string byDay = head + "daily 1 1 1 20438 1\nday 20438 11 24 12 10 60000 " + code + "\n";
        for (const std::string& text : {bySize, byDay}) {
            Records read;
            std::string why;
            EXPECT_EQ(DecodeRecords(text, RECORDS_VERSION, &read, &why), c.kept) << c.length << ": " << why;
        }
    }
}

// Counts that reach the largest number a file holds stay there.
TEST(Records, CountsStopAtTheLargestNumber)
{
    Records records;
    std::string why;
    ASSERT_TRUE(DecodeRecords("info 0\ntap 0\nclock 1\nsize 40\n"
                              "points 24 4294967294 60000 12 4294967294\n"
                              "daily 4294967294 4294967294 4294967294 20438 4294967294\n",
                              RECORDS_VERSION, &records, &why))
        << why;
    for (Uint32 d = 1; d <= 2; d++) {
        records.Solved(Daily(day + d), Played(60000, 10), true, "");
        EXPECT_EQ(records.For(24)->solved, 4294967295u) << d;
        EXPECT_EQ(records.For(24)->underPar, 4294967295u) << d;
        EXPECT_EQ(records.daysPlayed, 4294967295u) << d;
        EXPECT_EQ(records.daysSolved, 4294967295u) << d;
        EXPECT_EQ(records.run, 4294967295u) << d;
        EXPECT_EQ(records.longestRun, 4294967295u) << d;
    }
}

// Every number reads from the least to the largest its line allows, in
// every version, and is written again as it was read.
TEST(Records, NumbersReadToTheEndsOfTheirRanges)
{
    const std::string settings = "tap 0\nclock 1\nsize 40\n";
    const struct {
        Uint32 version;
        std::string text, written;
    } cases[] = {
        {1, "info 0\npoints 6 1 4294967295 4294967295\npoints 12 4294967295 1 1\npoints 24 0 0 0\n",
         "info 0\n" + settings + "points 6 1 4294967295 4294967295 0\npoints 12 4294967295 1 1 0\n"},
        {2, "info 1\npoints 2 4294967295 4294967295 4294967295 4294967295\n"
            "daily 4294967295 4294967295 4294967295\n",
         "info 1\n" + settings +
             "points 2 4294967295 4294967295 4294967295 4294967295\n"
             "daily 4294967295 4294967295 4294967295 4294967295 4294967295\n"
             "day 4294967295 3 0 0 0 0\n"},
        {2, "info 0\npoints 7 1 1000 5 0\n", "info 0\n" + settings + "points 7 1 1000 5 0\n"},
        {2, "info 0\ndaily 1 20439 1\n", "info 0\n" + settings + "daily 1 1 1 20439 1\nday 20439 3 0 0 0 0\n"},
        {3, "info 0\ntap 0\nclock 1\nsize 2\n"
            "points 2 4294967295 4294967295 4294967295 4294967295 4294967295 CODE\n"
            "daily 4294967295 4294967295 4294967295 4294967295 4294967295\n"
            "day 4294967294 0 0 0 0 0\n"
            "day 4294967295 11 2 4294967295 4294967295 4294967295 CODE\n",
         ""},
    };
    for (const auto& c : cases) {
        Records read;
        std::string why;
        ASSERT_TRUE(DecodeRecords(c.text, c.version, &read, &why)) << c.version << ": " << c.text << why;
        EXPECT_EQ(Text(read), c.written.empty() ? c.text : c.written) << c.version << ": " << c.text;
    }
}

// New records are written with their settings as they start.
TEST(Records, NewRecordsHaveTheClockShownAndNothingCounted)
{
    EXPECT_EQ(Text(Records()), "info 0\ntap 0\nclock 1\nsize 40\n");
}

// The days at the edges: day 0 (a console whose clock was never set), a day
// solved once every place is taken, a run whose last day is no longer kept,
// a daily whose par is not known.
TEST(Records, DailiesAtTheEdgesOfWhatIsKept)
{
    Records first;
    first.Solved(Daily(0), Played(60000, 12), true, "");
    EXPECT_EQ(first.run, 1u) << "day 0 starts a run";
    EXPECT_EQ(first.longestRun, 1u);
    EXPECT_EQ(first.RunOn(1), 1u);

    // Every other day, all places taken: a day between two is made in its
    // place, and the oldest goes.
    Records full;
    for (Uint32 d = 0; d < Records::keptDays; d++)
        full.PlayedDaily(day + 2 * d);
    full.Solved(Daily(day + 3), Played(60000, 12), true, "");
    EXPECT_EQ(full.days.size(), (size_t)Records::keptDays);
    EXPECT_EQ(full.DayOf(day), nullptr);
    ASSERT_NE(full.DayOf(day + 3), nullptr);
    EXPECT_TRUE(full.DayOf(day + 3)->solved);
    EXPECT_FALSE(full.DayOf(day + 4)->solved);
    EXPECT_FALSE(full.DayOf(day + 2)->solved);

    // A run of two ending on day D, whose day is not among those kept:
    // solving D on time counts it and keeps the run as it was.
    Records unkept;
    std::string why;
    ASSERT_TRUE(DecodeRecords("info 0\ntap 0\nclock 1\nsize 40\ndaily 3 2 2 20438 2\n", RECORDS_VERSION, &unkept,
                              &why))
        << why;
    unkept.Solved(Daily(day), Played(60000, 12), true, "");
    EXPECT_EQ(unkept.daysSolved, 3u);
    EXPECT_EQ(unkept.run, 2u);
    EXPECT_EQ(unkept.runEnd, day);
    EXPECT_EQ(unkept.longestRun, 2u);
    ASSERT_NE(unkept.DayOf(day), nullptr);
    EXPECT_TRUE(unkept.DayOf(day)->onTime);

    Records noPar;
    Deal deal = Daily(day);
    deal.parKnown = false;
    deal.par = 7;
    noPar.Solved(deal, Played(60000, 12), true, "");
    ASSERT_NE(noPar.DayOf(day), nullptr);
    EXPECT_EQ(noPar.DayOf(day)->par, 0u);
    EXPECT_EQ(noPar.For(24)->underPar, 0u);
}
