#pragma once

#include <SDL.h>

#include <stddef.h>

#include <string>
#include <vector>

#include "rules/limits.h"
#include "store/move.h"

// A move as a replay keeps it: the point moved, by its slot in the node
// list, and where it ended, in world units, bit for bit.
struct ReplayMove {
    int node;
    float x, y;
};

// A game as anyone can play it back: how it was dealt and the moves that
// stand at its end, in order. Moves undone are not kept, and a solve's moves
// are ordinary moves of the points it moved. Every deal is exact from its
// seed or day, and every move exact to the float bit, so the moves end where
// the game did on every flavour.
struct Replay {
    Uint32 version;  // the rules it was played under: REPLAY_VERSION, or an older code's
    Uint32 size;     // points dealt, REPLAY_FEWEST_POINTS..REPLAY_MOST_POINTS
    bool daily;      // the daily puzzle of day; otherwise the deal of seed
    Uint32 seed;     // the generator's seed the deal came from ...
    Uint32 drawn;    // ... after this many values were drawn from it (below 2^31)
    long day;        // days since 1970-01-01, UTC: 0..dailyLastDay
    bool helped;     // Solve was used
    std::vector<ReplayMove> moves; // at most HISTORY_MOVES

    // Version REPLAY_VERSION, no points, the first deal of seed 0 (and day
    // 0), not helped, no moves.
    Replay();
};

// The format EncodeReplay writes. A change to how moves play (or deals
// deal) makes a new version, so that an older code is never played back
// under rules it was not made in.
enum { REPLAY_VERSION = 1 };

// The sizes a start may choose to deal.
enum { REPLAY_FEWEST_POINTS = fewestChosenPoints, REPLAY_MOST_POINTS = mostPoints };

// Sets replay->moves to the moves done of a history (MoveHistory::Moves
// and Done): what stands at the end of the game, oldest first. It cannot
// tell a history that still starts at the deal from one that dropped its
// oldest moves at its cap (HISTORY_MOVES): the moves of such a history play
// back from somewhere that is not the deal, so such a game has no replay,
// and the caller, which knows, must not make one.
void TakeReplayMoves(const std::vector<Move>& moves, size_t done, Replay* replay);

// The replay as a code: base64url text without padding (store/base64url.h),
// which a message, a web address or a records line holds as it is. False,
// writing nothing, for a replay DecodeReplay would refuse.
//
// Its bytes: the version, one byte; the fields below, packed as bits,
// highest first (store/packed_bits.h), the last byte filled out with zero
// bits; the CRC-32 (store/crc32.h) of every byte before it, four bytes,
// highest first. The fields:
//   size - 1                      7 bits
//   daily                         1 bit
//   seed, or day (two's complement, so that a day before 1970 is refused
//                 rather than unwritable)
//                                32 bits
//   for a seed's deal, the values drawn before it: the number of bits it
//   takes                         5 bits
//   and those bits (none for 0)

//   helped                        1 bit
//   moves (up to 16383)          14 bits
//   then each move: the slot, in as few bits as size - 1 needs (2 for 4
//   points, 7 for 128), then x and y, each
//     sign                        1 bit
//     exponent: 130 - exponent    4 bits, for the exponents 116..130 (a
//                                 size from 2^-11 up to 16); 15 for any
//                                 other, which follows  8 bits
//     mantissa                   23 bits
// Points lie within a few units of the origin, so a position's exponent
// takes 4 bits, where its float takes 8; the mantissas are kept whole.
bool EncodeReplay(const Replay& replay, std::string* code);

// Reads a code into *replay, whatever it held: a day's code gives seed 0
// and no values drawn, a seed's day 0. False, with a short reason in *why
// and *replay unusable,
// for a code that is not one (a character, a length or a checksum that no
// code has, bits left over), of another version, or of a game that cannot
// be: a size out of range, a day before 1970 or past 9999-12-31, more moves
// than a history keeps, a point not below the size, a position that is not
// finite or not within fieldReach of the origin (store/field.h).
bool DecodeReplay(const std::string& code, Replay* replay, std::string* why);
