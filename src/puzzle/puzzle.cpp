/*
 * Sets a puzzle up without a graph and switches it on and off: on deals a new graph, off frees the
 * current one.
 */
#include "puzzle/puzzle.h"

#include "store/saved_game.h"

Puzzle::Puzzle(Game* game)
    : owner(game), nodes(0), selected(0), spin(0), active(0),
      offsetX(0), offsetY(0), targetX(0), targetY(0), pointCount(6),
      grabbed(false), grabX(0), grabY(0), showInfo(0), dailyNext(false), dayNext(0), dealtOn(0), deals(0),
      viewEasing(false), gliding(false), glided(0), panning(false), panGrabX(0), panGrabY(0),
      watching(false), watchedFrom(0), watchSolved(false),
      still(false), keptPoints(6), keptDaily(false), keptDay(0), keptGame(0)
{
}

Puzzle::~Puzzle()
{
    delete keptGame;
}

void Puzzle::SetActive(bool on)
{
    active = on ? 1 : 0;
    if (on)
        NewPuzzle();
    else
        Discard();
}

void Puzzle::Discard()
{
    // Frees the nodes with their list. Null makes a second call harmless, and the flags drop
    // because they refer to the graph just freed.
    delete nodes;
    nodes = 0;
    grabbed = false;
    gliding = false;
    panning = false;
}
