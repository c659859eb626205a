#pragma once

#include <SDL.h>

#include "app/pointer.h"

class Game;

// Logical keys, indices into Input's level arrays. Entry 0 is never set.
enum Key {
    KEY_A = 1,
    KEY_B = 2,
    KEY_Y = 3,
    KEY_X = 4,
    KEY_R = 5,
    KEY_L = 6,
    KEY_SELECT = 7,
    KEY_START = 8,
    KEY_UP = 9,
    KEY_DOWN = 10,
    KEY_LEFT = 11,
    KEY_RIGHT = 12
};

const int KEY_COUNT = 13;

// The console's controls as twelve key levels, this frame's and last frame's.
class Input {
public:
    // Opens the controls (joystick 0); exits with status 1 if there are none.
    explicit Input(Game* owner);
    // Closes the joystick if SDL still has it open.
    ~Input();

    // previous = current, then applies every pending event in order.
    void Poll();
    // key is 0..12.
    bool IsHeld(int key);
    bool WasPressed(int key);
    bool WasReleased(int key);
    // Zeroes both arrays: held keys read as up until their next down event.
    // The pointer's events of this poll are forgotten too.
    void Clear();

    Uint8 current[KEY_COUNT];  // 1 while down
    Uint8 previous[KEY_COUNT]; // current as it was at the start of Poll
    SDL_Joystick* joystick;    // owned; null where the keyboard stands in
    Game* owner; // borrowed: the game that created this object
    Pointer pointer; // fed by the same events as the keys
    // A is tapped, not held: a press picks the point up, the next puts it
    // down, and every effect of letting go of A comes with that press.
    bool tapToMove;

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Input(const Input&);
    Input& operator=(const Input&);

    void Apply(const SDL_Event& event);
    void SetButton(int button, Uint8 level);
};
