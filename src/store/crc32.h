#pragma once

#include <SDL.h>

#include <stddef.h>

// CRC-32 as zlib, PNG and Ethernet compute it (reflected polynomial
// 0xEDB88320, initial and final value 0xFFFFFFFF): Crc32("123456789", 9) is
// 0xCBF43926.
Uint32 Crc32(const char* data, size_t length);
