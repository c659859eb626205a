#pragma once

#include <SDL.h>

#include <stddef.h>

#include <string>

// Fields of bits packed into bytes, the highest bit of each byte first:
// written one after another, or read back in the same order. A field needs
// no more bits than its values do, whatever byte it starts in.
class PackedBits {
public:
    // Empty, to write into.
    PackedBits();
    // Holds bytes, to read from their first bit on.
    explicit PackedBits(const std::string& bytes);

    // Appends the low width bits (0..32) of value, its highest first.
    void Put(Uint32 value, int width);
    // Reads the next width bits (0..32); false, reading nothing, when fewer
    // are left.
    bool Take(int width, Uint32* value);
    // The bits not read yet.
    size_t Left() const { return 8 * bytes.size() - read; }

    // What was written, the last byte filled out with zero bits.
    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
    size_t written; // bits written: 8 * bytes.size() when reading
    size_t read;    // bits read
};
