#include "platform/windowed/screen_changes.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Bands of change this few unchanged rows apart are shown as one: a
// rectangle more costs more than the rows between.
const int joinGap = 4;

// The C library's memcmp where it is fast (glibc's compares with vector
// instructions); WebAssembly's goes a byte at a time, so there two 64-bit
// words a step, reading the whole row without a branch, are fastest.
bool SameRow(const Uint32* a, const Uint32* b, int n)
{
#ifdef __EMSCRIPTEN__
    Uint64 d0 = 0, d1 = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Uint64 x[2], y[2];
        memcpy(x, a + i, sizeof x);
        memcpy(y, b + i, sizeof y);
        d0 |= x[0] ^ y[0];
        d1 |= x[1] ^ y[1];
    }
    for (; i < n; i++)
        d0 |= a[i] ^ b[i];
    return (d0 | d1) == 0;
#else
    return memcmp(a, b, (size_t)n * 4) == 0;
#endif
}

// Adds the band of rows top to bottom (not included), columns left to right
// (not included), to the count rectangles so far.
void Add(SDL_Rect* rects, int* count, int top, int bottom, int left, int right)
{
    if (*count == ScreenChanges::MAX_RECTS) {
        // Out of rectangles: the last one takes in this band and the rows
        // between.
        const SDL_Rect& last = rects[--*count];
        left = last.x < left ? last.x : left;
        right = last.x + last.w > right ? last.x + last.w : right;
        top = last.y;
    }
    SDL_Rect& r = rects[(*count)++];
    r.x = (Sint16)left;
    r.y = (Sint16)top;
    r.w = (Uint16)(right - left);
    r.h = (Uint16)(bottom - top);
}

void Whole(SDL_Rect* r, int w, int h)
{
    r->x = 0;
    r->y = 0;
    r->w = (Uint16)w;
    r->h = (Uint16)h;
}

} // namespace

ScreenChanges::ScreenChanges() : shown(0), w(0), h(0), known(false)
{
}

ScreenChanges::~ScreenChanges()
{
    free(shown);
}

void ScreenChanges::Forget()
{
    known = false;
}

int ScreenChanges::Take(const SDL_Surface* screen, SDL_Rect rects[MAX_RECTS])
{
    const Uint8* pixels = (const Uint8*)screen->pixels;
    if (!known || screen->w != w || screen->h != h) {
        if (screen->w != w || screen->h != h) {
            free(shown);
            w = screen->w;
            h = screen->h;
            shown = (Uint32*)malloc((size_t)(w * h) * 4);
        }
        if (!shown) {
            // No room for a copy: every frame is shown whole.
            Whole(&rects[0], screen->w, screen->h);
            w = h = 0;
            return 1;
        }
        for (int y = 0; y < h; y++)
            memcpy(shown + y * w, pixels + y * screen->pitch, (size_t)w * 4);
        known = true;
        Whole(&rects[0], w, h);
        return 1;
    }
    int count = 0;
    int gap = 0; // unchanged rows since the open band's last changed one
    bool open = false;
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int y = 0; y < h; y++) {
        const Uint32* now = (const Uint32*)(pixels + y * screen->pitch);
        Uint32* was = shown + y * w;
        if (SameRow(now, was, w)) {
            if (open && ++gap > joinGap) {
                Add(rects, &count, top, bottom, left, right);
                open = false;
            }
            continue;
        }
        int x0 = 0, x1 = w;
        while (now[x0] == was[x0])
            x0++;
        while (now[x1 - 1] == was[x1 - 1])
            x1--;
        memcpy(was + x0, now + x0, (size_t)(x1 - x0) * 4);
        if (!open) {
            open = true;
            top = y;
            left = x0;
            right = x1;
        } else {
            left = x0 < left ? x0 : left;
            right = x1 > right ? x1 : right;
        }
        bottom = y + 1;
        gap = 0;
    }
    if (open)
        Add(rects, &count, top, bottom, left, right);
    return count;
}
