#include "store/crc32.h"

// Four bytes a step, with a table for each byte's place ("slicing by
// four"): a long saved game is checked in a fraction of the time a byte at
// a time takes. Bytes are gathered one by one, so the order in memory does
// not matter.
Uint32 Crc32(const char* data, size_t length)
{
    static Uint32 table[4][256];
    static bool ready = false;
    if (!ready) {
        for (Uint32 n = 0; n < 256; n++) {
            Uint32 c = n;
            for (int bit = 0; bit < 8; bit++)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            table[0][n] = c;
        }
        for (Uint32 n = 0; n < 256; n++) {
            for (int k = 1; k < 4; k++)
                table[k][n] = (table[k - 1][n] >> 8) ^ table[0][table[k - 1][n] & 0xFF];
        }
        ready = true;
    }
    const Uint8* p = (const Uint8*)data;
    Uint32 crc = 0xFFFFFFFFu;
    for (; length >= 4; length -= 4, p += 4) {
        crc ^= (Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16 | (Uint32)p[3] << 24;
        crc = table[3][crc & 0xFF] ^ table[2][(crc >> 8) & 0xFF] ^ table[1][(crc >> 16) & 0xFF] ^
              table[0][crc >> 24];
    }
    for (; length > 0; length--, p++)
        crc = table[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
