// The SDL 1.2 calls the game makes, for the browser, and its present.
// Emscripten's own SDL emulates surfaces on a canvas, in the wrong byte
// order and only between locks; these software surfaces hold 0x00RRGGBB
// words as on the desktop, and the screen reaches the page's canvas once a
// frame.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/web/alpha_blend.h"
#include "platform/web/page.h"
#include "platform/web/video.h"
#include "platform/windowed/screen_changes.h"

namespace {

SDL_Surface* screen = 0;
std::vector<Uint32> rgba; // the screen as last shown, in the canvas's byte order
ScreenChanges changes;    // against the screen as last shown
double startTime = 0;

SDL_PixelFormat* NewFormat(Uint32 amask)
{
    SDL_PixelFormat* f = (SDL_PixelFormat*)calloc(1, sizeof(SDL_PixelFormat));
    f->BitsPerPixel = 32;
    f->BytesPerPixel = 4;
    f->Rmask = 0x00FF0000;
    f->Gmask = 0x0000FF00;
    f->Bmask = 0x000000FF;
    f->Amask = amask;
    f->Rshift = 16;
    f->Gshift = 8;
    f->Bshift = 0;
    f->Ashift = amask ? 24 : 0;
    f->Aloss = amask ? 0 : 8;
    return f;
}

// Clips a w x h box at (x, y) of a source to dst's clip rectangle; the
// source offset moves with the cut. False if nothing is left.
bool Clip(SDL_Surface* dst, int& x, int& y, int& w, int& h, int& sx, int& sy)
{
    const SDL_Rect& c = dst->clip_rect;
    if (x < c.x) {
        w -= c.x - x;
        sx += c.x - x;
        x = c.x;
    }
    if (y < c.y) {
        h -= c.y - y;
        sy += c.y - y;
        y = c.y;
    }
    if (x + w > c.x + c.w)
        w = c.x + c.w - x;
    if (y + h > c.y + c.h)
        h = c.y + c.h - y;
    return w > 0 && h > 0;
}

Uint32* Row(SDL_Surface* s, int y)
{
    return (Uint32*)((Uint8*)s->pixels + y * s->pitch);
}

} // namespace

const char* webError = "";

SDL_Surface* NewWebSurface(int w, int h, bool alpha)
{
    SDL_Surface* s = (SDL_Surface*)calloc(1, sizeof(SDL_Surface));
    s->flags = alpha ? SDL_SRCALPHA : 0;
    s->format = NewFormat(alpha ? 0xFF000000 : 0);
    s->w = w;
    s->h = h;
    s->pitch = w * 4;
    s->pixels = calloc((size_t)(w * h > 0 ? w * h : 1), 4);
    s->clip_rect.x = 0;
    s->clip_rect.y = 0;
    s->clip_rect.w = w;
    s->clip_rect.h = h;
    s->refcount = 1;
    return s;
}

extern "C" {

int SDL_Init(Uint32)
{
    startTime = emscripten_get_now();
    return 0;
}

int SDL_InitSubSystem(Uint32)
{
    return 0;
}

Uint32 SDL_WasInit(Uint32 flags)
{
    return flags;
}

void SDL_Quit(void)
{
}

const char* SDL_GetError(void)
{
    return webError;
}

Uint32 SDL_GetTicks(void)
{
    return (Uint32)(Uint64)(emscripten_get_now() - startTime);
}

SDL_Surface* SDL_SetVideoMode(int width, int height, int, Uint32)
{
    if (screen)
        return screen;
    screen = NewWebSurface(width, height, false);
    rgba.assign((size_t)(width * height), 0xFF000000u);
    zarnel_open_screen(width, height);
    return screen;
}

// The page keeps its own cursor: the pointer may play.
int SDL_ShowCursor(int)
{
    return 1;
}

int SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 colour)
{
    int x = 0, y = 0, w = dst->w, h = dst->h, sx = 0, sy = 0;
    if (rect) {
        x = rect->x;
        y = rect->y;
        w = rect->w;
        h = rect->h;
    }
    if (!Clip(dst, x, y, w, h, sx, sy))
        return 0;
    // Two words a store. The game clears the whole screen every frame:
    // rows without a gap between them are one block, which doubles from
    // the first row in a few copies (large copies run natively).
    Uint64 pair = ((Uint64)colour << 32) | colour;
    size_t row = (size_t)w * 4;
    bool block = row == (size_t)dst->pitch;
    for (int j = y; j < (block ? y + 1 : y + h); j++) {
        Uint32* p = Row(dst, j) + x;
        int i = 0;
        for (; i + 2 <= w; i += 2)
            memcpy(p + i, &pair, sizeof pair);
        if (i < w)
            p[i] = colour;
    }
    if (block) {
        Uint8* first = (Uint8*)(Row(dst, y) + x);
        size_t done = row, all = row * (size_t)h;
        while (done < all) {
            size_t n = done < all - done ? done : all - done;
            memcpy(first + done, first, n);
            done += n;
        }
    }
    return 0;
}

