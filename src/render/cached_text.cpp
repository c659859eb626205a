/*
 * Renders a text through SDL_ttf once and puts it on a surface by the cheapest route that gives
 * the blit's pixels. Set renders and has FindInk note each row's span of ink; Blit asks OnOneValue
 * whether those spans lie on a single pixel value, and if so copies rows from a ready-blended
 * patch, else it blends as usual. The patch lives until Drop or until the value or the channel
 * masks under it differ.
 */
#include "render/cached_text.h"

#include <string.h>

#include "render/text_blit.h"

static Uint32 Pack(SDL_Color c)
{
    return ((Uint32)c.r << 16) | ((Uint32)c.g << 8) | c.b;
}

CachedText::CachedText() : rendered(0), blended(0), under(0), inked(false), font(0), colour(0)
{
    text[0] = 0;
}

CachedText::~CachedText()
{
    Drop();
}

void CachedText::Drop()
{
    if (rendered)
        SDL_FreeSurface(rendered);
    rendered = 0;
    if (blended)
        SDL_FreeSurface(blended);
    blended = 0;
}

bool CachedText::Set(const char* newText, TTF_Font* newFont, SDL_Color newColour, bool* changed)
{
    // Only the first 63 characters count, since no more are kept. After a failed rendering the
    // surface is null, so the same text is tried again on the next call.
    if (rendered && newFont == font && Pack(newColour) == colour &&
        strncmp(newText, text, sizeof text - 1) == 0)
        return true;
    if (changed)
        *changed = true;
    Drop();
    strncpy(text, newText, sizeof text - 1);
    text[sizeof text - 1] = 0;
    font = newFont;
    colour = Pack(newColour);
    rendered = TTF_RenderText_Blended(font, text, newColour);
    if (rendered)
        FindInk();
    return rendered != 0;
}

// Narrows each row from both ends to its outermost pixels with alpha. Alphas 0 0 9 0 5 0 give left
// 2 and right 4; the clear pixel between them stays in the span. A blank row keeps 0, -1, which
// loops over the span take as empty. Without readable 4-byte alpha, whole rows count as ink.
void CachedText::FindInk()
{
    int w = rendered->w, h = rendered->h;
    Uint32 amask = rendered->format->Amask;
    bool alpha = rendered->format->BytesPerPixel == 4 && amask != 0 && !SDL_MUSTLOCK(rendered);
    inkLeft.assign(h, 0);
    inkRight.assign(h, alpha ? -1 : w - 1);
    inked = !alpha && w > 0 && h > 0;
    for (int j = 0; alpha && j < h; j++) {
        const Uint32* pixel = (const Uint32*)((const Uint8*)rendered->pixels + j * rendered->pitch);
        int left = 0, right = w - 1;
        while (left < w && (pixel[left] & amask) == 0)
            left++;
        while (right > left && (pixel[right] & amask) == 0)
            right--;
        if (left < w) {
            inkLeft[j] = left;
            inkRight[j] = right;
            inked = true;
        }
    }
}

bool CachedText::Holds(const char* otherText, TTF_Font* otherFont, SDL_Color otherColour) const
{
    return rendered && otherFont == font && Pack(otherColour) == colour && strcmp(otherText, text) == 0;
}

int CachedText::Width() const
{
    return rendered ? rendered->w : 0;
}

int CachedText::Height() const
{
    return rendered ? rendered->h : 0;
}

// Takes the first inked pixel's value and compares every span with it, stopping at the first
// difference. The clip test comes first because the pixels are then read, and later written by
// Blit, without SDL's own clipping.
bool CachedText::OnOneValue(SDL_Surface* target, int x, int y, Uint32* value) const
{
    const SDL_Rect& clip = target->clip_rect;
    if (!inked || target->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target) || x < clip.x ||
        y < clip.y || x + rendered->w > clip.x + clip.w || y + rendered->h > clip.y + clip.h)
        return false;
    bool found = false;
    Uint32 first = 0;
    const Uint8* row = (const Uint8*)target->pixels + y * target->pitch + x * 4;
    for (int j = 0; j < rendered->h; j++, row += target->pitch) {
        const Uint32* pixel = (const Uint32*)row;
        if (!found && inkLeft[j] <= inkRight[j]) {
            first = pixel[inkLeft[j]];
            found = true;
        }
        for (int i = inkLeft[j]; i <= inkRight[j]; i++) {
            if (pixel[i] != first)
                return false;
        }
    }
    *value = first;
    return true;
}

void CachedText::Blit(SDL_Surface* target, int x, int y)
{
    if (!rendered)
        return;
    Uint32 value;
    if (OnOneValue(target, x, y, &value)) {
        const SDL_PixelFormat* f = target->format;
        // The patch holds whole pixels of one format on one background, so it fits any position
        // but no other value or mask.
        if (blended && (under != value || blended->format->Rmask != f->Rmask ||
                        blended->format->Gmask != f->Gmask || blended->format->Bmask != f->Bmask ||
                        blended->format->Amask != f->Amask)) {
            SDL_FreeSurface(blended);
            blended = 0;
        }
        if (!blended) {
            blended = SDL_CreateRGBSurface(SDL_SWSURFACE, rendered->w, rendered->h, 32, f->Rmask,
                                           f->Gmask, f->Bmask, f->Amask);
            if (blended) {
                for (int j = 0; j < blended->h; j++) {
                    Uint32* pixel = (Uint32*)((Uint8*)blended->pixels + j * blended->pitch);
                    for (int i = 0; i < blended->w; i++)
                        pixel[i] = value;
                }
                SDL_BlitSurface(rendered, NULL, blended, NULL);
                under = value;
            }
        }
        if (blended) {
            // Copies just the ink spans: pixels outside them were not compared with value and may
            // differ from the patch.
            for (int j = 0; j < blended->h; j++) {
                if (inkLeft[j] > inkRight[j])
                    continue;
                memcpy((Uint8*)target->pixels + (y + j) * target->pitch + (x + inkLeft[j]) * 4,
                       (Uint8*)blended->pixels + j * blended->pitch + inkLeft[j] * 4,
                       (size_t)(inkRight[j] - inkLeft[j] + 1) * 4);
            }
            return;
        }
    }
    // Also reached when the patch could not be created.
    BlitAt(rendered, target, x, y);
}
