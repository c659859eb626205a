#include "app/input.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "platform/console_buttons.h"
#include "platform/platform.h"

// The keys each console button sets, indexed by ConsoleButton; the eight
// direction positions are separate buttons, a diagonal sets two keys.
// Buttons after BUTTON_Y set none.
static const Uint8 buttonKeys[BUTTON_Y + 1][2] = {
    {KEY_UP, 0},           // BUTTON_UP
    {KEY_UP, KEY_LEFT},    // BUTTON_UP_LEFT
    {KEY_LEFT, 0},         // BUTTON_LEFT
    {KEY_DOWN, KEY_LEFT},  // BUTTON_DOWN_LEFT
    {KEY_DOWN, 0},         // BUTTON_DOWN
    {KEY_DOWN, KEY_RIGHT}, // BUTTON_DOWN_RIGHT
    {KEY_RIGHT, 0},        // BUTTON_RIGHT
    {KEY_UP, KEY_RIGHT},   // BUTTON_UP_RIGHT
    {KEY_START, 0},        // BUTTON_START
    {KEY_SELECT, 0},       // BUTTON_SELECT
    {KEY_L, 0},            // BUTTON_L
    {KEY_R, 0},            // BUTTON_R
    {KEY_A, 0},            // BUTTON_A
    {KEY_B, 0},            // BUTTON_B
    {KEY_X, 0},            // BUTTON_X
    {KEY_Y, 0},            // BUTTON_Y
};

// Axis values from -3000 to 3000 inclusive are the dead zone.
static const int axisThreshold = 3000;

Input::Input(Game* game) : joystick(0), owner(game), tapToMove(false)
{
    memset(current, 0, sizeof current);
    memset(previous, 0, sizeof previous);
    if (!platform::OpenControls(&joystick)) {
        fputs(("Failed to get joystick: " + std::string(SDL_GetError()) + "\n").c_str(), stderr);
        exit(1);
    }
}

Input::~Input()
{
    // The pointer can be null even after a successful open, so it is tested as well as SDL's own
    // state.
    if (SDL_JoystickOpened(0) && joystick)
        SDL_JoystickClose(joystick);
}

void Input::Poll()
{
    // Copied before the events are applied: afterwards both arrays would match and no press or
    // release would show.
    memcpy(previous, current, sizeof current);
    pointer.BeginPoll();
    SDL_Event event;
    while (platform::PollEvent(&event))
        Apply(event);
}

void Input::Apply(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.state == SDL_PRESSED) {
            SetButton(event.jbutton.button, 1);
            pointer.used = false; // the keys take over
        }
        break;
    case SDL_JOYBUTTONUP:
        if (event.jbutton.state == SDL_RELEASED)
            SetButton(event.jbutton.button, 0);
        break;
    case SDL_JOYAXISMOTION: {
        int value = event.jaxis.value;
        int low = event.jaxis.axis == 0 ? KEY_LEFT : KEY_UP;
        int high = event.jaxis.axis == 0 ? KEY_RIGHT : KEY_DOWN;
        // Axis 0 is left and right, axis 1 up and down; a higher axis stops here, before it can
        // touch the up and down keys. On axis 1, -3500 sets KEY_UP and 3000 clears both keys.
        if (event.jaxis.axis > 1)
            break;
        if (value < -axisThreshold) {
            current[low] = 1;
        } else if (value > axisThreshold) {
            current[high] = 1;
        } else {
            current[low] = 0;
            current[high] = 0;
        }
        break;
    }
    default:
        pointer.Apply(event);
        break;
    }
}

void Input::SetButton(int button, Uint8 level)
{
    if (button > BUTTON_Y)
        return;
    // Tapping A to pick up and put down: each press turns A over, and
    // letting go of the button does nothing.
    if (tapToMove && button == BUTTON_A) {
        if (level)
            current[KEY_A] = current[KEY_A] ? 0 : 1;
        return;
    }
    for (int i = 0; i < 2; i++) {
        if (buttonKeys[button][i])
            current[buttonKeys[button][i]] = level;
    }
}

bool Input::IsHeld(int key)
{
    return current[key] == 1;
}

bool Input::WasPressed(int key)
{
    // True for one poll per press: a key still held at the next Poll has 1 in both arrays.
    return current[key] == 1 && previous[key] == 0;
}

bool Input::WasReleased(int key)
{
    return current[key] == 0 && previous[key] == 1;
}

void Input::Clear()
{
    memset(current, 0, sizeof current);
    // Left at 1, previous would make a held key read as just released.
    memset(previous, 0, sizeof previous);
    pointer.BeginPoll();
}
