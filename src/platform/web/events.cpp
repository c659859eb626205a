/*
 * Turns keys, gamepad samples, pointer moves and pinches into SDL events that wait in one queue
 * until Poll takes them. Each input method compares what it is told with the state it remembers
 * and queues the difference, so repeated reports add no second press. Keys, gamepad and Tap go
 * through PushButton, while a pinch becomes notches for Wheel, which queues mouse buttons.
 * Whatever is remembered as down needs a later release: Key, Pointer or ReleaseAll for keys and
 * the pointer, Gamepad or GamepadGone for the pad.
 */
#include "platform/web/events.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "platform/console_buttons.h"
#include "platform/windowed/key_table.h"

namespace {

struct CodeKey {
    const char* code;
    SDLKey key;
};

// Physical keys, so that the keypad means directions whatever Num Lock says.
const CodeKey codeKeys[] = {
    {"ArrowUp", SDLK_UP}, {"ArrowDown", SDLK_DOWN},
    {"ArrowLeft", SDLK_LEFT}, {"ArrowRight", SDLK_RIGHT},
    {"Numpad8", SDLK_KP8}, {"Numpad4", SDLK_KP4}, {"Numpad2", SDLK_KP2}, {"Numpad6", SDLK_KP6},
    {"Numpad7", SDLK_KP7}, {"Numpad1", SDLK_KP1}, {"Numpad3", SDLK_KP3}, {"Numpad9", SDLK_KP9},
    {"Space", SDLK_SPACE}, {"Enter", SDLK_RETURN}, {"NumpadEnter", SDLK_KP_ENTER},
    {"Backspace", SDLK_BACKSPACE}, {"Escape", SDLK_ESCAPE}, {"Tab", SDLK_TAB},
    {"ShiftRight", SDLK_RSHIFT},
};

} // namespace

int ConsoleButtonForStandardGamepad(int index)
{
    switch (index) {
    case 0: return BUTTON_A;      // bottom face button
    case 1: return BUTTON_B;      // right
    case 2: return BUTTON_X;      // left
    case 3: return BUTTON_Y;      // top
    case 4: return BUTTON_L;      // front left shoulder
    case 5: return BUTTON_R;      // front right shoulder
    case 8: return BUTTON_SELECT; // back / select
    case 9: return BUTTON_START;
    case 12: return BUTTON_UP;    // d-pad: a diagonal holds two of these
    case 13: return BUTTON_DOWN;
    case 14: return BUTTON_LEFT;
    case 15: return BUTTON_RIGHT;
    default: return -1;           // triggers, stick clicks, the home button
    }
}

WebEvents::WebEvents()
{
    Reset();
}

// Drops the state without queuing any releases, unlike ReleaseAll. The entries of heldKeys can
// stay as they are, since heldCount bounds every read of them.
void WebEvents::Reset()
{
    queue.Reset();
    heldCount = 0;
    memset(padButtons, 0, sizeof padButtons);
    padAxes[0] = padAxes[1] = 0;
    pointerDown = false;
    pointerX = pointerY = 0;
    pinchDistance = 0;
    pinching = false;
}

// The code table goes first, so Numpad8 is SDLK_KP8 even when key is "8". Otherwise a single
// letter counts in either case: "Q" becomes 'q', then SDLK_a + 16.
SDLKey WebEvents::KeyFor(const char* code, const char* key)
{
    for (const CodeKey& k : codeKeys) {
        if (strcmp(code, k.code) == 0)
            return k.key;
    }
    // Letters by what the layout prints on them, as SDL 1.2 reports them.
    if (strlen(key) == 1) {
        char c = key[0];
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z')
            return (SDLKey)(SDLK_a + (c - 'a'));
    }
    return SDLK_UNKNOWN;
}

bool WebEvents::Key(const char* code, const char* key, bool down, int mod)
{
    SDLKey sym = KeyFor(code, key);
    if (sym == SDLK_UNKNOWN)
        return false;
    // Ends equal to heldCount when the key is not in the list.
    int held = 0;
    while (held < heldCount && heldKeys[held].key != sym)
        held++;
    if (down) {
        // The browser repeats held keys.
        if (held < heldCount)
            return true;
        // Browser shortcuts stay the browser's.
        int button = ConsoleButtonForKeyPress(sym, (SDLMod)mod);
        // A full list refuses the press, because without an entry its release could not find the
        // button to let go.
        if (button < 0 || heldCount == (int)(sizeof heldKeys / sizeof *heldKeys))
            return false;
        heldKeys[heldCount].key = sym;
        heldKeys[heldCount].button = button;
        heldCount++;
        PushButton(button, true);
        return true;
    }
    if (held < heldCount) {
        // The button it pressed, even when a modifier came or went meanwhile.
        PushButton(heldKeys[held].button, false);
        // The last entry fills the gap, as order does not matter: with three held, releasing entry
        // 0 moves entry 2 there and leaves two.
        heldKeys[held] = heldKeys[--heldCount];
        return true;
    }
    // A release with no recorded press queues nothing; the result only tells whether the key
    // stands for a button.
    return ConsoleButtonForKey(sym) >= 0;
}

