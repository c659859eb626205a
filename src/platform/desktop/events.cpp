#include "platform/desktop/events.h"

#include "platform/console_buttons.h"
#include "platform/desktop/gamepad.h"
#include "platform/windowed/key_table.h"

#include <string.h>

SDL_Event DesktopEvents::ReleaseFocusPause()
{
    focusPause = false;
    return ConsoleButtonEvent(BUTTON_START, false);
}

DesktopEvents::DesktopEvents()
{
    Reset(false);
}

void DesktopEvents::Reset(bool withGamepad)
{
    for (int key = 0; key < SDLK_LAST; key++)
        keyButton[key] = -1;
    fullscreenToggles = 0;
    helpRequested = false;
    focusPause = false;
    hatButton = -1;
    gamepad = withGamepad;
    quit = false;
    fromDevice = false;
}

int DesktopEvents::Translate(const SDL_Event& in, SDL_Event out[2])
{
    fromDevice = in.type == SDL_KEYDOWN || in.type == SDL_KEYUP || in.type == SDL_JOYHATMOTION ||
                 ((in.type == SDL_JOYBUTTONDOWN || in.type == SDL_JOYBUTTONUP) && gamepad);
    switch (in.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDLKey key = in.key.keysym.sym;
        if (key <= SDLK_FIRST || key >= SDLK_LAST)
            return 0;
        if (in.type == SDL_KEYUP) {
            // Releases the button the key pressed, whatever modifiers are
            // held now.
            int held = keyButton[key];
            keyButton[key] = -1;
            if (held < 0)
                return 0;
            out[0] = ConsoleButtonEvent(held, false);
            return 1;
        }
        // The window system repeats held keys; the console's buttons send
        // one down and one up.
        if (keyButton[key] >= 0)
            return 0;
        if (IsFullscreenToggle(key, in.key.keysym.mod)) {
            fullscreenToggles++;
            return 0;
        }
        if (key == SDLK_F1 && !(in.key.keysym.mod & (KMOD_ALT | KMOD_CTRL | KMOD_META))) {
            helpRequested = true;
            return 0;
        }
        int button = ConsoleButtonForKeyPress(key, in.key.keysym.mod);
        if (button < 0)
            return 0;
        keyButton[key] = button;
        out[0] = ConsoleButtonEvent(button, true);
        return 1;
    }
    case SDL_ACTIVEEVENT:
        // Passed on: the pointer lets go of a point when the window loses
        // the keyboard.
        out[0] = in;
        // Only the keyboard leaving the window or the window being
        // minimised pauses: the pointer merely leaving it goes on playing.
        if (in.active.gain || !(in.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) || focusPause)
            return 1;
        focusPause = true;
        out[1] = ConsoleButtonEvent(BUTTON_START, true);
        return 2;
    case SDL_QUIT:
        quit = true;
        return 0;
    case SDL_JOYHATMOTION: {
        if (!gamepad || in.jhat.hat != 0)
            return 0;
        int button = ConsoleButtonForHat(in.jhat.value);
        if (button == hatButton)
            return 0;
        int n = 0;
        if (hatButton >= 0)
            out[n++] = ConsoleButtonEvent(hatButton, false);
        if (button >= 0)
            out[n++] = ConsoleButtonEvent(button, true);
        hatButton = button;
        return n;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
        if (!gamepad) {
            out[0] = in;
            return 1;
        }
        int button = ConsoleButtonForGamepad(in.jbutton.button);
        if (button < 0)
            return 0;
        out[0] = ConsoleButtonEvent(button, in.type == SDL_JOYBUTTONDOWN);
        return 1;
    }
    case SDL_JOYBALLMOTION:
        return 0;
    default:
        // Axis motion and everything else pass as they are.
        out[0] = in;
        return 1;
    }
}
