#pragma once

#include <SDL.h>

#include <deque>

// The console's button events as one poll of the game's input hands them
// over, with the release of a button pressed in the same poll held over to
// the next one: a key, gamepad button or hat tapped faster than a frame (as
// on-screen keyboards, key remappers and remote desktops send them) still
// shows as a press in one frame and a release in the next.
class ShortPresses {
public:
    ShortPresses();

    // Forgets everything held over.
    void Reset();
    // A poll starts: what the last one held over is due now.
    void BeginPoll();
    // The next event held over from the last poll, if any.
    bool Due(SDL_Event* event);
    // True when the event goes to the game in this poll; false when it is
    // held over (and, after it, every event of its button in this poll).
    bool Pass(const SDL_Event& event);

private:
    std::deque<SDL_Event> due;     // held over by the last poll
    std::deque<SDL_Event> waiting; // held over by this one
    bool pressed[256];             // went down in this poll
    bool held[256];                // has an event held over in this poll
};
