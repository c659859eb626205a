#pragma once

#include <SDL.h>

// Turns desktop input into the console's joystick events: keys and the
// gamepad's d-pad, hat and face buttons become button events with the
// console's numbers (ConsoleButton); the gamepad's stick axes pass through.
class DesktopEvents {
public:
    DesktopEvents();

    // Forgets held keys and the hat; gamepad says whether joystick 0 is a
    // real device whose events need translating. Without one, joystick
    // events pass through as they are (they can only have been pushed by a
    // program speaking the console's numbers already).
    void Reset(bool gamepad);

    // Translates one event into at most two console events in out; returns
    // how many. Window-close requests set quit.
    int Translate(const SDL_Event& in, SDL_Event out[2]);

    bool quit;

private:
    bool keyDown[SDLK_LAST];
    int hatButton; // console direction button the hat holds, or -1
    bool gamepad;
};

// The console button a desktop key stands for, or -1.
int ConsoleButtonForKey(SDLKey key);
// The console button a gamepad button stands for, or -1; the gamepad's
// buttons are numbered as SDL's game controllers number them.
int ConsoleButtonForGamepad(int button);
// The console direction button for a hat position, or -1 when centred.
int ConsoleButtonForHat(Uint8 hat);
