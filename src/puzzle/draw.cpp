#include <assert.h>

#include "app/game.h"
#include "app/progress.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"
#include "store/text_line.h"

void Puzzle::Draw()
{
    if (!active)
        return;
    assert(selected);
    Canvas* canvas = owner->canvas;
    Palette* palette = owner->palette;
    View* view = owner->view;
    canvas->SetSpace(SPACE_WORLD);
    // A replay watched shows the graph as the plain game does.
    bool info = showInfo && !watching;
    if (info)
        crossings.Update(nodes);
    drawnEdges.Update(nodes);

    // Every point through the view once, not at each line and disk that
    // uses it; the shapes then draw in screen space what they would have
    // mapped themselves, the radii scaled as they scale them.
    int count = nodes->Count();
    screenX.resize(count);
    screenY.resize(count);
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        screenX[i] = view->ToScreenX(n->x);
        screenY[i] = view->ToScreenY(n->y);
    }
    canvas->SetSpace(SPACE_SCREEN);

    // Each edge once, from its earlier endpoint; where edges cross, the one
    // drawn later wins the pixel. Numbered as Crossings numbers them.
    for (int edge = 0; edge < drawnEdges.Count(); edge++) {
        int i = drawnEdges.From(edge), j = drawnEdges.To(edge);
        Node* p = nodes->Get(i);
        Node* q = nodes->Get(j);
        bool atSelected = p == selected || q == selected;
        Uint32 colour = palette->Get(atSelected ? 3 : 2);
        bool crossing = info && edge < crossings.EdgeCount() && crossings.EdgeCrosses(edge);
        if (!crossing) {
            canvas->DrawLine(screenX[i], screenY[i], screenX[j], screenY[j], colour);
        } else if (!atSelected) {
            // Two pixels wide as well as red: a crossing shows without
            // colour too.
            canvas->DrawWideLine(screenX[i], screenY[i], screenX[j], screenY[j], palette->Get(5), 0, 0);
        } else {
            // The selected point's own crossing edges: dashed red and
            // the selected point's edge colour.
            canvas->DrawWideLine(screenX[i], screenY[i], screenX[j], screenY[j], palette->Get(5),
                                 colour, 4);
        }
    }

    // All rims before all faces, so each point shows a ring over its edges.
    // Zoomed in, points and the cursor keep their size in pixels.
    float rim = view->ScaleLength(view->FixedSize(0.028f));
    for (int i = 0; i < count; i++)
        canvas->FillDisk(screenX[i], screenY[i], rim, palette->Get(3));
    float face = view->ScaleLength(view->FixedSize(0.02f));
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        int colour = 2;
        if (n == selected)
            colour = 0;
        else if (selected->links->IndexOf(n) != -1)
            colour = 1;
        canvas->FillDisk(screenX[i], screenY[i], face, palette->Get(colour));
    }

    // Two opposite quarter arcs turning with spin; 1.570795 and 3.14159 are
    // the game's constants, not exact fractions of pi.
    Uint32 cursor = palette->Get(4);
    float cx = view->ToScreenX(selected->x), cy = view->ToScreenY(selected->y);
    float radius = view->ScaleLength(view->FixedSize(0.04f));
    canvas->DrawArc(cx, cy, radius, spin, spin + 1.570795f, cursor, false);
    float a = 3.14159f + spin;
    canvas->DrawArc(cx, cy, radius, a, a + 1.570795f, cursor, false);
    canvas->SetSpace(SPACE_WORLD);

    if (info)
        DrawInfo();
    if (watching && owner->menu->shown == SCREEN_NONE)
        DrawWatching();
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
    TextLine count;
    count.Add("Crossings: ").Number((unsigned long)crossings.Count());
    countText.Draw(owner->screen, 2, 2, false, count.Text(), font, ink, face, rim);
    unsigned long seconds = score.played / 1000;
    TextLine moves;
    moves.Add("Moves: ").Number(score.moves);
    if (deal.parKnown)
        moves.Add(" / par ").Number(deal.par);
    // The clock may be hidden; the records count the time all the same.
    if (owner->progress->records.showClock)
        moves.Add("  ").Number(seconds / 60).Add(":").Number(seconds % 60, 2);
    movesText.Draw(owner->screen, 318, 2, true, moves.Text(), font, ink, face, rim);
}
