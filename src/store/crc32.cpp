#include "store/crc32.h"

// Eight bytes a step, with a table for each byte's place ("slicing by
// eight"): a long saved game is checked in a fraction of the time a byte at
// a time takes. Bytes are gathered one by one, so the order in memory does
// not matter.
Uint32 Crc32(const char* data, size_t length)
{
    static Uint32 table[8][256];
    static bool ready = false;
    if (!ready) {
        for (Uint32 n = 0; n < 256; n++) {
            Uint32 c = n;
            for (int bit = 0; bit < 8; bit++)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            table[0][n] = c;
        }
        for (Uint32 n = 0; n < 256; n++) {
            for (int k = 1; k < 8; k++)
                table[k][n] = (table[k - 1][n] >> 8) ^ table[0][table[k - 1][n] & 0xFF];
        }
        ready = true;
    }
    const Uint8* p = (const Uint8*)data;
    Uint32 crc = 0xFFFFFFFFu;
    for (; length >= 8; length -= 8, p += 8) {
        Uint32 low = crc ^ ((Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16 | (Uint32)p[3] << 24);
        Uint32 high = (Uint32)p[4] | (Uint32)p[5] << 8 | (Uint32)p[6] << 16 | (Uint32)p[7] << 24;
        crc = table[7][low & 0xFF] ^ table[6][(low >> 8) & 0xFF] ^ table[5][(low >> 16) & 0xFF] ^
              table[4][low >> 24] ^ table[3][high & 0xFF] ^ table[2][(high >> 8) & 0xFF] ^
              table[1][(high >> 16) & 0xFF] ^ table[0][high >> 24];
    }
    for (; length > 0; length--, p++)
        crc = table[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
