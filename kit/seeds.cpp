#include "kit/seeds.h"

#include <stdlib.h>

#include "app/game.h"
#include "puzzle/puzzle.h"

namespace kit {

unsigned FindSeed(Game* game, unsigned points, bool solved, unsigned limit)
{
    Puzzle* puzzle = game->puzzle;
    Uint32 count = puzzle->pointCount;
    unsigned found = 0;
    for (unsigned seed = 1; seed <= limit && !found; seed++) {
        game->random.Seed(seed);
        puzzle->pointCount = points;
        puzzle->SetActive(true);
        if (puzzle->IsCrossingFree() == solved)
            found = seed;
        puzzle->SetActive(false);
    }
    puzzle->pointCount = count;
    return found;
}

} // namespace kit
