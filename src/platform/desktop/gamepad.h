#pragma once

#include <SDL.h>

// The desktop's own controls: a gamepad through SDL's game controllers, and
// the keys that drive the window rather than the game.

// The console button a gamepad button stands for, or -1; the gamepad's
// buttons are numbered as SDL's game controllers number them.
int ConsoleButtonForGamepad(int button);
// The console direction button for a hat position, or -1 when centred.
int ConsoleButtonForHat(Uint8 hat);
// True for the keys that switch between window and fullscreen: F11, and
// Alt with Return or keypad Enter.
bool IsFullscreenToggle(SDLKey key, SDLMod mod);
