#include "platform/windowed/key_table.h"

#include "platform/console_buttons.h"

#include <string.h>

int ConsoleButtonForKey(SDLKey key)
{
    switch (key) {
    case SDLK_UP: case SDLK_KP8: return BUTTON_UP;
    case SDLK_LEFT: case SDLK_KP4: return BUTTON_LEFT;
    case SDLK_DOWN: case SDLK_KP2: return BUTTON_DOWN;
    case SDLK_RIGHT: case SDLK_KP6: return BUTTON_RIGHT;
    case SDLK_KP7: return BUTTON_UP_LEFT;
    case SDLK_KP1: return BUTTON_DOWN_LEFT;
    case SDLK_KP3: return BUTTON_DOWN_RIGHT;
    case SDLK_KP9: return BUTTON_UP_RIGHT;
    case SDLK_SPACE: case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_x: return BUTTON_A;
    case SDLK_z: case SDLK_BACKSPACE: return BUTTON_B;
    case SDLK_s: return BUTTON_X;
    case SDLK_a: return BUTTON_Y;
    case SDLK_q: return BUTTON_L;
    case SDLK_w: return BUTTON_R;
    case SDLK_ESCAPE: case SDLK_p: return BUTTON_START;
    case SDLK_TAB: case SDLK_RSHIFT: return BUTTON_SELECT;
    default: return -1;
    }
}

int ConsoleButtonForKeyPress(SDLKey key, SDLMod mod)
{
    bool ctrl = (mod & KMOD_CTRL) != 0;
    bool other = (mod & (KMOD_ALT | KMOD_META)) != 0; // Super arrives as Meta
    if (ctrl && !other) {
        if (key == SDLK_z)
            return (mod & KMOD_SHIFT) ? BUTTON_X : BUTTON_B;
        if (key == SDLK_y)
            return BUTTON_X;
        return -1;
    }
    if (ctrl || other)
        return -1;
    return ConsoleButtonForKey(key);
}

SDL_Event ConsoleButtonEvent(int button, bool down)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.jbutton.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
