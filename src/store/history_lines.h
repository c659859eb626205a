#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "store/move.h"

// The undo history's lines of a saved game, kept from one save to the
// next: after a move, a save writes the lines of the moves that changed,
// not every move again. A long history's text would otherwise cost more
// than the rest of the save together.
class HistoryLines {
public:
    // Brings the text up to these moves. Lines of moves unchanged since the
    // last call are kept, also when the oldest moves were dropped meanwhile;
    // the text is always what writing every move afresh would give.
    void Update(const std::vector<Move>& now);
    const std::string& Text() const { return text; }

private:
    // Moves dropped from the front of the history since the last call: a
    // guess, which Update checks move by move.
    size_t Dropped(const std::vector<Move>& now) const;

    std::vector<Move> moves;  // the moves the text holds
    std::vector<size_t> ends; // where each one's line ends in the text
    std::string text;
};

// One move's line: "move <node> <from x> <from y> <to x> <to y> <joined>".
void AppendMoveLine(std::string* out, const Move& move);
