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
        DrawCrossingCount();
}

void Puzzle::DrawCrossingCount()
{
    char text[32];
    sprintf(text, "Crossings: %d", crossings.Count());
    Palette* palette = owner->palette;
    // The 8-point font, which no menu screen uses.
    countText.Draw(owner->screen, ToPixelX(0.02f), ToPixelY(0.01f), text, owner->menu->fonts[0],
                   palette->ToTextColour(palette->Get(4)));
}
