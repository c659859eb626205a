#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "rules/limits.h"
#include "store/move.h"

class HistoryLines;

// A puzzle in play as it is kept between runs: everything the frame after a
// restore depends on, with every float kept bit for bit.
struct SavedGame {
    Uint32 size;                          // nodes, fewestPoints..mostPoints
    std::vector<float> x, y;              // each node's position
    std::vector<std::vector<int> > links; // each node's links, as slots, in list order
    Uint32 selected;                      // slot of the selected node
    float offsetX, offsetY;               // the view's offset and target
    float targetX, targetY;
    std::vector<Move> history;            // undo and redo
    Uint32 done;                          // moves of history done
    Uint32 played;                        // milliseconds of play
    Uint32 moves;
    bool showInfo;                        // the info display is on
    bool helped;                          // Solve was used
    std::vector<int> outline;             // the slots in the dealt strip's outline order
    // Since version 2: how it was dealt, and the moves known to untangle it.
    bool seedKnown;                       // not in a version 1 save
    Uint32 seed;                          // the generator's seed the deal came from
    bool daily;                           // the daily puzzle of day
    Uint32 day;                           // days since 1970-01-01, UTC
    bool parKnown;                        // not in a version 1 save
    Uint32 par;

    SavedGame();
};

// The format EncodeGame writes. Version 1 lacks the seed, the day and the
// par; DecodeGame reads both.
enum { GAME_VERSION = 2 };

// The body of a saved game's file, as lines of text. With lines, the
// history's lines come from there, brought up to date.
void EncodeGame(const SavedGame& game, std::string* body, HistoryLines* lines = 0);
// Reads a body of the version given (1 or GAME_VERSION); false, with *why
// set and *game unusable, unless the whole body is a game the puzzle can
// play: fewestPoints to mostPoints nodes (rules/limits.h), positions, moves
// and a view within 10 of the origin, links that are mutual, to other nodes
// and each once, every node on two edges at least, no more edges than a
// dealt graph has, a selection, history, a par and numbers in range.
bool DecodeGame(const std::string& body, Uint32 version, SavedGame* game, std::string* why);
