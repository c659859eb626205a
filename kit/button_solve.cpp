/*
 * Lays the points on a circle in the deal's outline order, point i at angle i * 2 pi / n. One way
 * there sends button events and runs frames, reading the puzzle and menu back to decide the next
 * step. The other writes the coordinates directly, then asks for the check once all are placed.
 */
#include "kit/button_solve.h"

#include <math.h>

#include "app/game.h"
#include "kit/game_run.h"
#include "platform/console_buttons.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "rules/limits.h"

namespace kit {

namespace {

// Holds one direction for the frame time that moves the selected point by
// about distance (world units, 0.0007 a millisecond).
void Slide(GameRun& run, float distance, int plus, int minus)
{
    // Rounded to the nearest millisecond: 0.1 / 0.0007 = 142.86 gives 143. Below half a
    // millisecond's travel, 0.00035, no button is pressed.
    Uint32 ms = (Uint32)(fabsf(distance) / 0.0007f + 0.5f);
    if (ms == 0)
        return;
    int button = distance > 0 ? plus : minus;
    run.Press(button, ms);
    run.Release(button);
}

} // namespace

bool SolveWithButtons(GameRun& run)
{
    Puzzle* puzzle = run.game->puzzle;
    int n = puzzle->nodes->Count();
    float step = 6.28318f / (float)n;
    for (int i = 0; i < n && run.game->menu->shown == SCREEN_NONE; i++) {
        Node* node = puzzle->nodes->Get(puzzle->deal.outline[i]);
        // At most n taps, so a point that R does not reach ends in false, not an endless loop.
        for (int k = 0; k < n && puzzle->selected != node; k++)
            run.Tap(BUTTON_R);
        if (puzzle->selected != node)
            return false;
        float angle = step * (float)i;
        float dx = sinf(angle) * 0.3f - node->x, dy = cosf(angle) * 0.3f - node->y;
        if (fabsf(dx) < 0.0007f && fabsf(dy) < 0.0007f)
            continue;
        run.Press(BUTTON_A);
        Slide(run, dx, BUTTON_RIGHT, BUTTON_LEFT);
        Slide(run, dy, BUTTON_DOWN, BUTTON_UP);
        run.Release(BUTTON_A);
    }
    return run.game->menu->shown == SCREEN_SOLVED;
}

void PutSolved(Puzzle* puzzle)
{
    int n = puzzle->nodes->Count();
    float step = 6.28318f / (float)n;
    for (int i = 0; i < n; i++) {
        float angle = step * (float)i;
        puzzle->PutNode(puzzle->deal.outline[i], sinf(angle) * dealRadius, cosf(angle) * dealRadius);
    }
    puzzle->AimAndCheck();
}

} // namespace kit
