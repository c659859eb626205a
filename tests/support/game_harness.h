#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/input.h"
#include "kit/game_run.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"
#include "support/console_events.h"

// A real Game under the dummy video driver, started as main starts it (the
// kit's GameRun), with the objects created and the main menu shown, the game's generator
// seeded with seed and a frozen clock. Frames are run one at a time with a
// chosen frame time.
class GameHarness {
public:
    explicit GameHarness(unsigned seed = 1);

    // One frame whose puzzle update sees frameTime = ms.
    void Step(Uint32 ms = 16) { run.Step(ms); }
    // Presses (or releases) a button and runs one frame.
    void Press(int button, Uint32 ms = 16) { run.Press(button, ms); }
    void Release(int button, Uint32 ms = 16) { run.Release(button, ms); }
    // Press and release in two frames.
    void Tap(int button, Uint32 ms = 16) { run.Tap(button, ms); }

    // The pointer in the 320x240 screen's pixels, then one frame each.
    void PointerMove(int x, int y, Uint32 ms = 16) { run.PointerMove(x, y, ms); }
    void PointerDown(int x, int y, Uint32 ms = 16) { run.PointerDown(x, y, ms); }
    void PointerUp(int x, int y, Uint32 ms = 16) { run.PointerUp(x, y, ms); }

    // From the main menu: down as many times as asked, then A (0 for 6
    // points, 1 for 12, 2 for 24).
    void DealFromMenu(int downs)
    {
        for (int i = 0; i < downs; i++)
            Tap(BUTTON_DOWN);
        Tap(BUTTON_A);
    }
    // One move of the selected point: A held while the direction is held
    // for a frame of 120 ms.
    void MovePoint(int direction = BUTTON_RIGHT)
    {
        Press(BUTTON_A);
        Press(direction, 120);
        Release(direction);
        Release(BUTTON_A);
    }

    // The clock the game reads; the harness never advances it by itself.
    static Uint32& now;

    kit::GameRun run;
    Game* game;
};
