#include "render/raster.h"

#include <stdlib.h>
#include <string.h>

static Uint8* PixelAddress(SDL_Surface* surface, int x, int y)
{
    return (Uint8*)surface->pixels + y * surface->pitch + x * surface->format->BytesPerPixel;
}

// The 1- to 3-byte paths here and in PutPixel stay for any surface; the game
// draws only on its 4-byte screen.
Uint32 ReadPixel(SDL_Surface* surface, int x, int y)
{
    Uint8* p = PixelAddress(surface, x, y);
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        Uint16 v;
        memcpy(&v, p, sizeof v);
        return v;
    }
    case 3:
        return p[0] | p[1] << 8 | p[2] << 16;
    case 4: {
        Uint32 v;
        memcpy(&v, p, sizeof v);
        return v;
    }
    default:
        return 0;
    }
}

static Uint32 BlendChannel(Uint32 pixel, Uint32 colour, float alpha, int shift)
{
    int d = (pixel >> shift) & 0xFF;
    int s = (colour >> shift) & 0xFF;
    float sum = (float)(s - d) * alpha + (float)d;
    return (Uint32)sum << shift;
}

Uint32 BlendColour(Uint32 pixel, Uint32 colour, float alpha)
{
    Uint32 blue = BlendChannel(pixel, colour, alpha, 0);
    Uint32 green = BlendChannel(pixel, colour, alpha, 8);
    Uint32 red = BlendChannel(pixel, colour, alpha, 16);
    return red | green | blue;
}

void PutPixel(int x, int y, SDL_Surface* surface, Uint32 colour)
{
    Uint32 alpha = colour >> 24;
    Uint32 value = colour;
    if (alpha != 255)
        value = BlendColour(ReadPixel(surface, x, y), colour, (float)alpha / 255.0f);
    Uint8* p = PixelAddress(surface, x, y);
    switch (surface->format->BytesPerPixel) {
    case 1:
        *p = (Uint8)value;
        break;
    case 2: {
        Uint16 v = (Uint16)value;
        memcpy(p, &v, sizeof v);
        break;
    }
    case 3:
        p[0] = value & 0xFF;
        p[1] = (value >> 8) & 0xFF;
        p[2] = (value >> 16) & 0xFF;
        break;
    case 4:
        memcpy(p, &value, sizeof value);
        break;
    default:
        break;
    }
}

// The game draws only on its 32-bit screen, so 4-byte pixels get loops that
// step a pointer and blend with one alpha fraction per call. They write the
// same values as PutPixel: the colour as it is when opaque, else BlendColour
// of the same fraction.
// The rows of a 4-byte surface hold whole aligned words (as Span uses them):
// one word store a pixel, where the console's compiler would otherwise
// write byte by byte.
static inline void Plot32(Uint8* p, Uint32 colour, bool opaque, float fraction)
{
    Uint32* pixel = (Uint32*)p;
    *pixel = opaque ? colour : BlendColour(*pixel, colour, fraction);
}

static float Fraction(Uint32 colour)
{
    return (float)(colour >> 24) / 255.0f;
}

// Bresenham's first error, -dx / 2 truncated toward zero: for dx = 5 this is
// -2, not -3. It equals the double product (int)(-dx * 0.5) that the lines
// once took, without the console's software doubles.
static int FirstError(int dx)
{
    return -(dx / 2);
}

// One Bresenham step to the next pixel, straight along the major axis or
// diagonal (byte offsets). The error is tested before dy is added
// (error > -dy is RasterLine's error + dy > 0), so the pointer moves by one
// addition, not two in a row.
static inline Uint8* Step(Uint8* p, int& error, int dx, int dy, int majorStep, int diagonalStep)
{
    if (error > -dy) {
        error += dy - dx;
        return p + diagonalStep;
    }
    error += dy;
    return p + majorStep;
}

