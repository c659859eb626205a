#include <assert.h>

#include "app/game.h"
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
}
