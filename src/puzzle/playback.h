#pragma once

#include <stddef.h>

#include <vector>

#include "puzzle/tlist.h"
#include "store/replay.h"

class Node;

// The moves of a replay as they are watched: one at a time, each a glide of
// its point from where it stands to where the move left it, eased, then a
// short rest. Frames pace it, not milliseconds, so that every machine shows
// the same frames in the same order.
class Playback {
public:
    // Frames of a glide, then of the rest after it: half a second a move
    // at 60 frames a second.
    enum { glideFrames = 24, restFrames = 6 };

    Playback();

    // Takes the moves, every point in nodes as dealt: notes where each move
    // starts. No move is under way.
    void Load(const std::vector<ReplayMove>& moves, TTypedList<Node>* nodes);
    // Forgets the moves.
    void Clear();

    // One frame on, unless paused: the glide under way goes on, or after
    // the rest the next starts. True in the frame a move ends.
    bool Frame(TTypedList<Node>* nodes);
    // The move under way ends at once, or with none under way the next is
    // made at once; false when there was none left.
    bool Forward(TTypedList<Node>* nodes);
    // The move under way is taken back to its start, or with none under way
    // the last one done; false when there was none.
    bool Back(TTypedList<Node>* nodes);

    // Moves done, and all of them.
    size_t Done() const { return done; }
    size_t Count() const { return moves.size(); }
    // The move the display counts: the one under way, or else the last done.
    size_t Shown() const { return done + (frame > 0 ? 1 : 0); }
    // Every move is done.
    bool AtEnd() const { return done == moves.size(); }
    // The slot of the point of the move under way, or of the last one done;
    // -1 before the first.
    int Moving() const;

    bool paused; // the glides wait: START

private:
    // Puts the point of move i where it stood before it (back) or after it.
    void Place(TTypedList<Node>* nodes, size_t i, bool back);

    std::vector<ReplayMove> moves;
    std::vector<float> fromX, fromY; // where each move starts
    size_t done;                     // moves done, in order
    // Frames into the glide of moves[done] (1..glideFrames), 0 with none
    // under way, or minus the frames of the rest still to go.
    int frame;
};