// RasterLine's pixels on a 4-byte surface, with the ends already ordered as
// in RasterLine; majorStep and minorStep are byte offsets.
template <bool opaque>
static void Line32(Uint8* p, int majorStep, int minorStep, int dx, int dy, Uint32 colour)
{
    float fraction = Fraction(colour);
    int diagonalStep = majorStep + minorStep;
    int error = FirstError(dx);
    Plot32(p, colour, opaque, fraction);
    // A row or a column, as the menus' box edges are: every step straight,
    // 3 ARM instructions an opaque pixel.
    if (dy == 0) {
        for (int n = dx; n > 0; n--) {
            p += majorStep;
            Plot32(p, colour, opaque, fraction);
        }
        return;
    }
    // Two pixels a turn. With one, x86's speed hung on where the loop fell
    // in the code (0.65-0.92x SDL_gfx's time from one place to another,
    // 0.43-0.66x with two), and ARM needs 7 instructions a pixel instead of
    // 8 (bench/README.md). No step past the last pixel: it could leave the
    // surface.
    for (int pairs = dx / 2; pairs > 0; pairs--) {
        p = Step(p, error, dx, dy, majorStep, diagonalStep);
        Plot32(p, colour, opaque, fraction);
        p = Step(p, error, dx, dy, majorStep, diagonalStep);
        Plot32(p, colour, opaque, fraction);
    }
    if (dx % 2 != 0) {
        p = Step(p, error, dx, dy, majorStep, diagonalStep);
        Plot32(p, colour, opaque, fraction);
    }
}

// Bresenham's set-up: the ends swapped so that the loop runs along the
// longer axis (returns true when that is y, the line steep), from its lower
// end. Ordering the ends makes both directions draw the same pixels.
static bool OrderEnds(int& x0, int& y0, int& x1, int& y1)
{
    bool steep = abs(y1 - y0) > abs(x1 - x0);
    if (steep) {
        int t = x0; x0 = y0; y0 = t;
        t = x1; x1 = y1; y1 = t;
    }
    if (x0 > x1) {
        int t = x0; x0 = x1; x1 = t;
        t = y0; y0 = y1; y1 = t;
    }
    return steep;
}

// RasterLine's pixels one PutPixel at a time, for any surface and colour,
// with the ends already ordered: with dash above 0 in runs of dash pixels,
// colour and other in turn, from x0.
static void LineByPixel(int x0, int y0, int x1, int y1, bool steep, SDL_Surface* surface,
                        Uint32 colour, Uint32 other, int dash)
{
    int dx = x1 - x0;
    int dy = abs(y1 - y0);
    int ystep = y1 > y0 ? 1 : -1;
    int error = FirstError(dx);
    int y = y0;
    for (int x = x0; x <= x1; x++) {
        Uint32 c = dash > 0 && ((x - x0) / dash) % 2 == 1 ? other : colour;
        if (steep)
            PutPixel(y, x, surface, c);
        else
            PutPixel(x, y, surface, c);
        error += dy;
        if (error > 0) {
            y += ystep;
            error -= dx;
        }
    }
}

void RasterLine(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour)
{
    bool steep = OrderEnds(x0, y0, x1, y1);
    if (surface->format->BytesPerPixel != 4) {
        LineByPixel(x0, y0, x1, y1, steep, surface, colour, colour, 0);
        return;
    }
    int dx = x1 - x0;
    int dy = abs(y1 - y0);
    int ystep = y1 > y0 ? 1 : -1;
    int pitch = surface->pitch;
    Uint8* p = steep ? PixelAddress(surface, y0, x0) : PixelAddress(surface, x0, y0);
    int majorStep = steep ? pitch : 4;
    int minorStep = steep ? ystep * 4 : ystep * pitch;
    if (colour >> 24 == 255)
        Line32<true>(p, majorStep, minorStep, dx, dy, colour);
    else
        Line32<false>(p, majorStep, minorStep, dx, dy, colour);
}

