#pragma once

#include <SDL.h>

#include <string>
#include <vector>

struct Deal;
struct Score;

// How a player has done, per puzzle size played and with the daily
// puzzles, and the settings kept across runs.
struct Records {
    struct Size {
        Uint32 points;      // the puzzle's size
        Uint32 solved;      // puzzles of this size solved without help
        Uint32 bestTime;    // fewest milliseconds of play to solve one
        Uint32 fewestMoves; // fewest moves to solve one; both meaningful once solved > 0
        Uint32 underPar;    // solves in par moves or fewer
        // The best solve's replay code (fewest moves, then the shortest
        // time) and its time; empty where that solve is not known (one an
        // earlier version counted).
        std::string replay;
        Uint32 replayTime;
    };
    // A daily puzzle played: dealt at least once.
    struct Day {
        Uint32 day;     // days since 1970-01-01, UTC
        bool solved;    // solved without help
        bool onTime;    // solved on its own day: only such days make runs
        bool helped;    // Solve was used on it: no later solve of it counts
        bool scored;    // points, moves, par and time hold (not for a day an earlier version counted)
        Uint32 points;  // the size it was solved at
        Uint32 moves;
        Uint32 par;
        Uint32 time;    // milliseconds of play
        std::string replay; // the solve's replay code, if known
    };
    // At least a year of days, the latest played.
    enum { keptDays = 400 };

    std::vector<Size> bySize; // in order of size
    bool showInfo;            // the info display is on
    bool tapToMove;           // A picks a point up and A again puts it down
    bool showClock;           // the info display shows the time played
    Uint32 chosenPoints;      // the size the More screen deals, as last chosen

    std::vector<Day> days;    // in order of day, at most keptDays
    Uint32 daysPlayed;        // every day ever played, also those no longer kept
    Uint32 daysSolved;        // every day ever solved
    Uint32 run;               // days solved on time in a row, ending at runEnd; 0 for none yet
    Uint32 runEnd;
    Uint32 longestRun;

    Records();

    // The records of a size, or null before its first solve.
    Size* For(Uint32 points);
    // The daily of a day as kept, or null if it is not.
    const Day* DayOf(Uint32 day) const;
    // A day older than any kept while every place is taken: whether it was
    // played once is no longer known, so nothing of it counts again.
    bool Forgotten(Uint32 day) const;
    // The run of days solved on time as it stands today: it holds while its
    // last day is today or yesterday, else it is 0.
    Uint32 RunOn(Uint32 today) const;

    // Counts a solve without help, with its replay code if known: for the
    // size, and for the daily its day, once, in the run only when on time.
    void Solved(const Deal& deal, const Score& score, bool onTime, const std::string& replay);
    // The daily of a day was dealt.
    void PlayedDaily(Uint32 day);
    // Solve was used on the daily of a day: every later solve of it counts
    // as helped.
    void HelpedDaily(Uint32 day);

private:
    // The day's place in days, made if need be (the oldest dropped beyond
    // keptDays); null for a forgotten day.
    Day* Keep(Uint32 day);
};

// The format EncodeRecords writes; versions 1 (the menu's three sizes and
// the setting) and 2 (any size, the daily's count and run) still read.
enum { RECORDS_VERSION = 3 };

// The body of the records' file, as lines of text.
void EncodeRecords(const Records& records, std::string* body);
// Reads a body of the version given; false, with *why set and *records
// unusable, unless all of it holds.
bool DecodeRecords(const std::string& body, Uint32 version, Records* records, std::string* why);
