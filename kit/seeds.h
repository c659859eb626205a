#pragma once

#include <functional>

class Game;

namespace kit {

// The first seed from 1 up to limit for which holds(seed) is true, or 0 if
// none is.
unsigned FindSeed(const std::function<bool(unsigned seed)>& holds, unsigned limit = 100000);

// The first seed from 1 up to limit after which the deal of points points
// is already crossing-free (solved) or not (crossed), or 0 if none is. The
// deal draws only from the seed: seeding the game's generator and dealing
// that size from the menu gives the same graph. Needs a started game on its
// main menu, and leaves it there.
unsigned FindSeed(Game* game, unsigned points, bool solved, unsigned limit = 100000);

} // namespace kit
