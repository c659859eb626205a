/*
 * Maps gamepad buttons, hat positions and window keys by fixed rules without any state, so each
 * result depends on the arguments alone.
 */
#include "platform/desktop/gamepad.h"

#include "platform/console_buttons.h"

int ConsoleButtonForGamepad(int button)
{
    switch (button) {
    case 0: return BUTTON_A;      // south face button
    case 1: return BUTTON_B;      // east
    case 2: return BUTTON_X;      // west
    case 3: return BUTTON_Y;      // north
    case 4: return BUTTON_SELECT; // back
    case 6: return BUTTON_START;
    case 9: return BUTTON_L;      // left shoulder
    case 10: return BUTTON_R;     // right shoulder
    case 11: return BUTTON_UP;    // d-pad: a diagonal holds two of these
    case 12: return BUTTON_DOWN;
    case 13: return BUTTON_LEFT;
    case 14: return BUTTON_RIGHT;
    // Numbers 5, 7 and 8 also end here, so a caller must check for -1 before using the result.
    default: return -1;           // guide, stick clicks and the rest
    }
}

int ConsoleButtonForHat(Uint8 hat)
{
    // A hat reports a diagonal as one combined value, which becomes one diagonal button.
    switch (hat) {
    case SDL_HAT_UP: return BUTTON_UP;
    case SDL_HAT_LEFTUP: return BUTTON_UP_LEFT;
    case SDL_HAT_LEFT: return BUTTON_LEFT;
    case SDL_HAT_LEFTDOWN: return BUTTON_DOWN_LEFT;
    case SDL_HAT_DOWN: return BUTTON_DOWN;
    case SDL_HAT_RIGHTDOWN: return BUTTON_DOWN_RIGHT;
    case SDL_HAT_RIGHT: return BUTTON_RIGHT;
    case SDL_HAT_RIGHTUP: return BUTTON_UP_RIGHT;
    default: return -1;
    }
}

bool IsFullscreenToggle(SDLKey key, SDLMod mod)
{
    if (key == SDLK_F11)
        return (mod & (KMOD_ALT | KMOD_CTRL | KMOD_META)) == 0;
    // Either Alt key will do and Shift is ignored, but adding Ctrl or Meta makes it no toggle.
    bool altOnly = (mod & KMOD_ALT) && !(mod & (KMOD_CTRL | KMOD_META));
    return altOnly && (key == SDLK_RETURN || key == SDLK_KP_ENTER);
}
