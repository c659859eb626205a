/*
 * Sorts button events into those for this poll and those for the next. BeginPoll must open each
 * poll, because it makes the held events due and clears the per-button marks that Pass relies on.
 */
#include "platform/desktop/short_presses.h"

#include <string.h>

ShortPresses::ShortPresses()
{
    Reset();
}

void ShortPresses::Reset()
{
    due.clear();
    waiting.clear();
    memset(pressed, 0, sizeof pressed);
    memset(held, 0, sizeof held);
}

void ShortPresses::BeginPoll()
{
    // Appending keeps events not yet taken through Due ahead of the newer ones.
    due.insert(due.end(), waiting.begin(), waiting.end());
    waiting.clear();
    memset(pressed, 0, sizeof pressed);
    memset(held, 0, sizeof held);
}

bool ShortPresses::Due(SDL_Event* event)
{
    if (due.empty())
        return false;
    *event = due.front();
    due.pop_front();
    return true;
}

bool ShortPresses::Pass(const SDL_Event& event)
{
    if (event.type != SDL_JOYBUTTONDOWN && event.type != SDL_JOYBUTTONUP)
        return true;
    Uint8 button = event.jbutton.button;
    // For down, up, down in one poll, the first down passes and the other two wait in order. A
    // release whose press came in an earlier poll passes at once.
    if (held[button] || (event.type == SDL_JOYBUTTONUP && pressed[button])) {
        held[button] = true;
        waiting.push_back(event);
        return false;
    }
    if (event.type == SDL_JOYBUTTONDOWN)
        pressed[button] = true;
    return true;
}