void RasterLineDashed(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour,
                      Uint32 other, int dash)
{
    if (dash <= 0) {
        RasterLine(x0, y0, x1, y1, surface, colour);
        return;
    }
    bool steep = OrderEnds(x0, y0, x1, y1);
    if (surface->format->BytesPerPixel != 4 || colour >> 24 != 255 || other >> 24 != 255) {
        LineByPixel(x0, y0, x1, y1, steep, surface, colour, other, dash);
        return;
    }
    // Line32's steps for opaque colours, the colour swapped every dash pixels.
    int dx = x1 - x0;
    int dy = abs(y1 - y0);
    int ystep = y1 > y0 ? 1 : -1;
    int error = FirstError(dx);
    int pitch = surface->pitch;
    Uint8* p = steep ? PixelAddress(surface, y0, x0) : PixelAddress(surface, x0, y0);
    int majorStep = steep ? pitch : 4;
    int diagonalStep = majorStep + (steep ? ystep * 4 : ystep * pitch);
    Uint32 now = colour, next = other;
    *(Uint32*)p = now;
    for (int n = dx, run = 0; n > 0; n--) {
        if (++run == dash) {
            Uint32 t = now; now = next; next = t;
            run = 0;
        }
        p = Step(p, error, dx, dy, majorStep, diagonalStep);
        *(Uint32*)p = now;
    }
}

void RasterLinePair(int x0, int y0, int x1, int y1, int cx, int cy, SDL_Surface* surface,
                    Uint32 colour, Uint32 other, int dash)
{
    int ax0 = x0, ay0 = y0, ax1 = x1, ay1 = y1;
    bool steep = OrderEnds(ax0, ay0, ax1, ay1);
    bool across = steep ? cy == 0 && (cx == 1 || cx == -1) : cx == 0 && (cy == 1 || cy == -1);
    bool opaque = colour >> 24 == 255 && (dash <= 0 || other >> 24 == 255);
    if (!across || !opaque || surface->format->BytesPerPixel != 4) {
        RasterLineDashed(x0, y0, x1, y1, surface, colour, other, dash);
        RasterLineDashed(x0 + cx, y0 + cy, x1 + cx, y1 + cy, surface, colour, other, dash);
        return;
    }
    // Moved across its run, the line takes the same steps from a pixel
    // beside each of its own: one pass writes both, and neither can
    // overwrite the other.
    int dx = ax1 - ax0;
    int dy = abs(ay1 - ay0);
    int ystep = ay1 > ay0 ? 1 : -1;
    int error = FirstError(dx);
    int pitch = surface->pitch;
    Uint8* p = steep ? PixelAddress(surface, ay0, ax0) : PixelAddress(surface, ax0, ay0);
    int copy = cx * 4 + cy * pitch;
    int majorStep = steep ? pitch : 4;
    int diagonalStep = majorStep + (steep ? ystep * 4 : ystep * pitch);
    Uint32 now = colour, next = other;
    *(Uint32*)p = now;
    *(Uint32*)(p + copy) = now;
    if (dash <= 0) {
        // One colour: two steps a turn, as Line32 takes them.
        for (int pairs = dx / 2; pairs > 0; pairs--) {
            p = Step(p, error, dx, dy, majorStep, diagonalStep);
            *(Uint32*)p = now;
            *(Uint32*)(p + copy) = now;
            p = Step(p, error, dx, dy, majorStep, diagonalStep);
            *(Uint32*)p = now;
            *(Uint32*)(p + copy) = now;
        }
        if (dx % 2 != 0) {
            p = Step(p, error, dx, dy, majorStep, diagonalStep);
            *(Uint32*)p = now;
            *(Uint32*)(p + copy) = now;
        }
        return;
    }
    for (int n = dx, run = 0; n > 0; n--) {
        if (++run == dash) {
            Uint32 t = now; now = next; next = t;
            run = 0;
        }
        p = Step(p, error, dx, dy, majorStep, diagonalStep);
        *(Uint32*)p = now;
        *(Uint32*)(p + copy) = now;
    }
}

