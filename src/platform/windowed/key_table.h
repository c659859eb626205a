#pragma once

#include <SDL.h>

// The keyboard as the console's buttons (ConsoleButton), for the desktop and
// the browser: the key table, its modifier rule, and the joystick event each
// button makes.

// A key of the keyboard table and the console button it stands for.
struct KeyButton {
    SDLKey key;
    int button; // ConsoleButton
};
// Every key that stands for a console button, each once; the lists of
// controls (control_table.cpp) name the same keys.
extern const KeyButton keyTable[];
extern const int keyTableSize;

// The console button a desktop key stands for, or -1.
int ConsoleButtonForKey(SDLKey key);
// The console button for a key pressed while the modifiers mod are held, or
// -1. With Alt, Ctrl or Super held a key is no console button, so that the
// desktop's own shortcuts never act in the game; the one exception is undo
// and redo: Ctrl+Z is B, Ctrl+Y and Ctrl+Shift+Z are X.
int ConsoleButtonForKeyPress(SDLKey key, SDLMod mod);
// Joystick 0's event for a console button going down or up.
SDL_Event ConsoleButtonEvent(int button, bool down);
