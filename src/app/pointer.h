#pragma once

#include <SDL.h>

// The mouse, the console's touchscreen or a finger in a browser: where it is
// and what its primary button did during the latest poll. Positions are
// screen pixels of the 320x240 picture; outside the picture they may be
// negative or beyond its size.
class Pointer {
public:
    Pointer();

    // Forgets the previous poll's events (the wheel's turns too); the
    // position and level stay. Also
    // what Input::Clear does to the pointer: a button still held reads as
    // held, with no fresh press.
    void BeginPoll();
    // Takes one SDL event; anything but motion, the primary button, the
    // wheel and a lost input focus is left alone.
    void Apply(const SDL_Event& event);

    int x, y;           // latest position
    bool down;          // the primary button is held
    bool pressed;       // it went down during the latest poll, at pressX, pressY
    int pressX, pressY;
    bool released;      // it went up during the latest poll
    bool moved;         // the pointer moved during the latest poll
    // Notches the wheel turned during the latest poll, away from the player
    // positive, and where the pointer was for the last of them.
    int wheel;
    int wheelX, wheelY;
    // The pointer has moved or pressed since the last key or button: it is
    // what the player is using.
    bool used;
};