void WebEvents::Gamepad(const bool* pressed, int buttonCount, const double* axes, int axisCount)
{
    // Covers all of padButtons. Indexes from buttonCount on count as released, so a shorter sample
    // lets go of what a longer one held.
    for (int i = 0; i < 17; i++) {
        bool now = i < buttonCount && pressed[i];
        if (now == padButtons[i])
            continue;
        padButtons[i] = now;
        int button = ConsoleButtonForStandardGamepad(i);
        if (button >= 0)
            PushButton(button, now);
    }
    for (int i = 0; i < 2; i++) {
        double a = i < axisCount ? axes[i] : 0.0;
        if (a > 1.0)
            a = 1.0;
        if (a < -1.0)
            a = -1.0;
        // Clamped first so that it fits a Sint16; the cast cuts toward zero, so 0.5 gives 16383
        // and -1 gives -32767.
        Sint16 value = (Sint16)(a * 32767.0);
        if (value == padAxes[i])
            continue;
        padAxes[i] = value;
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.jaxis.type = SDL_JOYAXISMOTION;
        e.jaxis.which = 0;
        e.jaxis.axis = (Uint8)i;
        e.jaxis.value = value;
        queue.Push(e, EdgeQueue::NO_BUTTON, false);
    }
}

void WebEvents::GamepadGone()
{
    // With both counts zero the null arrays are never read, and every button and axis falls back
    // to rest.
    Gamepad(0, 0, 0, 0);
}

// Gamepad buttons stay as they are: only keys, the pointer and the pinch end here.
void WebEvents::ReleaseAll()
{
    PinchEnd();
    for (int i = 0; i < heldCount; i++)
        PushButton(heldKeys[i].button, false);
    heldCount = 0;
    if (pointerDown) {
        pointerDown = false;
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.button.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_RELEASED;
        e.button.x = pointerX;
        e.button.y = pointerY;
        queue.Push(e, EdgeQueue::POINTER + SDL_BUTTON_LEFT, false);
    }
}

void WebEvents::Tap(const int* buttons, int count)
{
    // All presses are queued before the first release, so the buttons are down together.
    for (int i = 0; i < count; i++)
        PushButton(buttons[i], true);
    for (int i = 0; i < count; i++)
        PushButton(buttons[i], false);
}

void WebEvents::Pointer(PointerAction action, int x, int y)
{
    int fromX = pointerX, fromY = pointerY;
    pointerX = x;
    pointerY = y;
    SDL_Event e;
    memset(&e, 0, sizeof e);
    if (action == POINTER_MOVE) {
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.state = pointerDown ? SDL_BUTTON(SDL_BUTTON_LEFT) : 0;
        e.motion.x = x;
        e.motion.y = y;
        // As SDL reports a real move: by how much it went.
        e.motion.xrel = (Sint16)(x - fromX);
        e.motion.yrel = (Sint16)(y - fromY);
        queue.Push(e, EdgeQueue::NO_BUTTON, false);
        return;
    }
    bool down = action == POINTER_DOWN;
    // A second press or a stray release queues nothing, though its position has already been
    // stored for the next move.
    if (down == pointerDown)
        return;
    pointerDown = down;
    e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    queue.Push(e, EdgeQueue::POINTER + SDL_BUTTON_LEFT, down);
}

void WebEvents::Wheel(int notches, int x, int y)
{
    // Zero notches also picks a button here, but the loop then runs no times.
    Uint8 button = notches > 0 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    for (int i = 0; i < abs(notches); i++) {
        for (int down = 1; down >= 0; down--) {
            SDL_Event e;
            memset(&e, 0, sizeof e);
            e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = button;
            e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = (Uint16)x;
            e.button.y = (Uint16)y;
            queue.Push(e, EdgeQueue::POINTER + button, down != 0);
        }
    }
}

namespace {

const double zoomStep = 1.4142135623730951;
// The game's zoom levels: more notches at once than this zoom no further.
const int levels = 6;

double Distance(int x0, int y0, int x1, int y1)
{
    double dx = x1 - x0, dy = y1 - y0;
    return sqrt(dx * dx + dy * dy);
}

} // namespace

void WebEvents::PinchStart(int x0, int y0, int x1, int y1)
{
    pinching = true;
    pinchDistance = Distance(x0, y0, x1, y1);
}

void WebEvents::PinchMove(int x0, int y0, int x1, int y1)
{
    if (!pinching)
        return;
    double d = Distance(x0, y0, x1, y1);
    // Fingers that started on one pixel have nothing to compare with yet.
    if (pinchDistance <= 0) {
        pinchDistance = d;
        return;
    }
    // Each notch moves the reference distance by one step, so the remainder counts towards the
    // next. From 100 to 210 pixels it goes to 141.4, then 200: two notches, and the next is due at
    // about 283.
    int notches = 0;
    while (notches < levels && d >= pinchDistance * zoomStep) {
        pinchDistance *= zoomStep;
        notches++;
    }
    // Does nothing after a growing step, since d is then at least the new reference. With d at 0
    // it stops at -6, and the reference becomes 0, so the next move only sets a new one.
    while (notches > -levels && d <= pinchDistance / zoomStep) {
        pinchDistance /= zoomStep;
        notches--;
    }
    // Past every level at once: the pinch goes on from here.
    if (notches == levels || notches == -levels)
        pinchDistance = d;
    Wheel(notches, (x0 + x1) / 2, (y0 + y1) / 2);
}

void WebEvents::PinchEnd()
{
    pinching = false;
    pinchDistance = 0;
}

// The button number also serves as the queue's key, which pairs a press with its release.
void WebEvents::PushButton(int button, bool down)
{
    queue.Push(ConsoleButtonEvent(button, down), button, down);
}

int WebEvents::Poll(SDL_Event* event)
{
    return queue.Next(event) ? 1 : 0;
}
