#include <gtest/gtest.h>

#include <string.h>
#include <time.h>

#include <fstream>
#include <string>
#include <vector>

#include "rules/daily.h"

namespace {

// The table the page's test reads too: dates with their day numbers, and
// texts that are no date.
struct DateTable {
    std::vector<std::pair<std::string, long>> dates;
    std::vector<std::string> bad;
};

DateTable ReadDateTable()
{
    DateTable table;
    std::ifstream in(ZARNEL_TEST_DATA "/daily-dates.txt");
    EXPECT_TRUE(in.good()) << "no " ZARNEL_TEST_DATA "/daily-dates.txt";
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.compare(0, 4, "bad ") == 0) {
            size_t open = line.find('"'), close = line.rfind('"');
            EXPECT_TRUE(open != std::string::npos && close > open) << line;
            table.bad.push_back(line.substr(open + 1, close - open - 1));
        } else {
            size_t space = line.find(' ');
            table.dates.push_back({line.substr(0, space), std::stol(line.substr(space + 1))});
        }
    }
    EXPECT_GT(table.dates.size(), 10u);
    EXPECT_GT(table.bad.size(), 10u);
    return table;
}

std::string Text(long day)
{
    char text[11];
    DayText(day, text);
    return text;
}

} // namespace

TEST(Daily, KnownDatesHaveKnownDayNumbers)
{
    DateTable table = ReadDateTable();
    for (const auto& d : table.dates) {
        SCOPED_TRACE(d.first);
        long parsed = -1;
        EXPECT_TRUE(ParseDayText(d.first.c_str(), &parsed));
        EXPECT_EQ(parsed, d.second);
        EXPECT_EQ(Text(d.second), d.first);
        int year = std::stoi(d.first.substr(0, 4)), month = std::stoi(d.first.substr(5, 2)),
            day = std::stoi(d.first.substr(8, 2));
        EXPECT_EQ(DayOfDate(year, month, day), d.second);
        int y, m, dd;
        DateOfDay(d.second, &y, &m, &dd);
        EXPECT_EQ(y, year);
        EXPECT_EQ(m, month);
        EXPECT_EQ(dd, day);
        EXPECT_EQ(DailySeed(d.second), (unsigned)d.second);
        // The first and the last second of the day in UTC, where time_t
        // reaches (32 bits on the console: to 2038-01-19).
        if (sizeof(time_t) >= 8 || d.second < 24855) {
            time_t midnight = (time_t)d.second * 86400;
            EXPECT_EQ(DayOfTime(midnight), d.second);
            EXPECT_EQ(DayOfTime(midnight + 86399), d.second);
        }
    }
}

TEST(Daily, RefusesWhatIsNoDateOfTheDaily)
{
    DateTable table = ReadDateTable();
    for (const std::string& text : table.bad) {
        long day = 12345;
        EXPECT_FALSE(ParseDayText(text.c_str(), &day)) << '"' << text << '"';
        EXPECT_EQ(day, 12345) << '"' << text << '"';
    }
    long day = 12345;
    EXPECT_FALSE(ParseDayText(nullptr, &day));
}

// The days of the daily's range written and read back, in step with the C
// library's own UTC calendar wherever its time_t reaches: every day to 2100
// (past its leap day that is none), then a day in 101, and the last.
TEST(Daily, DaysRoundTripAndFollowTheCLibrary)
{
    const long everyDayTo = 47541; // 2100-03-01
    std::vector<long> days;
    for (long day = 0; day <= everyDayTo; day++)
        days.push_back(day);
    for (long day = everyDayTo + 101; day < dailyLastDay; day += 101)
        days.push_back(day);
    days.push_back(dailyLastDay);
    char previous[11] = "";
    for (long day : days) {
        char text[11];
        DayText(day, text);
        long back = -1;
        ASSERT_TRUE(ParseDayText(text, &back)) << text;
        ASSERT_EQ(back, day) << text;
        // Day after day, the text only grows.
        ASSERT_LT(strcmp(previous, text), 0) << text;
        memcpy(previous, text, sizeof text);
        if (sizeof(time_t) < 8 && day >= 24855)
            continue;
        time_t t = (time_t)day * 86400 + 43200;
        struct tm utc;
        ASSERT_TRUE(gmtime_r(&t, &utc));
        char expected[11];
        strftime(expected, sizeof expected, "%Y-%m-%d", &utc);
        ASSERT_STREQ(text, expected) << "day " << day;
    }
}

// Times before 1970 and around the ends of days fall in the right day.
TEST(Daily, TimesFallInTheirUtcDay)
{
    const struct {
        time_t t;
        long day;
    } cases[] = {
        {0, 0},
        {86399, 0},
        {86400, 1},
        {-1, -1},
        {-86400, -1},
        {-86401, -2},
        {1765929599, 20438},
        {1765929600, 20439},
        {2147483647, 24855}, // the last second of a 32-bit time_t
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayOfTime(c.t), c.day) << c.t;
}

// The calendar repeats every 400 years, so every day of one whole cycle
// past the days above (to 2370), day by day, reads back and follows the C
// library's calendar.
TEST(Daily, EveryDayOfAWholeCycleFollowsTheCLibrary)
{
    if (sizeof(time_t) < 8)
        GTEST_SKIP() << "time_t reaches 2038 only";
    for (long day = 47542; day < 146097; day++) {
        char text[11];
        DayText(day, text);
        time_t t = (time_t)day * 86400 + 43200;
        struct tm utc;
        ASSERT_TRUE(gmtime_r(&t, &utc));
        char expected[11];
        strftime(expected, sizeof expected, "%Y-%m-%d", &utc);
        ASSERT_STREQ(text, expected) << "day " << day;
        ASSERT_EQ(DayOfDate(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday), day) << text;
    }
}

// A date's text is its ten characters and a terminator, no more; a text
// wrong in one place only is no date.
TEST(Daily, TextsAreTheirElevenBytesAndOneWrongCharacterRefusesOne)
{
    char text[12];
    memset(text, 'x', sizeof text);
    DayText(20803, text);
    EXPECT_EQ(std::string(text), "2026-12-16");
    EXPECT_EQ(text[11], 'x');

    for (const char* bad : {"2026x12-16", "2026-12x16", "20/1-01-01", "19:0-01-01", "2026-1:-01", "2026-12-1/"}) {
        long day = 12345;
        EXPECT_FALSE(ParseDayText(bad, &day)) << bad;
        EXPECT_EQ(day, 12345) << bad;
    }
}
