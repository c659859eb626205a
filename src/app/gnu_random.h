#pragma once

#include <SDL.h>

// The game's random generator: the GNU C library's rand(), the additive
// feedback generator behind its default random() state (31 words,
// r[i] = r[i-3] + r[i-31]), seeded the way srand() seeds it. The game draws
// from this rather than from the C library it runs on, so a seed deals the
// same puzzles on any C library.
class GnuRandom {
public:
    // As after srand(1).
    GnuRandom();

    // As srand(seed).
    void Seed(unsigned seed);
    // The seed last given: the deals since come from it.
    unsigned Seeded() const { return seeded; }
    // How many values were drawn since: with the seed, where the generator
    // stands.
    Uint32 Drawn() const { return drawn; }
    // As rand(): 0 .. 2^31-1.
    int Next();
    // As count calls of Next, at once: a deal that came after billions of
    // values is reached in microseconds, not seconds.
    void Skip(Uint32 count);

private:
    unsigned seeded;
    Uint32 drawn;
    Sint32 state[31];
    int front; // the r[i-31] slot, also where r[i] is written
    int rear;  // the r[i-3] slot
};
