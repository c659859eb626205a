#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "store/deal.h"
#include "rules/limits.h"
#include "store/move.h"
#include "store/score.h"

class HistoryLines;

// A puzzle in play as it is kept between runs: everything the frame after a
// restore depends on, with every float kept bit for bit.
struct SavedGame {
    Deal deal;                            // its size: nodes, fewestPoints..mostPoints
    Score score;
    std::vector<float> x, y;              // each node's position
    std::vector<std::vector<int> > links; // each node's links, as slots, in list order
    Uint32 selected;                      // slot of the selected node
    float offsetX, offsetY;               // the view's offset and target
    float targetX, targetY;
    std::vector<Move> history;            // undo and redo
    Uint32 done;                          // moves of history done
    bool showInfo;                        // the info display is on
    // The zoom: its level (0 for none, up to maxZoom), and the world centre
    // of the zoomed window.
    Uint32 zoom;
    float zoomX, zoomY;
    enum { maxZoom = 6 };

    SavedGame();
};

// The format EncodeGame writes. Version 1 lacks the seed, the day and the
// par, version 2 the values drawn before the deal and the zoom; DecodeGame
// reads all three. A game not zoomed in has no zoom line.
enum { GAME_VERSION = 3 };

// The body of a saved game's file, as lines of text. With lines, the
// history's lines come from there, brought up to date.
void EncodeGame(const SavedGame& game, std::string* body, HistoryLines* lines = 0);
// Reads a body of the version given (1 to GAME_VERSION); false, with *why
// set and *game unusable, unless the whole body is a game the puzzle can
// play: fewestPoints to mostPoints nodes (rules/limits.h), positions, moves,
// a view and a zoom within 10 of the origin, links that are mutual, to other
// nodes and each once, every node on two edges at least, no more edges than
// a dealt graph has, a selection, history, a par and numbers in range.
bool DecodeGame(const std::string& body, Uint32 version, SavedGame* game, std::string* why);
