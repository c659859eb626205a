/*
 * Push appends at the tail of a ring and Next takes from its head, so arrival order holds. Next
 * returns false on an empty ring or at a button's second edge in a frame, and the call after that
 * clears taken.
 */
#include "platform/windowed/edge_queue.h"

#include <string.h>

EdgeQueue::EdgeQueue()
{
    Reset();
}

void EdgeQueue::Reset()
{
    first = 0;
    count = 0;
    edges = 0;
    frameEnded = false;
    memset(taken, 0, sizeof taken);
    memset(drops, 0, sizeof drops);
}

void EdgeQueue::Push(const SDL_Event& event, int button, bool down)
{
    // The count includes waiting edges: from 256 items on, a flood of motion is dropped.
    if (button == NO_BUTTON) {
        if (count >= CAPACITY - RESERVED)
            return;
    } else if (down) {
        if (edges >= MAX_EDGES || count == CAPACITY) {
            if (drops[button] < 255)
                drops[button]++;
            return;
        }
    } else if (drops[button] > 0) {
        drops[button]--;
        return;
    } else if (count == CAPACITY) {
        return; // only a flood of releases without presses could get here
    }
    Item& item = items[(first + count) % CAPACITY];
    item.event = event;
    item.button = button;
    count++;
    if (button != NO_BUTTON)
        edges++;
}

bool EdgeQueue::Next(SDL_Event* event)
{
    if (frameEnded) {
        frameEnded = false;
        memset(taken, 0, sizeof taken);
    }
    if (count == 0) {
        frameEnded = true;
        return false;
    }
    const Item& item = items[first];
    if (item.button != NO_BUTTON) {
        // The item stays at the head: A down, A up, B down gives one event this frame, two the
        // next.
        if (taken[item.button]) {
            frameEnded = true;
            return false;
        }
        taken[item.button] = true;
        edges--;
    }
    *event = item.event;
    first = (first + 1) % CAPACITY;
    count--;
    return true;
}
