#pragma once

#include <stddef.h>

#include <vector>

#include "store/move.h"

// The moves of one puzzle, in order, with a cursor between those done and
// those undone. A new move drops the undone ones. At most maxMoves are kept,
// the oldest dropped first (a whole step at a time), so that memory and the
// saved game stay bounded however long a puzzle is played.
class MoveHistory {
public:
    enum { maxMoves = HISTORY_MOVES };

    MoveHistory();

    // Forgets every move and any move in progress.
    void Clear();

    // Notes where a point was when a move of it began.
    void Begin(int node, float x, float y);
    // Ends the move in progress: recorded if the point now stands elsewhere.
    // False, recording nothing, if no move was in progress or it went nowhere.
    bool End(float x, float y);
    // Drops the move in progress, recording nothing.
    void Cancel() { moving = -1; }
    // The node of the move in progress, or -1.
    int Moving() const { return moving; }
    // Records a move made another way (a solve), joined to the one before
    // it when joined; drops the moves undone when it starts a new step.
    void Add(const Move& move);

    // Steps the cursor back over the last step done, a move with those
    // joined to it: returns how many moves, which are then Moves()[Done()]
    // onward; 0 when there is none.
    size_t Undo();
    // Steps forward over the first step undone: returns how many moves,
    // which are then the ones just before Moves()[Done()]; 0 when none.
    size_t Redo();

    // Every move kept, the done ones first, and how many are done: what a
    // saved game keeps.
    const std::vector<Move>& Moves() const { return moves; }
    size_t Done() const { return done; }
    // Takes the moves of a saved game (at most maxMoves, done at most their
    // number), with no move in progress.
    void Restore(const std::vector<Move>& saved, size_t savedDone);
    // False once the oldest moves were dropped at the cap: the moves kept
    // then start somewhere that is not the deal. A saved game of a full
    // history may have dropped some, and counts as such.
    bool Whole() const { return whole; }

private:
    MoveHistory(const MoveHistory&);
    MoveHistory& operator=(const MoveHistory&);

    std::vector<Move> moves; // done ones first, then undone ones
    size_t done;             // how many of moves are done
    bool whole;              // every move since the deal is kept
    int moving;              // node of the move in progress, or -1
    float startX, startY;    // where it was when the move began
};
