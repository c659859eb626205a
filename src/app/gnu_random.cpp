#include "app/gnu_random.h"

GnuRandom::GnuRandom()
{
    Seed(1);
}

void GnuRandom::Seed(unsigned seed)
{
    seeded = seed;
    if (seed == 0)
        seed = 1;
    state[0] = (Sint32)seed;
    // Signed 32-bit words: a seed of 2^31 or more starts negative.
    Sint32 word = (Sint32)seed;
    for (int i = 1; i < 31; i++) {
        // 16807 * word mod (2^31 - 1), by Schrage's method.
        Sint32 hi = word / 127773;
        Sint32 lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state[i] = (Sint32)word;
    }
    front = 3;
    rear = 0;
    for (int i = 0; i < 310; i++)
        Next();
    drawn = 0;
}

int GnuRandom::Next()
{
    Uint32 value = (Uint32)state[front] + (Uint32)state[rear];
    state[front] = (Sint32)value;
    if (++front == 31)
        front = 0;
    if (++rear == 31)
        rear = 0;
    drawn++;
    return (int)(value >> 1);
}
