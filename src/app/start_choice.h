#pragma once

#include <SDL.h>

// How the player chose to start the game, if at all: the generator's seed,
// a size, the daily puzzle. Each is free of the others; with none chosen
// the game starts on the main menu, or with the game it saved.
struct StartChoice {
    bool seeded;  // the generator starts from seed, not the time
    unsigned seed;
    Uint32 points; // a size from 4 to 128, or 0 for none chosen
    bool daily;    // the daily puzzle of day
    Uint32 day;    // days since 1970-01-01, UTC
    bool watches;  // a replay is watched first: it deals its own puzzle

    StartChoice() : seeded(false), seed(0), points(0), daily(false), day(0), watches(false) {}

    // True when the start deals at once instead of showing the main menu.
    bool Deals() const { return points != 0 || daily; }
    // The size the start deals: the daily's is the largest of the menu's
    // unless a size was chosen too.
    Uint32 DealtPoints() const;
};

// A saved game of this deal is what the start asks for: one rule for every
// way to start. A start that chooses nothing takes any game back; one that
// chooses a seed only a game dealt from it; one that chooses the daily only
// that day's daily of its size; one that chooses a size alone only a game
// of that size that is not a daily; one that watches a replay none, which
// stays on file.
struct Deal;
bool StartTakesBack(const StartChoice& choice, const Deal& deal);
