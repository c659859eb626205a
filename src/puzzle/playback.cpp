/*
 * Plays recorded moves forward or back by writing positions straight into the nodes. Load comes
 * first: it works out where each move starts, which both gliding and stepping back rely on. From
 * then on done and frame together say where playback stands.
 */
#include "puzzle/playback.h"

#include "puzzle/puzzle.h"

Playback::Playback() : paused(false), done(0), frame(0)
{
}

void Playback::Load(const std::vector<ReplayMove>& replayMoves, TTypedList<Node>* nodes)
{
    moves = replayMoves;
    int n = nodes->Count();
    // Working positions, run through the moves in advance while the nodes stay put. If a slot at
    // (0, 0) goes to (1, 0) and later to (1, 2), its two starts are (0, 0) and (1, 0).
    std::vector<float> x(n), y(n);
    for (int i = 0; i < n; i++) {
        x[i] = nodes->Get(i)->x;
        y[i] = nodes->Get(i)->y;
    }
    fromX.resize(moves.size());
    fromY.resize(moves.size());
    for (size_t i = 0; i < moves.size(); i++) {
        int slot = moves[i].node;
        fromX[i] = x[slot];
        fromY[i] = y[slot];
        x[slot] = moves[i].x;
        y[slot] = moves[i].y;
    }
    done = 0;
    frame = 0;
    paused = false;
}

void Playback::Clear()
{
    moves.clear();
    fromX.clear();
    fromY.clear();
    done = 0;
    frame = 0;
    paused = false;
}

void Playback::Place(TTypedList<Node>* nodes, size_t i, bool back)
{
    Node* node = nodes->Get(moves[i].node);
    node->x = back ? fromX[i] : moves[i].x;
    node->y = back ? fromY[i] : moves[i].y;
}

bool Playback::Frame(TTypedList<Node>* nodes)
{
    if (paused || AtEnd())
        return false;
    // After a move frame is -6: six calls bring it to 0, and the seventh starts the next glide at
    // 1.
    if (frame < 0) {
        frame++;
        return false;
    }
    frame++;
    if (frame >= glideFrames) {
        // Exactly where the move left it, to the bit.
        Place(nodes, done, false);
        done++;
        frame = -restFrames;
        return true;
    }
    // Easing in and out, as Solve glides.
    float t = (float)frame / (float)glideFrames;
    // At frame 6 of 24, t is 0.25 and s about 0.156: a quarter of the time covers less than a
    // sixth of the way.
    float s = t * t * (3.0f - 2.0f * t);
    const ReplayMove& move = moves[done];
    Node* node = nodes->Get(move.node);
    node->x = fromX[done] + (move.x - fromX[done]) * s;
    node->y = fromY[done] + (move.y - fromY[done]) * s;
    return false;
}

bool Playback::Forward(TTypedList<Node>* nodes)
{
    if (AtEnd())
        return false;
    Place(nodes, done, false);
    done++;
    frame = 0;
    return true;
}

bool Playback::Back(TTypedList<Node>* nodes)
{
    // During a rest frame is negative, so the move just finished is the one taken back below.
    if (frame > 0) {
        Place(nodes, done, true);
        frame = 0;
        return true;
    }
    frame = 0;
    if (done == 0)
        return false;
    done--;
    Place(nodes, done, true);
    return true;
}

int Playback::Moving() const
{
    if (frame > 0)
        return moves[done].node;
    return done > 0 ? moves[done - 1].node : -1;
}
