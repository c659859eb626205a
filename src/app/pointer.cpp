#include "app/pointer.h"

Pointer::Pointer()
    : x(0), y(0), down(false), pressed(false), pressX(0), pressY(0), released(false), moved(false),
      used(false)
{
}

void Pointer::BeginPoll()
{
    pressed = false;
    released = false;
    moved = false;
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
