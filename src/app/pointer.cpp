#include "app/pointer.h"

Pointer::Pointer()
    : x(0), y(0), down(false), pressed(false), pressX(0), pressY(0), released(false), moved(false),
      wheel(0), wheelX(0), wheelY(0), used(false)
{
}

void Pointer::BeginPoll()
{
    pressed = false;
    released = false;
    moved = false;
    wheel = 0;
}

void Pointer::Apply(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        // SDL 1.2 keeps positions unsigned: a pointer held past the left or
        // top edge comes back as a large number.
        int newX = (Sint16)event.motion.x;
        int newY = (Sint16)event.motion.y;
        // The window system also reports where a resting pointer is now,
        // when the window opens, moves or changes size, with no motion of
        // its own: that is no move, or a pointer left resting over the menu
        // would pick a button.
        if ((event.motion.xrel || event.motion.yrel) && (newX != x || newY != y))
            moved = used = true;
        x = newX;
        y = newY;
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL 1.2 tells a notch of the wheel as a press of button 4 or 5,
        // and its release.
        if (event.type == SDL_MOUSEBUTTONDOWN &&
            (event.button.button == SDL_BUTTON_WHEELUP || event.button.button == SDL_BUTTON_WHEELDOWN)) {
            wheel += event.button.button == SDL_BUTTON_WHEELUP ? 1 : -1;
            wheelX = (Sint16)event.button.x;
            wheelY = (Sint16)event.button.y;
            used = true;
            break;
        }
        // The wheel, the middle and the right button are no pointer presses.
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        x = (Sint16)event.button.x;
        y = (Sint16)event.button.y;
        bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        if (isDown == down)
            break;
        down = isDown;
        if (down) {
            pressed = used = true;
            pressX = x;
            pressY = y;
        } else {
            released = true;
        }
        break;
    }
    case SDL_ACTIVEEVENT:
        // A window that loses the keyboard never hears the button go up.
        if (!event.active.gain && (event.active.state & SDL_APPINPUTFOCUS) && down) {
            down = false;
            released = true;
        }
        break;
    default:
        break;
    }
}
