// The records as the files keep them: solves counted per size in order of
// size, counts that stop at their most instead of wrapping round to none,
// and bodies read back at the ends of their ranges or refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/records.h"

namespace {

struct Solve {
    Uint32 points, time, moves;
    bool inPar;
};

std::string Encoded(const Records& records)
{
    std::string body = "left from before\n";
    EncodeRecords(records, &body);
    return body;
}

} // namespace

TEST(RecordsBody, SolvesAreCountedPerSizeInOrderOfSize)
{
    const struct {
        const char* what;
        std::vector<Solve> solves;
        const char* body;
    } cases[] = {
        {"none", {}, "info 0\n"},
        {"a larger size after a smaller", {{7, 900, 5, false}, {12, 800, 9, true}},
         "info 0\npoints 7 1 900 5 0\npoints 12 1 800 9 1\n"},
        {"between two others", {{4, 100, 1, true}, {128, 200, 2, false}, {24, 300, 3, true}},
         "info 0\npoints 4 1 100 1 1\npoints 24 1 300 3 1\npoints 128 1 200 2 0\n"},
        // The best time and the fewest moves may come from different solves.
        {"bests of their own", {{6, 5000, 2, false}, {6, 4000, 3, false}, {6, 4000, 1, true}, {6, 6000, 9, true}},
         "info 0\npoints 6 4 4000 1 2\n"},
    };
    for (const auto& c : cases) {
        Records records;
        for (const Solve& s : c.solves)
            records.Solved(s.points, s.time, s.moves, s.inPar);
        EXPECT_EQ(Encoded(records), c.body) << c.what;
    }
}

TEST(RecordsBody, CountsStopAtTheirMost)
{
    Records records;
    std::string why;
    ASSERT_TRUE(DecodeRecords("info 0\npoints 6 4294967294 10 10 4294967294\ndaily 4294967294 100 4294967294\n",
                              RECORDS_VERSION, &records, &why))
        << why;
    for (int i = 0; i < 3; i++) {
        records.Solved(6, 20, 20, true);
        records.SolvedDaily(101 + (Uint32)i);
    }
    EXPECT_EQ(Encoded(records),
              "info 0\npoints 6 4294967295 10 10 4294967295\ndaily 4294967295 103 4294967295\n");

    // Days before the last, solved late.
    ASSERT_TRUE(DecodeRecords("info 0\ndaily 4294967294 100 5\n", RECORDS_VERSION, &records, &why)) << why;
    records.SolvedDaily(50);
    records.SolvedDaily(60);
    EXPECT_EQ(Encoded(records), "info 0\ndaily 4294967295 100 5\n");
}

TEST(RecordsBody, ReadBackAtTheEndsOfTheirRange)
{
    const std::string most = "4294967295";
    const struct {
        Uint32 version;
        std::string body;
        std::string again; // as written back
    } cases[] = {
        {2, "info 0\n", "info 0\n"},
        {2, "info 1\npoints 2 1 0 0 1\npoints 128 " + most + " " + most + " " + most + " " + most + "\ndaily " +
                most + " " + most + " " + most + "\n",
         ""},
        // Version 1: the menu's three sizes, those never solved left out.
        {1, "info 0\npoints 6 1 5000 3\npoints 12 0 0 0\npoints 24 " + most + " " + most + " " + most + "\n",
         "info 0\npoints 6 1 5000 3 0\npoints 24 " + most + " " + most + " " + most + " 0\n"},
    };
    for (const auto& c : cases) {
        Records records;
        std::string why;
        ASSERT_TRUE(DecodeRecords(c.body, c.version, &records, &why)) << why << ": " << c.body;
        EXPECT_EQ(Encoded(records), c.again.empty() ? c.body : c.again);
    }
}

TEST(RecordsBody, EachFaultAloneRefusesTheBody)
{
    const char* bodies[] = {
        "info 2\n",
        "info 0 0\n",
        "info 0\npoints 1 1 0 0 0\n",
        "info 0\npoints 129 1 0 0 0\n",
        "info 0\ndaily 2 20439 0\n",
        "info 0\ndaily 2 20439 2 5\n",
        "info 0\ndaily 2 20439\n",
    };
    for (const char* body : bodies) {
        Records records;
        std::string why;
        EXPECT_FALSE(DecodeRecords(body, RECORDS_VERSION, &records, &why)) << body;
    }
}
