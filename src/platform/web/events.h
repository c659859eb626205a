#pragma once

#include <SDL.h>

#include "platform/windowed/edge_queue.h"

// Turns the browser's input into the console's joystick events, as
// DesktopEvents does for a desktop: keys by the desktop's table, the
// standard gamepad layout, and the pointer as SDL mouse events in screen
// pixels. Events wait in a queue until the frame loop polls them, where a
// frame takes at most one press or release of each button (EdgeQueue).
class WebEvents {
public:
    WebEvents();

    // Forgets held keys, buttons and queued events.
    void Reset();

    // A key went down or up: code and key are the DOM event's fields
    // ("KeyX", "x"); mod holds the KMOD masks held with it. A key pressed
    // with Alt, Ctrl or Meta is no console button, but for the undo and redo
    // shortcuts, as on the desktop. Returns true when the key stands for a
    // console button, so the page leaves it alone.
    bool Key(const char* code, const char* key, bool down, int mod);

    // One sample of a gamepad in the standard layout: pressed[i] for button
    // i, axes from -1 to 1. Changes since the last sample become events.
    void Gamepad(const bool* pressed, int buttonCount, const double* axes, int axisCount);
    // The gamepad went away: whatever it held is released.
    void GamepadGone();

    // The page lost the focus: held keys and the pointer are released.
    void ReleaseAll();

    // The console buttons pressed together and then released together, as
    // the page's own buttons press them (Pause is START, Solve is L and R):
    // the presses reach the game in one frame, the releases in the next.
    void Tap(const int* buttons, int count);

    // A pointer press, move or release at (x, y) in screen pixels.
    enum PointerAction { POINTER_DOWN, POINTER_MOVE, POINTER_UP };
    void Pointer(PointerAction action, int x, int y);

    // Notches of a wheel with the pointer at (x, y), away from the player
    // (zooming in) positive: each a press and a release of SDL's button 4
    // or 5, as SDL 1.2 reports a mouse wheel.
    void Wheel(int notches, int x, int y);

    // Two fingers on the game, at screen pixels (x0, y0) and (x1, y1): a
    // pinch begins, goes on, and ends when a finger lifts. Each time the
    // fingers' distance has grown or shrunk by a factor of the square root
    // of 2, the game's zoom step, a wheel notch around their middle.
    void PinchStart(int x0, int y0, int x1, int y1);
    void PinchMove(int x0, int y0, int x1, int y1);
    void PinchEnd();

    // Like SDL_PollEvent: returns 1 and the next event, or 0 at the end of
    // this frame's events. A button's second press or release waits for
    // the next frame, and so does everything after it, so that every tap is
    // seen, in order, however short.
    int Poll(SDL_Event* event);

private:
    void PushButton(int button, bool down);
    // The key a DOM event stands for among SDL's, or SDLK_UNKNOWN.
    static SDLKey KeyFor(const char* code, const char* key);

    EdgeQueue queue;
    // SDL keys down, and the console button each holds: a few, so a short
    // list rather than a map, whose code the page would download. Every key
    // that holds a button is in the desktop's table, or is Ctrl+Y.
    struct HeldKey {
        int key;
        int button;
    };
    HeldKey heldKeys[32];
    int heldCount;
    bool padButtons[17];
    Sint16 padAxes[2];
    bool pointerDown;
    int pointerX, pointerY; // where the pointer was last reported
    // The fingers' distance at the pinch's last notch (or its start), in
    // screen pixels; 0 while there is none to compare with.
    double pinchDistance;
    bool pinching;
};

// The console button for button i of the browser's standard gamepad
// layout, or -1.
int ConsoleButtonForStandardGamepad(int index);
