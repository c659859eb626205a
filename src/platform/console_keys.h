#pragma once

#include <SDL.h>

// The desktop's and the browser's controls as the console's buttons
// (ConsoleButton): the keyboard table, its modifier rule, and the gamepad.

// The console button a desktop key stands for, or -1.
int ConsoleButtonForKey(SDLKey key);
// The console button for a key pressed while the modifiers mod are held, or
// -1. With Alt, Ctrl or Super held a key is no console button, so that the
// desktop's own shortcuts never act in the game; the one exception is undo
// and redo: Ctrl+Z is B, Ctrl+Y and Ctrl+Shift+Z are X.
int ConsoleButtonForKeyPress(SDLKey key, SDLMod mod);
// True for the keys that switch between window and fullscreen: F11, and
// Alt with Return or keypad Enter.
bool IsFullscreenToggle(SDLKey key, SDLMod mod);
// The console button a gamepad button stands for, or -1; the gamepad's
// buttons are numbered as SDL's game controllers number them.
int ConsoleButtonForGamepad(int button);
// The console direction button for a hat position, or -1 when centred.
int ConsoleButtonForHat(Uint8 hat);
// Joystick 0's event for a console button going down or up.
SDL_Event ConsoleButtonEvent(int button, bool down);
