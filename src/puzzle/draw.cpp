#include <assert.h>
#include <stdio.h>
#include <string.h>

#include "app/game.h"
#include "app/progress.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"

void Puzzle::Draw()
{
    if (!active)
        return;
    assert(selected);
    Canvas* canvas = owner->canvas;
    Palette* palette = owner->palette;
    canvas->SetSpace(SPACE_WORLD);
    if (showInfo)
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
            bool atSelected = p == selected || q == selected;
            Uint32 colour = palette->Get(atSelected ? 3 : 2);
            bool crossing =
                showInfo && edge < crossings.EdgeCount() && crossings.EdgeCrosses(edge);
            edge++;
            if (!crossing) {
                canvas->DrawLine(p->x, p->y, q->x, q->y, colour);
            } else if (!atSelected) {
                // Two pixels wide as well as red: a crossing shows without
                // colour too.
                canvas->DrawWideLine(p->x, p->y, q->x, q->y, palette->Get(5), 0, 0);
            } else {
                // The selected point's own crossing edges: dashed red and
                // the selected point's edge colour.
                canvas->DrawWideLine(p->x, p->y, q->x, q->y, palette->Get(5), colour, 4);
            }
        }
    }

    // Zoomed in, points and the cursor keep their size in pixels.
    View* view = owner->view;
    float rimRadius = view->FixedSize(0.028f);
    float faceRadius = view->FixedSize(0.02f);
    float cursorRadius = view->FixedSize(0.04f);

    // All rims before all faces, so each point shows a ring over its edges.
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        canvas->FillDisk(n->x, n->y, rimRadius, palette->Get(3));
    }
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        int face = 2;
        if (n == selected)
            face = 0;
        else if (selected->links->IndexOf(n) != -1)
            face = 1;
        canvas->FillDisk(n->x, n->y, faceRadius, palette->Get(face));
    }

    // Two opposite quarter arcs turning with spin; 1.570795 and 3.14159 are
    // the game's constants, not exact fractions of pi.
    Uint32 cursor = palette->Get(4);
    canvas->DrawArc(selected->x, selected->y, cursorRadius, spin, spin + 1.570795f, cursor, false);
    float a = 3.14159f + spin;
    canvas->DrawArc(selected->x, selected->y, cursorRadius, a, a + 1.570795f, cursor, false);

    if (showInfo)
        DrawInfo();
}

void Puzzle::DrawInfo()
{
    Palette* palette = owner->palette;
    // The menu's caption size: readable at the smallest scale.
    TTF_Font* font = owner->menu->fonts[1];
    SDL_Color ink = palette->ToTextColour(palette->Get(4));
    Uint32 face = palette->Get(0), rim = palette->Get(3);

    // On boxes of the background colour with a rim, so that they stay
    // readable over the edges they cover.
    char text[64];
    sprintf(text, "Crossings: %d", crossings.Count());
    countText.Draw(owner->screen, 2, 2, false, text, font, ink, face, rim);
    unsigned long seconds = score.played / 1000;
    unsigned long moves = score.moves;
    if (deal.parKnown)
        sprintf(text, "Moves: %lu / par %lu", moves, (unsigned long)deal.par);
    else
        sprintf(text, "Moves: %lu", moves);
    // The clock may be hidden; the records count the time all the same.
    if (owner->progress->records.showClock)
        sprintf(text + strlen(text), "  %lu:%02lu", seconds / 60, seconds % 60);
    movesText.Draw(owner->screen, 318, 2, true, text, font, ink, face, rim);
}
