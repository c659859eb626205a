/*
 * Tries seeds upward from 1 until one meets a condition; the game's variant deals a real graph for
 * each seed and tests it.
 */
#include "kit/seeds.h"

#include "app/game.h"
#include "puzzle/puzzle.h"

namespace kit {

unsigned FindSeed(const std::function<bool(unsigned seed)>& holds, unsigned limit)
{
    for (unsigned seed = 1; seed <= limit; seed++) {
        if (holds(seed))
            return seed;
    }
    return 0;
}

unsigned FindSeed(Game* game, unsigned points, bool solved, unsigned limit)
{
    Puzzle* puzzle = game->puzzle;
    Uint32 count = puzzle->pointCount;
    unsigned found = FindSeed(
        [=](unsigned seed) {
            game->random.Seed(seed);
            puzzle->pointCount = points;
            puzzle->SetActive(true);
            bool holds = puzzle->IsCrossingFree() == solved;
            // The deal is dropped whether or not it fits, so the menu has no active puzzle
            // afterwards.
            puzzle->SetActive(false);
            return holds;
        },
        limit);
    // Each trial overwrote the size, so the caller's is put back, found or not.
    puzzle->pointCount = count;
    return found;
}

} // namespace kit
