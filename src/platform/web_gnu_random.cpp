/*
 * Steps a ring of 31 words with two indexes that stay three slots apart, storing each sum back
 * over the front word.
 */
#include "platform/web_gnu_random.h"

GnuRandom::GnuRandom()
{
    Seed(1);
}

void GnuRandom::Seed(unsigned seed)
{
    if (seed == 0)
        seed = 1;
    state[0] = (int32_t)seed;
    // Signed 32-bit words: a seed of 2^31 or more starts negative.
    int32_t word = (int32_t)seed;
    for (int i = 1; i < 31; i++) {
        // 16807 * word mod (2^31 - 1), by Schrage's method.
        int32_t hi = word / 127773;
        int32_t lo = word % 127773;
        // Fits in 32 bits, as lo is below 127773 in size. A word of 127773 gives -2836, then
        // 2147480811.
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state[i] = (int32_t)word;
    }
    front = 3;
    rear = 0;
    for (int i = 0; i < 310; i++)
        Next();
}

int GnuRandom::Next()
{
    uint32_t value = (uint32_t)state[front] + (uint32_t)state[rear];
    state[front] = (int32_t)value;
    if (++front == 31)
        front = 0;
    if (++rear == 31)
        rear = 0;
    return (int)(value >> 1);
}
