#pragma once

#include <SDL.h>

#include "platform/console_buttons.h"

// Pushes a joystick 0 event onto SDL's queue, as the console sends them. The
// button state defaults to the one that matches the event type.
void PushButton(int button, bool down, Uint8 state);
void PushButton(int button, bool down);
void PushAxis(int axis, Sint16 value);
// Pointer events in screen pixels of the 320x240 picture.
void PushPointerMotion(int x, int y);
void PushPointerButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT);
// The window gaining or losing the keyboard's focus.
void PushFocus(bool gain);
