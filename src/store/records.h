#pragma once

#include <SDL.h>

#include <string>

// How a player has done, per puzzle size of the main menu, and the settings
// kept across runs.
struct Records {
    enum { sizeCount = 3 };
    // 6, 12 and 24 points.
    static const Uint32 sizes[sizeCount];

    struct Size {
        Uint32 solved;      // puzzles of this size solved without help
        Uint32 bestTime;    // fewest milliseconds of play to solve one
        Uint32 fewestMoves; // fewest moves to solve one; both meaningful once solved > 0
    };
    Size bySize[sizeCount];
    bool showInfo; // the info display is on

    Records();

    // The records of a size, or null for a size the menu does not deal.
    Size* For(Uint32 points);
    // Counts a solve in time milliseconds and moves moves; false for a size
    // without records.
    bool Solved(Uint32 points, Uint32 time, Uint32 moves);
};

// The body of the records' file, as lines of text.
void EncodeRecords(const Records& records, std::string* body);
// Reads a body; false, with *why set and *records unusable, unless all of
// it holds.
bool DecodeRecords(const std::string& body, Records* records, std::string* why);
