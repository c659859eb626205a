/*
 * Builds SDL events in memory and puts them on SDL's queue. Each builder starts from a zeroed
 * event with its type set, then fills in the union member that belongs to that type; the Push
 * helpers build one and queue it. Nothing here handles an event: it waits in the queue until
 * someone polls for it.
 */
#include "kit/events.h"

#include <string.h>

namespace kit {

static SDL_Event Empty(Uint8 type)
{
    SDL_Event e;
    // SDL_Event is a union, so the whole of it is cleared, whichever member the builder fills
    // next.
    memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

SDL_Event ButtonEvent(int button, bool down, Uint8 state, Uint8 which)
{
    // The type follows down alone and the state is stored as given, so a caller can make an event
    // whose two halves disagree.
    SDL_Event e = Empty(down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP);
    e.jbutton.which = which;
    // Only the low 8 bits are kept: button 256 would arrive as 0.
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = state;
    return e;
}

SDL_Event ButtonEvent(int button, bool down)
{
    return ButtonEvent(button, down, down ? SDL_PRESSED : SDL_RELEASED);
}

SDL_Event AxisEvent(int axis, Sint16 value, Uint8 which)
{
    SDL_Event e = Empty(SDL_JOYAXISMOTION);
    e.jaxis.which = which;
    e.jaxis.axis = (Uint8)axis;
    e.jaxis.value = value;
    return e;
}

SDL_Event HatEvent(Uint8 value, Uint8 hat, Uint8 which)
{
    SDL_Event e = Empty(SDL_JOYHATMOTION);
    e.jhat.which = which;
    e.jhat.hat = hat;
    e.jhat.value = value;
    return e;
}

SDL_Event BallEvent(Sint16 xrel, Sint16 yrel, Uint8 ball, Uint8 which)
{
    SDL_Event e = Empty(SDL_JOYBALLMOTION);
    e.jball.which = which;
    e.jball.ball = ball;
    e.jball.xrel = xrel;
    e.jball.yrel = yrel;
    return e;
}

SDL_Event KeyEvent(SDLKey key, bool down, int mod)
{
    SDL_Event e = Empty(down ? SDL_KEYDOWN : SDL_KEYUP);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = (SDLMod)mod;
    return e;
}

SDL_Event MouseMotionEvent(int x, int y, int xrel, int yrel, Uint8 state)
{
    SDL_Event e = Empty(SDL_MOUSEMOTION);
    e.motion.state = state;
    // The position is stored unsigned, so a negative one wraps: x = -1 becomes 65535. The relative
    // motion keeps its sign.
    e.motion.x = (Uint16)x;
    e.motion.y = (Uint16)y;
    e.motion.xrel = (Sint16)xrel;
    e.motion.yrel = (Sint16)yrel;
    return e;
}

SDL_Event MouseButtonEvent(Uint8 button, bool down, int x, int y)
{
    SDL_Event e = Empty(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    return e;
}

SDL_Event FocusEvent(bool gain, Uint8 state)
{
    SDL_Event e = Empty(SDL_ACTIVEEVENT);
    e.active.gain = gain ? 1 : 0;
    e.active.state = state;
    return e;
}

SDL_Event TypeEvent(Uint8 type)
{
    return Empty(type);
}

bool Push(SDL_Event event)
{
    // SDL copies the event into its queue, so pointing at this by-value parameter is enough.
    return SDL_PushEvent(&event) == 0;
}

void PushButton(int button, bool down, Uint8 state)
{
    // The result is dropped in these helpers; a caller that must know whether the queue took the
    // event uses Push itself.
    Push(ButtonEvent(button, down, state));
}

void PushButton(int button, bool down)
{
    Push(ButtonEvent(button, down));
}

void PushAxis(int axis, Sint16 value)
{
    Push(AxisEvent(axis, value));
}

void PushKey(SDLKey key, bool down)
{
    Push(KeyEvent(key, down));
}

void PushType(Uint8 type)
{
    Push(TypeEvent(type));
}

} // namespace kit
