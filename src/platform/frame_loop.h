#pragma once

namespace platform {

// The game's frame loop as the platform sees it: something to start, to run
// one frame at a time and to stop. The platform drives it without knowing
// what it draws.
class FrameLoop {
public:
    virtual ~FrameLoop() {}

    // Start, frames until Finished, Stop: for machines where the program
    // owns its loop.
    virtual void Run() = 0;

    // The stages of Run, for machines whose own clock calls each frame.
    virtual void Start() = 0;
    virtual void Frame() = 0;
    virtual void Stop() = 0;
    // True once the player has ended the game: no further frame is due.
    virtual bool Finished() = 0;
    // The machine may run no further frame for a while, or ever (a page
    // that is hidden or closed): save what must outlast the program now.
    virtual void SaveNow() = 0;
    // Another copy of the game has taken the player's files over (another
    // tab of the page): pause, and save nothing until TakeOver.
    virtual void Yield() = 0;
    // This copy takes the files over: the newest game and records on file
    // are read, and play goes on from them.
    virtual void TakeOver() = 0;
};

} // namespace platform
