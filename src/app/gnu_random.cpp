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

namespace {

// Polynomials over the words mod 2^32, in x^0 .. x^30: the words of the
// state, as the recurrence x^31 = x^28 + 1 sees them.
const int stateWords = 31;

// a * b mod (x^31 - x^28 - 1) into out.
void MultiplyMod(const Uint32* a, const Uint32* b, Uint32* out)
{
    Uint32 product[2 * stateWords - 1];
    for (int i = 0; i < 2 * stateWords - 1; i++)
        product[i] = 0;
    for (int i = 0; i < stateWords; i++) {
        if (!a[i])
            continue;
        for (int j = 0; j < stateWords; j++)
            product[i + j] += a[i] * b[j];
    }
    // x^d = x^(d-3) + x^(d-31), from the top down.
    for (int d = 2 * stateWords - 2; d >= stateWords; d--) {
        product[d - 3] += product[d];
        product[d - stateWords] += product[d];
    }
    for (int i = 0; i < stateWords; i++)
        out[i] = product[i];
}

} // namespace

void GnuRandom::Skip(Uint32 count)
{
    // Each value is r[i] = r[i-3] + r[i-31], linear in the 31 words before
    // it: x^count mod x^31 - x^28 - 1 gives the word count on from each
    // word of the state as a sum of the state's words.
    Uint32 jump[stateWords], square[stateWords];
    for (int i = 0; i < stateWords; i++)
        jump[i] = square[i] = 0;
    jump[0] = 1;
    square[1] = 1; // x
    for (Uint32 bits = count; bits; bits >>= 1) {
        if (bits & 1)
            MultiplyMod(jump, square, jump);
        if (bits > 1)
            MultiplyMod(square, square, square);
    }
    // The state oldest first: r[i-31] .. r[i-1].
    Uint32 old[stateWords], next[stateWords];
    for (int j = 0; j < stateWords; j++)
        old[j] = (Uint32)state[(front + j) % stateWords];
    for (int i = 0; i < stateWords; i++) {
        Uint32 word = 0;
        for (int j = 0; j < stateWords; j++)
            word += jump[j] * old[j];
        next[i] = word;
        // x^(count + i + 1): one place on, x^31 folded back.
        Uint32 top = jump[stateWords - 1];
        for (int j = stateWords - 1; j > 0; j--)
            jump[j] = jump[j - 1];
        jump[0] = top;
        jump[28] += top;
    }
    for (int j = 0; j < stateWords; j++)
        state[j] = (Sint32)next[j];
    front = 0;
    rear = stateWords - 3;
    drawn += count;
}