void RasterLineAA(int x0, int y0, int x1, int y1, SDL_Surface* surface, Uint32 colour)
{
    // The fixed screen, whatever the surface's size.
    if (x0 < 0 || x0 > 319 || x1 < 0 || x1 > 319 || y0 < 0 || y0 > 239 || y1 < 0 || y1 > 239)
        return;
    if (y0 > y1) {
        int t = x0; x0 = x1; x1 = t;
        t = y0; y0 = y1; y1 = t;
    }
    Uint32 rgb = colour & 0x00FFFFFF;
    Uint32 base = rgb | 0xFF000000;
    PutPixel(x0, y0, surface, base);

    int dx = x1 - x0;
    int xdir = 1;
    if (dx < 0) {
        xdir = -1;
        dx = -dx;
    }
    int dy = y1 - y0;

    if (dy == 0) {
        for (int i = 0; i < dx; i++) {
            x0 += xdir;
            PutPixel(x0, y0, surface, base);
        }
        return;
    }
    if (dx == 0) {
        for (int i = 0; i < dy; i++) {
            y0 += 1;
            PutPixel(x0, y0, surface, base);
        }
        return;
    }
    if (dx == dy) {
        for (int i = 0; i < dy; i++) {
            x0 += xdir;
            y0 += 1;
            PutPixel(x0, y0, surface, base);
        }
        return;
    }

    // The accumulator's wrap-around signals a step along the minor axis.
    // The paired pixel's weight has its low bit flipped, not the weight
    // itself: the drawn values depend on it.
    Uint16 acc = 0;
    if (dy > dx) {
        Uint16 adj = (Uint16)(((Uint32)dx << 16) / (Uint32)dy);
        for (int i = 0; i < dy - 1; i++) {
            Uint16 old = acc;
            acc = (Uint16)(acc + adj);
            if (acc <= old)
                x0 += xdir;
            y0 += 1;
            Uint32 w = acc >> 8;
            PutPixel(x0, y0, surface, rgb | (255 - w) << 24);
            PutPixel(x0 + xdir, y0, surface, rgb | (w ^ 1) << 24);
        }
    } else {
        Uint16 adj = (Uint16)(((Uint32)dy << 16) / (Uint32)dx);
        for (int i = 0; i < dx - 1; i++) {
            Uint16 old = acc;
            acc = (Uint16)(acc + adj);
            if (acc <= old)
                y0 += 1;
            x0 += xdir;
            Uint32 w = acc >> 8;
            PutPixel(x0, y0, surface, rgb | (255 - w) << 24);
            PutPixel(x0, y0 + 1, surface, rgb | (w ^ 1) << 24);
        }
    }
    PutPixel(x1, y1, surface, base);
}

// One row of the disk: the pixels and values of a RasterLine along the row,
// so that each pixel blends like any other.
static inline void Span(Sint16 x0, Sint16 x1, Sint16 y, SDL_Surface* surface, Uint32 colour)
{
    if (surface->format->BytesPerPixel != 4 || x0 > x1) {
        RasterLine(x0, y, x1, y, surface, colour);
        return;
    }
    Uint8* p = PixelAddress(surface, x0, y);
    int n = x1 - x0 + 1;
    if (colour >> 24 == 255) {
        Uint32* row = (Uint32*)p;
        for (int i = 0; i < n; i++)
            row[i] = colour;
        return;
    }
    float fraction = Fraction(colour);
    for (int i = 0; i < n; i++, p += 4)
        Plot32(p, colour, false, fraction);
}

// Radii up to this are drawn from a table of their rows' half-widths: the
// loop's own values, which stay far from the 16-bit limits there.
static const int tabledRadius = 255;

