#include "store/crc32.h"

namespace {

// table[0][n] is the register after the byte n (the reflected polynomial
// 0xEDB88320 applied bit by bit); table[k][n] is it after n and then k zero
// bytes. Worked out before main runs rather than written out (8 KB that the
// page would download) or at the first call (the writer's thread and the
// game's may both make that call at once): no thread runs yet then, and
// nothing calls Crc32 before main. The tests check every entry against the
// polynomial.
Uint32 table[8][256];

struct Tables {
    Tables()
    {
        for (Uint32 n = 0; n < 256; n++) {
            Uint32 crc = n;
            for (int bit = 0; bit < 8; bit++)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            table[0][n] = crc;
        }
        for (int k = 1; k < 8; k++) {
            for (int n = 0; n < 256; n++)
                table[k][n] = table[0][table[k - 1][n] & 0xFF] ^ (table[k - 1][n] >> 8);
        }
    }
};
const Tables tables;

} // namespace

// Eight bytes a step, with a table for each byte's place ("slicing by
// eight"): a long saved game is checked in a fraction of the time a byte at
// a time takes. Bytes are gathered one by one, so the order in memory does
// not matter.
Uint32 Crc32(const char* data, size_t length)
{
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
