#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/input.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "render/view.h"

// The console's button numbers, as SDL reports them for joystick 0.
enum ConsoleButton {
    BUTTON_UP = 0,
    BUTTON_UP_LEFT = 1,
    BUTTON_LEFT = 2,
    BUTTON_DOWN_LEFT = 3,
    BUTTON_DOWN = 4,
    BUTTON_DOWN_RIGHT = 5,
    BUTTON_RIGHT = 6,
    BUTTON_UP_RIGHT = 7,
    BUTTON_START = 8,
    BUTTON_SELECT = 9,
    BUTTON_L = 10,
    BUTTON_R = 11,
    BUTTON_A = 12,
    BUTTON_B = 13,
    BUTTON_X = 14,
    BUTTON_Y = 15,
};

// Pushes a joystick 0 button event onto SDL's queue; state defaults to the
// one that matches the event type.
void PushButton(int button, bool down);
void PushButton(int button, bool down, Uint8 state);
void PushAxis(int axis, Sint16 value);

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

    // The clock the game reads; the harness never advances it by itself.
    static Uint32 now;

    Game* game;
};