void RasterDisk(Sint16 xc, Sint16 yc, Sint16 r, SDL_Surface* surface, Uint32 colour)
{
    if (r <= 0)
        return;
    Sint16 left = surface->clip_rect.x;
    Sint16 right = (Sint16)(surface->clip_rect.x + surface->clip_rect.w - 1);
    Sint16 top = surface->clip_rect.y;
    Sint16 bottom = (Sint16)(surface->clip_rect.y + surface->clip_rect.h - 1);
    Sint16 xl = (Sint16)(xc - r), xr = (Sint16)(xc + r);
    Sint16 yt = (Sint16)(yc - r), yb = (Sint16)(yc + r);
    // Only a disk wholly outside the clip rect is rejected.
    if ((left > xl && left > xr) || (right < xl && right < xr) ||
        (top > yt && top > yb) || (bottom < yt && bottom < yb))
        return;

    // The midpoint loop reaches each row of the disk once, rows dy below
    // and above the centre alike: it notes each one's half-width, and the
    // rows are then drawn from the top in one go. They share no pixel, so
    // the order changes nothing, blended or not.
    Sint16 half[tabledRadius + 1];
    bool tabled = r <= tabledRadius;
    Sint16 cx = 0, cy = r;
    Sint16 lastCx = -1, lastCy = -1;
    Sint16 df = (Sint16)(1 - r), dE = 3, dSE = (Sint16)(5 - 2 * r);
    // The last-row guards draw each row once, which matters when blending.
    do {
        if (cy != lastCy) {
            if (tabled) {
                half[cy] = cx;
            } else {
                Span((Sint16)(xc - cx), (Sint16)(xc + cx), (Sint16)(yc + cy), surface, colour);
                Span((Sint16)(xc - cx), (Sint16)(xc + cx), (Sint16)(yc - cy), surface, colour);
            }
            lastCy = cy;
        }
        if (cx != lastCx) {
            if (cx != cy) {
                if (tabled) {
                    half[cx] = cy;
                } else if (cx > 0) {
                    Span((Sint16)(xc - cy), (Sint16)(xc + cy), (Sint16)(yc - cx), surface, colour);
                    Span((Sint16)(xc - cy), (Sint16)(xc + cy), (Sint16)(yc + cx), surface, colour);
                } else {
                    Span((Sint16)(xc - cy), (Sint16)(xc + cy), yc, surface, colour);
                }
            }
            lastCx = cx;
        }
        if (df < 0) {
            df = (Sint16)(df + dE);
            dE = (Sint16)(dE + 2);
            dSE = (Sint16)(dSE + 2);
        } else {
            df = (Sint16)(df + dSE);
            dE = (Sint16)(dE + 2);
            dSE = (Sint16)(dSE + 4);
            cy = (Sint16)(cy - 1);
        }
        cx = (Sint16)(cx + 1);
    } while (cx <= cy);
    if (!tabled)
        return;
    bool inside = xl <= xr && yt <= yb && xl >= 0 && xr < surface->w && yt >= 0 && yb < surface->h;
    if (!inside || surface->format->BytesPerPixel != 4 || colour >> 24 != 255) {
        for (int dy = -r; dy <= r; dy++) {
            Sint16 h = half[dy < 0 ? -dy : dy];
            Span((Sint16)(xc - h), (Sint16)(xc + h), (Sint16)(yc + dy), surface, colour);
        }
        return;
    }
    // Opaque on the screen's 4 bytes, wholly on the surface: words stored
    // four at a time, row after row.
    Uint8* centre = PixelAddress(surface, xc, yt);
    for (int dy = -r; dy <= r; dy++, centre += surface->pitch) {
        Sint16 h = half[dy < 0 ? -dy : dy];
        Uint32* p = (Uint32*)centre - h;
        int n = 2 * h + 1;
        for (; n >= 4; n -= 4, p += 4) {
            p[0] = colour;
            p[1] = colour;
            p[2] = colour;
            p[3] = colour;
        }
        for (; n > 0; n--)
            *p++ = colour;
    }
}