int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect)
{
    int sx = 0, sy = 0, w = src->w, h = src->h;
    if (srcrect) {
        sx = srcrect->x;
        sy = srcrect->y;
        w = srcrect->w;
        h = srcrect->h;
    }
    int x = dstrect ? dstrect->x : 0, y = dstrect ? dstrect->y : 0;
    if (!Clip(dst, x, y, w, h, sx, sy)) {
        if (dstrect)
            dstrect->w = dstrect->h = 0;
        return 0;
    }
    bool blend = (src->flags & SDL_SRCALPHA) != 0;
    for (int j = 0; j < h; j++) {
        Uint32* s = Row(src, sy + j) + sx;
        Uint32* d = Row(dst, y + j) + x;
        if (!blend) {
            memcpy(d, s, (size_t)w * 4);
            continue;
        }
        for (int i = 0; i < w; i++)
            d[i] = AlphaBlend(s[i], d[i]);
    }
    if (dstrect) {
        dstrect->x = (Sint16)x;
        dstrect->y = (Sint16)y;
        dstrect->w = (Uint16)w;
        dstrect->h = (Uint16)h;
    }
    return 0;
}

// 32-bit surfaces only: the game makes no other.
SDL_Surface* SDL_CreateRGBSurface(Uint32, int width, int height, int, Uint32, Uint32, Uint32,
                                  Uint32 Amask)
{
    return NewWebSurface(width, height, Amask != 0);
}

// As SDL's: a surface that is referenced more than once (text the browser's
// SDL_ttf keeps, see text.cpp) is only let go of once.
void SDL_FreeSurface(SDL_Surface* surface)
{
    if (!surface || surface == screen || --surface->refcount > 0)
        return;
    free(surface->pixels);
    free(surface->format);
    free(surface);
}

int SDL_NumJoysticks(void)
{
    return 0;
}

SDL_Joystick* SDL_JoystickOpen(int)
{
    return 0;
}

int SDL_JoystickOpened(int)
{
    return 0;
}

void SDL_JoystickClose(SDL_Joystick*)
{
}

} // extern "C"

namespace platform {

// Shows what changed since the last frame shown: nothing at all for a still
// picture, else a putImageData for each band of changed rows.
void Present(SDL_Surface* s)
{
    if (s != screen)
        return;
    SDL_Rect rects[ScreenChanges::MAX_RECTS];
    int n = changes.Take(screen, rects);
    if (!n)
        return;
    int bands[4 * ScreenChanges::MAX_RECTS];
    for (int i = 0; i < n; i++) {
        const SDL_Rect& r = rects[i];
        for (int y = r.y; y < r.y + r.h; y++) {
            const Uint32* p = (const Uint32*)screen->pixels + y * screen->w;
            Uint32* q = rgba.data() + y * screen->w;
            for (int x = r.x; x < r.x + r.w; x++) {
                Uint32 c = p[x];
                q[x] = 0xFF000000u | (c & 0x00FF00) | ((c >> 16) & 0xFF) | ((c & 0xFF) << 16);
            }
        }
        bands[4 * i] = r.x;
        bands[4 * i + 1] = r.y;
        bands[4 * i + 2] = r.w;
        bands[4 * i + 3] = r.h;
    }
    zarnel_present(rgba.data(), bands, n);
}

} // namespace platform
