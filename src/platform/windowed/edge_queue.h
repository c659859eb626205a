#pragma once

#include <SDL.h>

// The events on their way to the game where its buttons are keys, gamepads
// and a pointer, which a player (or an on-screen keyboard, a key remapper, a
// remote desktop) may tap faster than frames come. Every event waits in one
// queue in the order it came, and a frame takes at most one edge (a press
// or a release) of each button: a tap is a press in one frame and its
// release in the next, and a burst of taps a row of frames, every tap
// counted. An edge that must wait for the next frame holds back everything
// behind it, so the order between buttons is kept; edges of different
// buttons with nothing waiting reach the game in the same frame.
class EdgeQueue {
public:
    // Buttons are the joystick's (0 to 255) and the mouse's (POINTER plus
    // the SDL mouse button).
    enum { POINTER = 256, BUTTONS = POINTER + 8 };
    // An event that is no button's edge (motion, focus, a program's own
    // console events): it keeps its place but never waits for a frame.
    enum { NO_BUTTON = -1 };
    // Edges waiting at most: 32 taps. A press that finds this many waiting
    // is dropped, and so is that button's next release, so that the game
    // never sees a button released that it did not see pressed.
    enum { MAX_EDGES = 64 };

    EdgeQueue();

    // Forgets everything waiting.
    void Reset();

    // Queues event after those pushed before it. button is the button whose
    // press (down) or release it is, or NO_BUTTON.
    void Push(const SDL_Event& event, int button, bool down);

    // Like SDL_PollEvent for the frame's events: true with the next event
    // of this frame, false at the end of them; the next call after that
    // begins the next frame.
    bool Next(SDL_Event* event);

private:
    // Room for every edge that may wait and for other events between them;
    // other events leave the last RESERVED slots to edges.
    enum { CAPACITY = 512, RESERVED = 256 };

    struct Item {
        SDL_Event event;
        int button;
    };

    Item items[CAPACITY]; // a ring: count items from first
    int first;
    int count;
    int edges;                    // among the items
    bool frameEnded;              // the last Next ended a frame
    bool taken[BUTTONS];          // buttons with an edge in this frame
    unsigned char drops[BUTTONS]; // releases still to drop, by button
};
