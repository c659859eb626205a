#pragma once

#include <SDL.h>

// Turns desktop input into the console's joystick events: keys and the
// gamepad's d-pad, hat and face buttons become button events with the
// console's numbers (ConsoleButton); the gamepad's stick axes pass through.
// Keys that drive the window rather than the game (F11, Alt+Enter) and the
// window losing the keyboard are reported to the caller.
class DesktopEvents {
public:
    DesktopEvents();

    // Forgets held keys and the hat; gamepad says whether joystick 0 is a
    // real device whose events need translating. Without one, joystick
    // events pass through as they are (they can only have been pushed by a
    // program speaking the console's numbers already).
    void Reset(bool gamepad);

    // Translates one event into at most two console events in out; returns
    // how many. Window-close requests set quit; F11 and Alt+Enter add one to
    // fullscreenToggles. When the window loses the keyboard or is minimised,
    // START goes down and focusPause is set: the caller queues
    // ReleaseFocusPause behind it, a frame later (EdgeQueue), so that the
    // game sees one fresh press of START.
    int Translate(const SDL_Event& in, SDL_Event out[2]);
    // The START release that ends a focus pause; clears focusPause.
    SDL_Event ReleaseFocusPause();

    bool quit;
    // The last Translate's events stand for a key, a gamepad button or the
    // hat (not events passed on as they came).
    bool fromDevice;
    int fullscreenToggles; // requests not yet acted on; the caller counts them down
    bool helpRequested;    // F1 was pressed: the caller shows the controls
    bool focusPause;       // START is down for a focus loss, its release is due

private:
    int keyButton[SDLK_LAST]; // console button each key holds down, or -1
    int hatButton; // console direction button the hat holds, or -1
    bool gamepad;
};
