#pragma once

#include <SDL.h>

#include <string>

#include "app/notice.h"

struct Deal;
struct Score;

// The words the player reads, beside the screens that show them: how a
// puzzle went, the line to share, and what the game has to say about the
// player's files.

// "1 move", "22 moves".
std::string MovesText(unsigned long moves);
// Minutes and seconds of play: "0:42", "61:05".
std::string TimeText(Uint32 ms);
// Moves against the par: "2 under par", "Par", "1 over par".
std::string ParText(unsigned long moves, unsigned long par);
// The daily's run: "1 day in a row", "3 days in a row".
std::string RunText(unsigned long days);
// The daily puzzle's result to share: "Zarnel daily 2026-12-22: 22 moves
// (par 15), 0:42", naming the size when it is not the daily's own
// ("Zarnel daily 2026-12-22, 6 points: 1 move (par 1), 0:01"), and after
// it the solve's replay code where there is one: "... 0:42 \u00b7 replay CODE"
// (a middle dot, in UTF-8).
std::string ShareLine(const Deal& deal, const Score& score, const std::string& replay = std::string());

// The line for standard error, "zarnel: ..." without a newline.
std::string NoticeLine(const Notice& notice);
// The same, short enough for a line of the game's own screens.
std::string NoticeNote(const Notice& notice);
