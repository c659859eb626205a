// Puzzle::Draw maps each point through the view once and draws in screen
// space; its pixels must be those of drawing each shape in world space, as
// the canvas maps them itself: on deals of every size, with points off the
// screen and far away, the crossing display on and off.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <random>

#include "app/palette.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"
#include "support/differential.h"
#include "support/game_harness.h"

namespace {

// The puzzle's drawing as first written: every shape in world space, each
// edge's far end found with TList::IndexOf.
void DrawInWorldSpace(Puzzle* puzzle, Game* game)
{
    Canvas* canvas = game->canvas;
    Palette* palette = game->palette;
    TTypedList<Node>* nodes = puzzle->nodes;
    Node* selected = puzzle->selected;
    canvas->SetSpace(SPACE_WORLD);
    if (puzzle->showInfo)
        puzzle->crossings.Update(nodes);
    int edge = 0;
    int count = nodes->Count();
    for (int i = 0; i < count; i++) {
        Node* p = nodes->Get(i);
        for (int a = 0; a < p->links->Count(); a++) {
            Node* q = p->links->Get(a);
            if (nodes->IndexOf(q) <= i)
                continue;
            bool atSelected = p == selected || q == selected;
            Uint32 colour = palette->Get(atSelected ? 3 : 2);
            bool crossing = puzzle->showInfo && edge < puzzle->crossings.EdgeCount() &&
                            puzzle->crossings.EdgeCrosses(edge);
            edge++;
            if (!crossing)
                canvas->DrawLine(p->x, p->y, q->x, q->y, colour);
            else if (!atSelected)
                canvas->DrawWideLine(p->x, p->y, q->x, q->y, palette->Get(5), 0, 0);
            else
                canvas->DrawWideLine(p->x, p->y, q->x, q->y, palette->Get(5), colour, 4);
        }
    }
    for (int i = 0; i < count; i++)
        canvas->FillDisk(nodes->Get(i)->x, nodes->Get(i)->y, 0.028f, palette->Get(3));
    for (int i = 0; i < count; i++) {
        Node* n = nodes->Get(i);
        int face = n == selected ? 0 : selected->links->IndexOf(n) != -1 ? 1 : 2;
        canvas->FillDisk(n->x, n->y, 0.02f, palette->Get(face));
    }
    Uint32 cursor = palette->Get(4);
    canvas->DrawArc(selected->x, selected->y, 0.04f, puzzle->spin, puzzle->spin + 1.570795f, cursor, false);
    float a = 3.14159f + puzzle->spin;
    canvas->DrawArc(selected->x, selected->y, 0.04f, a, a + 1.570795f, cursor, false);
    if (puzzle->showInfo)
        puzzle->DrawInfo();
}

TEST(Drawing, ThePuzzleDrawsWhatEachShapeInWorldSpaceDraws)
{
    GameHarness h(1);
    Game* game = h.game;
    Puzzle* puzzle = game->puzzle;
    SDL_Surface* screen = game->screen;
    size_t bytes = (size_t)screen->pitch * screen->h;
    std::vector<Uint8> want(bytes);
    std::mt19937 random(77);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    const unsigned sizes[] = {4, 6, 12, 24, 57, 128};
    long frames = DifferentialRuns(600);
    for (long frame = 0; frame < frames; frame++) {
        if (frame % 20 == 0) {
            game->random.Seed((unsigned)frame + 1);
            game->SetMode(MODE_MENU);
            puzzle->pointCount = sizes[below(6)];
            game->SetMode(MODE_PLAY);
        }
        int n = puzzle->nodes->Count();
        // Points moved anywhere: near the view's edges, off it, far away.
        for (int k = below(4) * below(n); k > 0; k--) {
            Node* node = puzzle->nodes->Get(below(n));
            float reach = below(4) == 0 ? 1e6f : 1.2f;
            node->x = uniform(-reach, reach);
            node->y = uniform(-reach, reach);
        }
        puzzle->selected = puzzle->nodes->Get(below(n));
        puzzle->spin = uniform(0, 6.28318f);
        puzzle->showInfo = below(2);
        game->view->CentreOn(uniform(-0.7f, 0.7f), uniform(-0.7f, 0.7f));

        SDL_FillRect(screen, NULL, game->palette->Get(0));
        DrawInWorldSpace(puzzle, game);
        memcpy(want.data(), screen->pixels, bytes);
        SDL_FillRect(screen, NULL, game->palette->Get(0));
        puzzle->Draw();
        EXPECT_EQ(game->canvas->space, SPACE_WORLD);
        ASSERT_EQ(memcmp(screen->pixels, want.data(), bytes), 0)
            << "frame " << frame << ", " << n << " points, info " << puzzle->showInfo;
    }
}

} // namespace
