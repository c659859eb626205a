#pragma once

#include <SDL.h>

// When a change that alone is not worth a write (another point selected,
// the view come to rest) is saved: with the next save that something else
// makes, or once it has waited patience milliseconds of play.
class SaveTiming {
public:
    enum { patience = 2000 };

    SaveTiming() : waiting(false), waited(0) {}

    // A change waits; one already waiting keeps its time.
    void Wait();
    // Whatever waited was saved, or is no longer to be.
    void Clear() { waiting = false; }
    // The frame's time passes: true once a change has waited long enough.
    bool Due(Uint32 frameTime);
    bool Waiting() const { return waiting; }

private:
    bool waiting;
    Uint32 waited; // milliseconds, at most patience
};
