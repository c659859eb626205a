#include "store/crc32.h"

Uint32 Crc32(const char* data, size_t length)
{
    static Uint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (Uint32 n = 0; n < 256; n++) {
            Uint32 c = n;
            for (int bit = 0; bit < 8; bit++)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            table[n] = c;
        }
        ready = true;
    }
    Uint32 crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; i++)
        crc = table[(crc ^ (Uint8)data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
