/*
 * Builds short text in a fixed buffer, with every piece passing through Put, which enforces the
 * limit.
 */
#include "store/text_line.h"

TextLine::TextLine() : length(0)
{
    text[0] = 0;
}

void TextLine::Put(char c)
{
    // Keeps the last byte for the zero; further characters are dropped.
    if (length + 1 >= (int)sizeof text)
        return;
    text[length++] = c;
    text[length] = 0;
}

TextLine& TextLine::Add(const char* words)
{
    for (const char* p = words; *p; p++)
        Put(*p);
    return *this;
}

TextLine& TextLine::Number(unsigned long value, int width)
{
    char digits[20]; // 2^64 has 20
    int n = 0;
    // Runs once even for 0; digits come out lowest first, hence the reversed writing.
    do {
        digits[n++] = (char)('0' + value % 10);
        value /= 10;
    } while (value);
    for (int i = n; i < width; i++)
        Put('0');
    while (n > 0)
        Put(digits[--n]);
    return *this;
}

TextLine& TextLine::Hex(Uint32 value)
{
    static const char hex[] = "0123456789abcdef";
    for (int shift = 28; shift >= 0; shift -= 4)
        Put(hex[(value >> shift) & 0xF]);
    return *this;
}
