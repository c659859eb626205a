/*
 * Begin notes a start, End turns it into a Move for Add, and Undo and Redo only shift the cursor
 * and return a count, leaving the caller to move the points.
 */
#include "puzzle/move_history.h"

MoveHistory::MoveHistory() : done(0), whole(true), moving(-1), startX(0), startY(0)
{
}

void MoveHistory::Clear()
{
    // clear() keeps the capacity: later puzzles reuse it.
    moves.clear();
    done = 0;
    whole = true;
    moving = -1;
}

void MoveHistory::Begin(int node, float x, float y)
{
    moving = node;
    startX = x;
    startY = y;
}

bool MoveHistory::End(float x, float y)
{
    int node = moving;
    moving = -1;
    if (node < 0 || (x == startX && y == startY))
        return false;
    Move m;
    m.node = node;
    m.fromX = startX;
    m.fromY = startY;
    m.toX = x;
    m.toY = y;
    m.joined = false;
    Add(m);
    return true;
}

void MoveHistory::Add(const Move& m)
{
    if (!m.joined)
        moves.resize(done);
    if (moves.size() == maxMoves) {
        // The oldest step goes whole.
        size_t first = 1;
        // Joined moves go with their first, or the history would open with a joined move that has
        // no start.
        while (first < moves.size() && moves[first].joined)
            first++;
        moves.erase(moves.begin(), moves.begin() + (long)first);
        whole = false;
    }
    moves.push_back(m);
    done = moves.size();
}

size_t MoveHistory::Undo()
{
    size_t count = 0;
    while (done > 0) {
        done--;
        count++;
        // The unjoined move opens its step, so it is counted before stopping: A, joined B, joined
        // C gives 3.
        if (!moves[done].joined)
            break;
    }
    return count;
}

size_t MoveHistory::Redo()
{
    if (done == moves.size())
        return 0;
    size_t count = 1;
    done++;
    // Stops at the next unjoined move, which opens another step.
    while (done < moves.size() && moves[done].joined) {
        done++;
        count++;
    }
    return count;
}

void MoveHistory::Restore(const std::vector<Move>& saved, size_t savedDone)
{
    moves = saved;
    done = savedDone;
    whole = saved.size() < (size_t)maxMoves;
    moving = -1;
}
