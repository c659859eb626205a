#pragma once

#include <cstdint>

// The GNU C library's rand(): the additive feedback generator behind its
// default random() state (31 words, r[i] = r[i-3] + r[i-31]), seeded the way
// srand() seeds it. The browser's C library draws different numbers, and
// the deals must be the same everywhere.
class GnuRandom {
public:
    GnuRandom();

    // As srand(seed).
    void Seed(unsigned seed);
    // As rand(): 0 .. 2^31-1.
    int Next();

private:
    int32_t state[31];
    int front; // the r[i-31] slot, also where r[i] is written
    int rear;  // the r[i-3] slot
};
