#pragma once

// Every SDL event the tests, the robustness drivers and the benchmarks make:
// built whole here, with the fields an event of that type carries and
// everything else zero.

#include <SDL.h>

#include "platform/console_buttons.h"

namespace kit {

// A joystick button; the state defaults to the one that matches the type.
SDL_Event ButtonEvent(int button, bool down, Uint8 state, Uint8 which = 0);
SDL_Event ButtonEvent(int button, bool down);
SDL_Event AxisEvent(int axis, Sint16 value, Uint8 which = 0);
SDL_Event HatEvent(Uint8 value, Uint8 hat = 0, Uint8 which = 0);
SDL_Event BallEvent(Sint16 xrel, Sint16 yrel, Uint8 ball = 0, Uint8 which = 0);
// mod holds the KMOD masks held with the key.
SDL_Event KeyEvent(SDLKey key, bool down, int mod = KMOD_NONE);
// The pointer, in screen pixels; state holds SDL_BUTTON masks.
SDL_Event MouseMotionEvent(int x, int y, int xrel = 0, int yrel = 0, Uint8 state = 0);
SDL_Event MouseButtonEvent(Uint8 button, bool down, int x, int y);
// The window gaining or losing focus; state holds SDL_APP* masks.
SDL_Event FocusEvent(bool gain, Uint8 state = SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS);
// Any type with an empty body: SDL_QUIT, for one.
SDL_Event TypeEvent(Uint8 type);

// SDL_PushEvent; true when the queue took the event.
bool Push(SDL_Event event);

// Joystick 0 as the console sends it.
void PushButton(int button, bool down, Uint8 state);
void PushButton(int button, bool down);
void PushAxis(int axis, Sint16 value);
void PushKey(SDLKey key, bool down);
void PushType(Uint8 type);

} // namespace kit
