/*
 * Turns SDL keys into console buttons, and buttons into joystick events. The plain lookup ignores
 * modifiers; the lookup for presses settles Ctrl, Alt and Meta first and reaches the table only
 * without them.
 */
#include "platform/windowed/key_table.h"

#include "platform/console_buttons.h"

#include <string.h>

// Several keys may share a button, but a key listed twice would only ever give its first entry.
const KeyButton keyTable[] = {
    {SDLK_UP, BUTTON_UP},          {SDLK_KP8, BUTTON_UP},
    {SDLK_LEFT, BUTTON_LEFT},      {SDLK_KP4, BUTTON_LEFT},
    {SDLK_DOWN, BUTTON_DOWN},      {SDLK_KP2, BUTTON_DOWN},
    {SDLK_RIGHT, BUTTON_RIGHT},    {SDLK_KP6, BUTTON_RIGHT},
    {SDLK_KP7, BUTTON_UP_LEFT},    {SDLK_KP1, BUTTON_DOWN_LEFT},
    {SDLK_KP3, BUTTON_DOWN_RIGHT}, {SDLK_KP9, BUTTON_UP_RIGHT},
    {SDLK_SPACE, BUTTON_A},        {SDLK_RETURN, BUTTON_A},
    {SDLK_KP_ENTER, BUTTON_A},     {SDLK_x, BUTTON_A},
    {SDLK_z, BUTTON_B},            {SDLK_BACKSPACE, BUTTON_B},
    {SDLK_s, BUTTON_X},            {SDLK_a, BUTTON_Y},
    {SDLK_q, BUTTON_L},            {SDLK_w, BUTTON_R},
    {SDLK_ESCAPE, BUTTON_START},   {SDLK_p, BUTTON_START},
    {SDLK_TAB, BUTTON_SELECT},     {SDLK_RSHIFT, BUTTON_SELECT},
};
const int keyTableSize = (int)(sizeof keyTable / sizeof keyTable[0]);

int ConsoleButtonForKey(SDLKey key)
{
    for (int i = 0; i < keyTableSize; i++) {
        if (keyTable[i].key == key)
            return keyTable[i].button;
    }
    return -1;
}

int ConsoleButtonForKeyPress(SDLKey key, SDLMod mod)
{
    bool ctrl = (mod & KMOD_CTRL) != 0;
    bool other = (mod & (KMOD_ALT | KMOD_META)) != 0; // Super arrives as Meta
    // Ctrl+Z gives B, Ctrl+Shift+Z and Ctrl+Y give X. Other Ctrl chords give -1, so Ctrl+S does
    // not press X as S alone does; Ctrl+Alt+Z fails this test and gives -1 below.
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
    // Needs a button from 0 to 255: the cast would make the lookups' -1 into 255.
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
