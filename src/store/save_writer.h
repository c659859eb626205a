#pragma once

#include <SDL.h>

#include <vector>
#include <string>

#include "platform/thread.h"
#include "store/slots.h"

// Writes the player's records to the disk off the game's thread, where the
// machine has threads, so that no frame waits for a flush (an SD card's may
// take 100 ms). Each kind (the game in progress, the records) has at most
// one job waiting: a newer body replaces one whose write has not started,
// and a removal replaces a write, or the other way round. Where the machine
// has no threads each job runs at once, in the caller's frame.
//
// The thread is an addition of its own, outside the game's single thread of
// play: it shares nothing with the game but the jobs and their results,
// handed over under one lock, and the two slot pairs, which are the
// thread's alone from Start until Stop (debug builds hold the game's thread
// to it: SlotPair::Lend).
class SaveWriter {
public:
    enum Kind {
        GAME = 0,
        RECORDS = 1
    };
    struct Result {
        Kind kind;
        bool removal;
        SlotPair::Outcome outcome;
        std::string problem;
    };

    // The pairs are borrowed and must outlive the writer's thread.
    SaveWriter(SlotPair* game, SlotPair* records);
    // Stops the thread, waiting for what is waiting (see Stop).
    ~SaveWriter();

    // Starts the thread, where the machine has threads; again after a Stop
    // that finished.
    void Start();
    // Writes body as the kind's newest copy; takes the text, leaving *body
    // empty.
    void Write(Kind kind, std::string* body);
    // Removes the kind's files.
    void Remove(Kind kind);
    // The result of a job that did not succeed since the last call, oldest
    // first, for the caller to report: false when there is none.
    bool NextResult(Result* result);
    // Waits until no job waits or is under way, for at most ms
    // milliseconds: false if one still is.
    bool Wait(Uint32 ms);
    // Lets the jobs waiting finish, for at most ms milliseconds, then ends
    // and joins the thread: false, with the thread left running and the
    // writer and its pairs still in its use, if it could not finish.
    bool Stop(Uint32 ms);

private:
    SaveWriter(const SaveWriter&);
    SaveWriter& operator=(const SaveWriter&);

    enum Job {
        NONE,
        WRITE,
        REMOVE
    };

    static int Run(void* writer);
    void Loop();
    // Does the kind's waiting job: the caller holds the lock, which is let
    // go while the disk works.
    void Do(int kind);
    void Post(int kind, Job job, std::string* body);
    // With the lock held: no job waits or is under way; the thread has
    // left its loop.
    bool Idle() const;
    bool Ended() const;
    // With the lock held: waits until done, or the thread ends, for at most
    // ms milliseconds.
    void Await(Uint32 ms, bool (SaveWriter::*done)() const);

    SlotPair* pairs[2];
    Job waiting[2];
    std::string bodies[2];
    std::string working; // the body being written, outside the lock
    std::vector<Result> results;
    platform::Thread thread; // its condition: a job came, or one ended
    bool threaded;     // the thread runs the jobs
    bool busy;         // a job is under way
    bool stopping;
    bool ended;        // the thread has left its loop
};
