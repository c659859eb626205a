/*
 * Packs bit fields into a byte string and reads them back, with separate positions counted in
 * bits: position / 8 picks the byte, position % 8 the bit from its top.
 */
#include "store/packed_bits.h"

#include <assert.h>

PackedBits::PackedBits() : written(0), read(0)
{
}

PackedBits::PackedBits(const std::string& bytes) : bytes(bytes), written(8 * bytes.size()), read(0)
{
}

void PackedBits::Put(Uint32 value, int width)
{
    assert(width >= 0 && width <= 32);
    for (int bit = width - 1; bit >= 0; bit--) {
        if (written % 8 == 0)
            bytes += '\0';
        // New bytes start as zero, so only ones are set: Put(5, 3) into an empty object gives the
        // byte 0xA0.
        if ((value >> bit) & 1u)
            bytes[written / 8] = (char)(bytes[written / 8] | (0x80 >> (written % 8)));
        written++;
    }
}

bool PackedBits::Take(int width, Uint32* value)
{
    assert(width >= 0 && width <= 32);
    if ((size_t)width > Left())
        return false;
    Uint32 taken = 0;
    for (int bit = 0; bit < width; bit++) {
        Uint8 byte = (Uint8)bytes[read / 8];
        taken = (taken << 1) | ((Uint32)byte >> (7 - read % 8) & 1u);
        read++;
    }
    *value = taken;
    return true;
}
