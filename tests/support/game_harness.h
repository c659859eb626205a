#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/input.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"
#include "support/console_events.h"

// A real Game under the dummy video driver, as main starts it, with the
// objects created and the main menu shown, rand() seeded with seed and a
// frozen clock. Frames are run one at a time with a chosen frame time.
class GameHarness {
public:
    explicit GameHarness(unsigned seed = 1);
    ~GameHarness();

    // One frame whose puzzle update sees frameTime = ms.
    void Step(Uint32 ms = 16);
    // Presses (or releases) a button and runs one frame.
    void Press(int button, Uint32 ms = 16);
    void Release(int button, Uint32 ms = 16);
    // Press and release in two frames.
    void Tap(int button, Uint32 ms = 16);
    // The pointer moves, goes down or goes up at a screen pixel, then one
    // frame runs.
    void PointerMove(int x, int y, Uint32 ms = 16);
    void PointerDown(int x, int y, Uint32 ms = 16);
    void PointerUp(int x, int y, Uint32 ms = 16);

    // The clock the game reads; the harness never advances it by itself.
    static Uint32 now;

    Game* game;
};
