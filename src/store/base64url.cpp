#include "store/base64url.h"

#include <SDL.h>

static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

void AppendBase64Url(const std::string& bytes, std::string* text)
{
    Uint32 held = 0; // bits not written yet, the oldest highest
    int count = 0;   // how many
    for (size_t i = 0; i < bytes.size(); i++) {
        held = (held << 8) | (Uint8)bytes[i];
        count += 8;
        while (count >= 6) {
            count -= 6;
            *text += alphabet[(held >> count) & 63];
        }
    }
    if (count > 0)
        *text += alphabet[(held << (6 - count)) & 63];
}

int Base64UrlValue(char c)
{
    // By ranges rather than a search: the text is not trusted to be ASCII.
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}

bool DecodeBase64Url(const std::string& text, std::string* bytes)
{
    if (text.size() % 4 == 1)
        return false;
    bytes->clear();
    Uint32 held = 0;
    int count = 0;
    for (size_t i = 0; i < text.size(); i++) {
        int value = Base64UrlValue(text[i]);
        if (value < 0)
            return false;
        held = (held << 6) | (Uint32)value;
        count += 6;
        if (count >= 8) {
            count -= 8;
            *bytes += (char)((held >> count) & 0xFF);
        }
    }
    // The 2 or 4 bits left over pad the last character.
    return (held & ((1u << count) - 1)) == 0;
}
