#include "puzzle/move_history.h"

MoveHistory::MoveHistory() : done(0), moving(-1), startX(0), startY(0)
{
}

void MoveHistory::Clear()
{
    // clear() keeps the capacity: later puzzles reuse it.
    moves.clear();
    done = 0;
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
    moves.resize(done);
    if (moves.size() == maxMoves)
        moves.erase(moves.begin());
    moves.push_back(m);
    done = moves.size();
    return true;
}

bool MoveHistory::Undo(Move* move)
{
    if (done == 0)
        return false;
    done--;
    *move = moves[done];
    return true;
}

bool MoveHistory::Redo(Move* move)
{
    if (done == moves.size())
        return false;
    *move = moves[done];
    done++;
    return true;
}

void MoveHistory::Restore(const std::vector<Move>& saved, size_t savedDone)
{
    moves = saved;
    done = savedDone;
    moving = -1;
}
