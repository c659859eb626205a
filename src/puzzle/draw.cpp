#include <assert.h>
#include <stdio.h>

#include "app/game.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"

void Puzzle::Draw()
{
    if (!active)
        return;
    assert(selected);
    Canvas* canvas = owner->canvas;
    Palette* palette = owner->palette;
    canvas->SetSpace(SPACE_WORLD);
    if (showCrossings)
        crossings.Update(nodes);
    int edge = 0; // numbered as Crossings numbers them

    // Each edge once, from its earlier endpoint; where edges cross, the one
    // drawn later wins the pixel.
    int count = nodes->Count();
    for (int i = 0; i < count; i++) {
        Node* p = nodes->Get(i);
        for (int a = 0; a < p->links->Count(); a++) {
            Node* q = p->links->Get(a);
            if (nodes->IndexOf(q) <= i)
                continue;
            Uint32 colour = palette->Get(p == selected || q == selected ? 3 : 2);
            if (showCrossings && edge < crossings.EdgeCount() && crossings.EdgeCrosses(edge))
                colour = palette->Get(5);
            edge++;
            canvas->DrawLine(p->x, p->y, q->x, q->y, colour);
        }
    }

    // All rims before all faces, so each point shows a ring over its edges.
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        canvas->FillDisk(n->x, n->y, 0.028f, palette->Get(3));
    }
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        int face = 2;
        if (n == selected)
            face = 0;
        else if (selected->links->IndexOf(n) != -1)
            face = 1;
        canvas->FillDisk(n->x, n->y, 0.02f, palette->Get(face));
    }

    // Two opposite quarter arcs turning with spin; 1.570795 and 3.14159 are
    // the game's constants, not exact fractions of pi.
    Uint32 cursor = palette->Get(4);
    canvas->DrawArc(selected->x, selected->y, 0.04f, spin, spin + 1.570795f, cursor, false);
    float a = 3.14159f + spin;
    canvas->DrawArc(selected->x, selected->y, 0.04f, a, a + 1.570795f, cursor, false);

    if (showCrossings)
        DrawInfo();
}

// A text on a box of the background colour with a rim, so that it stays
// readable over the edges it covers. (x, y) is the box's top-left corner in
// screen pixels; alignRight puts its right edge there instead.
static void DrawBoxed(SDL_Surface* screen, CachedText& text, int x, int y, bool alignRight,
                      Uint32 face, Uint32 rim)
{
    const int padX = 3, padY = 1;
    int w = text.Width() + 2 * padX + 2;
    int h = text.Height() + 2 * padY + 2;
    if (alignRight)
        x -= w;
    SDL_Rect box;
    box.x = (Sint16)x;
    box.y = (Sint16)y;
    box.w = (Uint16)w;
    box.h = (Uint16)h;
    SDL_FillRect(screen, &box, rim);
    box.x = (Sint16)(x + 1);
    box.y = (Sint16)(y + 1);
    box.w = (Uint16)(w - 2);
    box.h = (Uint16)(h - 2);
    SDL_FillRect(screen, &box, face);
    text.Blit(screen, x + 1 + padX, y + 1 + padY);
}

void Puzzle::DrawInfo()
{
    Palette* palette = owner->palette;
    // The menu's caption size: readable at the smallest scale.
    TTF_Font* font = owner->menu->fonts[1];
    SDL_Color ink = palette->ToTextColour(palette->Get(4));
    Uint32 face = palette->Get(0), rim = palette->Get(3);

    char text[64];
    sprintf(text, "Crossings: %d", crossings.Count());
    if (countText.Set(text, font, ink))
        DrawBoxed(owner->screen, countText, 2, 2, false, face, rim);

    unsigned long seconds = played / 1000;
    sprintf(text, "Moves: %lu  %lu:%02lu", (unsigned long)moves, seconds / 60, seconds % 60);
    if (movesText.Set(text, font, ink))
        DrawBoxed(owner->screen, movesText, 318, 2, true, face, rim);
}
