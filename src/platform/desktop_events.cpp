/*
 * Turns SDL's key, hat, gamepad and focus events into console button events. Translate finds the
 * button through the mapping functions and remembers in keyButton and hatButton what is down, so
 * that the later release names the same button. Requests about the window are left in public
 * fields for the caller to act on. A focus loss sends only START's press; ReleaseFocusPause
 * supplies the release and allows the next pause.
 */
#include "platform/desktop_events.h"

#include "platform/console_buttons.h"

#include <string.h>

// Knows nothing of modifiers; ConsoleButtonForKeyPress filters those before asking here.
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

// Ctrl+Z gives B, while Ctrl+Shift+Z and Ctrl+Y give X. Other combinations with Ctrl, Alt or Meta
// press nothing; Shift alone changes nothing.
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
    // Ctrl can still be set here only together with Alt or Meta, since Ctrl without them has
    // returned above.
    if (ctrl || other)
        return -1;
    return ConsoleButtonForKey(key);
}

bool IsFullscreenToggle(SDLKey key, SDLMod mod)
{
    if (key == SDLK_F11)
        return (mod & (KMOD_ALT | KMOD_CTRL | KMOD_META)) == 0;
    // KMOD_ALT covers both Alt keys, so one of them is enough.
    bool altOnly = (mod & KMOD_ALT) && !(mod & (KMOD_CTRL | KMOD_META));
    return altOnly && (key == SDLK_RETURN || key == SDLK_KP_ENTER);
}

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
    default: return -1;           // guide, stick clicks and the rest
    }
}

// The centred position gives -1, which Translate stores as no direction held.
int ConsoleButtonForHat(Uint8 hat)
{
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

// The button must be a real one, because -1 would turn into 255 in the cast.
static SDL_Event ButtonEvent(int button, bool down)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    // The type shares its place with the union's own type field, so setting it here also sets
    // e.type.
    e.jbutton.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event DesktopEvents::ReleaseFocusPause()
{
    // Until this is cleared, Translate starts no further focus pause.
    focusPause = false;
    return ButtonEvent(BUTTON_START, false);
}

DesktopEvents::DesktopEvents()
{
    Reset(false);
}

// Held keys are forgotten without sending their releases, so a key let go after this produces no
// event.
void DesktopEvents::Reset(bool withGamepad)
{
    for (int key = 0; key < SDLK_LAST; key++)
        keyButton[key] = -1;
    fullscreenToggles = 0;
    focusPause = false;
    hatButton = -1;
    gamepad = withGamepad;
    quit = false;
}

// The caller must provide room for two events, as a focus loss or a change of hat direction can
// fill both. Only as many entries as the returned count are to be read.
int DesktopEvents::Translate(const SDL_Event& in, SDL_Event out[2])
{
    switch (in.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDLKey key = in.key.keysym.sym;
        // The key indexes keyButton, so values outside the array must stop here; SDLK_FIRST is the
        // code of unknown keys.
        if (key <= SDLK_FIRST || key >= SDLK_LAST)
            return 0;
        if (in.type == SDL_KEYUP) {
            // Releases the button the key pressed, whatever modifiers are
            // held now.
            int held = keyButton[key];
            keyButton[key] = -1;
            if (held < 0)
                return 0;
            out[0] = ButtonEvent(held, false);
            return 1;
        }
        // The window system repeats held keys; the console's buttons send
        // one down and one up.
        if (keyButton[key] >= 0)
            return 0;
        // Tested before the button lookup, which gives these combinations no button and would end
        // in a plain return.
        if (IsFullscreenToggle(key, in.key.keysym.mod)) {
            fullscreenToggles++;
            return 0;
        }
        int button = ConsoleButtonForKeyPress(key, in.key.keysym.mod);
        if (button < 0)
            return 0;
        // Stores the button actually pressed: Ctrl+Shift+Z presses X, and letting go of Z releases
        // X even when the modifiers were let go first.
        keyButton[key] = button;
        out[0] = ButtonEvent(button, true);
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
        // Losing the keyboard and then being minimised thus presses START once, not twice, before
        // its release.
        focusPause = true;
        out[1] = ButtonEvent(BUTTON_START, true);
        return 2;
    case SDL_QUIT:
        quit = true;
        return 0;
    case SDL_JOYHATMOTION: {
        // Only the first hat is followed, since hatButton remembers a single direction.
        if (!gamepad || in.jhat.hat != 0)
            return 0;
        int button = ConsoleButtonForHat(in.jhat.value);
        // With no change of button there is nothing to send.
        if (button == hatButton)
            return 0;
        int n = 0;
        // The old direction is released before the new one is pressed: going from up to up-right
        // sends UP's release, then UP_RIGHT's press. Centring sends only the release.
        if (hatButton >= 0)
            out[n++] = ButtonEvent(hatButton, false);
        if (button >= 0)
            out[n++] = ButtonEvent(button, true);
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
        // Builds a new event with the console's number, so the device's own button number does not
        // reach the game.
        out[0] = ButtonEvent(button, in.type == SDL_JOYBUTTONDOWN);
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
