/*
 * Draw and Size each search their own ring of 16 entries before doing the costly work. A miss
 * overwrites the entry stored longest ago; a hit does not renew its entry. Texts over 63 bytes
 * bypass both rings.
 */
#include "render/text_cache.h"

#include <string.h>

#include "render/text_blit.h"

TextCache::TextCache() : nextText(0), measuredCount(0), nextMeasured(0)
{
}

void TextCache::Draw(SDL_Surface* target, int x, int y, const char* text, TTF_Font* font,
                     SDL_Color colour)
{
    if (strlen(text) > longest) {
        DrawTextAt(target, x, y, text, font, colour);
        return;
    }
    for (int i = 0; i < kept; i++) {
        if (texts[i].Holds(text, font, colour)) {
            texts[i].Blit(target, x, y);
            return;
        }
    }
    CachedText& slot = texts[nextText];
    nextText = (nextText + 1) % kept;
    if (slot.Set(text, font, colour))
        slot.Blit(target, x, y);
}

bool TextCache::Size(const char* text, TTF_Font* font, int* width, int* height)
{
    bool keep = strlen(text) <= longest;
    // Stops at measuredCount because the constructor leaves the entries of measured unset.
    for (int i = 0; keep && i < measuredCount; i++) {
        const Measured& m = measured[i];
        if (m.font == font && strcmp(m.text, text) == 0) {
            *width = m.width;
            *height = m.height;
            return m.sized;
        }
    }
    int w = 0, h = 0;
    bool sized = TTF_SizeText(font, text, &w, &h) == 0;
    if (keep) {
        Measured& m = measured[nextMeasured];
        nextMeasured = (nextMeasured + 1) % kept;
        if (measuredCount < kept)
            measuredCount++;
        // Fits with its terminator, since keep allows at most 63 bytes.
        strcpy(m.text, text);
        m.font = font;
        m.width = w;
        m.height = h;
        // A failure is kept too, so asking again returns false without another TTF_SizeText call.
        m.sized = sized;
    }
    *width = w;
    *height = h;
    return sized;
}
