#include "support/console_events.h"

#include <string.h>

void PushButton(int button, bool down, Uint8 state)
{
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
