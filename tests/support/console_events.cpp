/*
 * Builds SDL events by hand and queues them, so that input reaches the game through the same queue
 * as a real device's. Nothing is acted on here: an event waits until the queue is next polled.
 */
#include "support/console_events.h"

#include <string.h>

void PushButton(int button, bool down, Uint8 state)
{
    // SDL_PushEvent copies the event, so a local is enough; zeroing it first leaves no unset field
    // with a stray value.
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.jbutton.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = state;
    SDL_PushEvent(&e);
}

void PushButton(int button, bool down)
{
    PushButton(button, down, down ? SDL_PRESSED : SDL_RELEASED);
}

void PushAxis(int axis, Sint16 value)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.which = 0;
    e.jaxis.axis = (Uint8)axis;
    e.jaxis.value = value;
    SDL_PushEvent(&e);
}

void PushPointerMotion(int x, int y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.motion.type = SDL_MOUSEMOTION;
    // A negative coordinate wraps in the cast: -1 becomes 65535.
    e.motion.x = (Uint16)x;
    e.motion.y = (Uint16)y;
    SDL_PushEvent(&e);
}

void PushPointerButton(int x, int y, bool down, Uint8 button)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    SDL_PushEvent(&e);
}

void PushFocus(bool gain)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = gain ? 1 : 0;
    // Both focus flags go with a gain and a loss alike; only the gain field tells the two apart.
    e.active.state = SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    SDL_PushEvent(&e);
}
