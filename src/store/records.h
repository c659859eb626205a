#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// How a player has done, per puzzle size played, with the daily puzzles,
// and the settings kept across runs.
struct Records {
    struct Size {
        Uint32 points;      // the puzzle's size
        Uint32 solved;      // puzzles of this size solved without help
        Uint32 bestTime;    // fewest milliseconds of play to solve one
        Uint32 fewestMoves; // fewest moves to solve one; both meaningful once solved > 0
        Uint32 underPar;    // solves in par moves or fewer
    };
    std::vector<Size> bySize; // in order of size
    bool showInfo;            // the info display is on

    // The daily puzzles solved without help.
    Uint32 daysSolved;
    bool anyDay;           // one was solved: lastDay holds
    Uint32 lastDay;        // the day of the latest, days since 1970-01-01
    Uint32 run;            // days in a row up to lastDay

    Records();

    // The records of a size, or null before its first solve.
    Size* For(Uint32 points);
    // Counts a solve in time milliseconds and moves moves, in par moves or
    // fewer when underPar.
    void Solved(Uint32 points, Uint32 time, Uint32 moves, bool underPar);
    // Counts the daily puzzle of a day as solved: once a day, the run going
    // on from the day before.
    void SolvedDaily(Uint32 day);
};

// The format EncodeRecords writes; version 1 (the menu's three sizes and
// the setting) still reads.
enum { RECORDS_VERSION = 2 };

// The body of the records' file, as lines of text.
void EncodeRecords(const Records& records, std::string* body);
// Reads a body of the version given; false, with *why set and *records
// unusable, unless all of it holds.
bool DecodeRecords(const std::string& body, Uint32 version, Records* records, std::string* why);
