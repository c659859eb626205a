/*
 * Runs the writes and removals of two slot pairs on one worker thread, or in the caller where none
 * starts. Post leaves a job and its text in the kind's place under the lock; Loop finds it and Do
 * carries it out, queuing for NextResult only an outcome other than DONE. Wait and Stop sleep on
 * the same condition that Do and Loop wake. Start lends the pairs out, and only a Stop that
 * finishes takes them back.
 */
#include "store/save_writer.h"

SaveWriter::SaveWriter(SlotPair* game, SlotPair* records)
    : threaded(false), busy(false), stopping(false), ended(false)
{
    pairs[GAME] = game;
    pairs[RECORDS] = records;
    waiting[GAME] = waiting[RECORDS] = NONE;
}

SaveWriter::~SaveWriter()
{
    Stop(0xFFFFFFFFu);
}

void SaveWriter::Start()
{
    if (threaded)
        return;
    stopping = false;
    ended = false;
    // Without a thread every job runs in the caller's frame.
    threaded = thread.Start(Run, this);
    // The pairs are the thread's until it stops.
    pairs[GAME]->Lend(threaded);
    pairs[RECORDS]->Lend(threaded);
}

int SaveWriter::Run(void* writer)
{
    static_cast<SaveWriter*>(writer)->Loop();
    return 0;
}

void SaveWriter::Loop()
{
    platform::Locked locked(thread);
    for (;;) {
        // Jobs are looked for before stopping is, so a Stop still gets the waiting work done, the
        // game first.
        int kind = waiting[GAME] != NONE ? GAME : waiting[RECORDS] != NONE ? RECORDS : -1;
        if (kind < 0) {
            if (stopping)
                break;
            thread.Wait();
            continue;
        }
        Do(kind);
    }
    ended = true;
    thread.Wake();
}

void SaveWriter::Do(int kind)
{
    // The place is emptied before the lock is let go, so a Post during the disk work leaves a new
    // job there for the next round.
    Job job = waiting[kind];
    waiting[kind] = NONE;
    working.swap(bodies[kind]);
    busy = true;
    // The disk works outside the lock, which the caller holds again after.
    thread.Unlock();

    Result result;
    result.kind = (Kind)kind;
    result.removal = job == REMOVE;
    if (job == WRITE)
        result.outcome = pairs[kind]->Write(working, &result.problem);
    else
        result.outcome = pairs[kind]->Remove(&result.problem);

    thread.Lock();
    busy = false;
    if (result.outcome != SlotPair::DONE)
        results.push_back(result);
    thread.Wake();
}

void SaveWriter::Post(int kind, Job job, std::string* body)
{
    platform::Locked locked(thread);
    waiting[kind] = job;
    if (body)
        bodies[kind].swap(*body);
    else
        bodies[kind].clear();
    if (body)
        body->clear();
    if (threaded)
        thread.Wake();
    else
        Do(kind);
}

void SaveWriter::Write(Kind kind, std::string* body)
{
    Post(kind, WRITE, body);
}

void SaveWriter::Remove(Kind kind)
{
    Post(kind, REMOVE, 0);
}

bool SaveWriter::NextResult(Result* result)
{
    platform::Locked locked(thread);
    bool any = !results.empty();
    if (any) {
        *result = results.front();
        results.erase(results.begin());
    }
    return any;
}

bool SaveWriter::Idle() const
{
    return !busy && waiting[GAME] == NONE && waiting[RECORDS] == NONE;
}

bool SaveWriter::Ended() const
{
    return ended;
}

void SaveWriter::Await(Uint32 ms, bool (SaveWriter::*done)() const)
{
    Uint32 start = SDL_GetTicks();
    for (;;) {
        // Unsigned subtraction holds across the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives
        // 32 ms.
        Uint32 spent = SDL_GetTicks() - start;
        if ((this->*done)() || ended || spent >= ms)
            return;
        thread.Wait(ms - spent);
    }
}

bool SaveWriter::Wait(Uint32 ms)
{
    if (!threaded)
        return true;
    platform::Locked locked(thread);
    Await(ms, &SaveWriter::Idle);
    return Idle();
}

bool SaveWriter::Stop(Uint32 ms)
{
    if (!threaded)
        return true;
    bool finished;
    {
        platform::Locked locked(thread);
        stopping = true;
        thread.Wake();
        Await(ms, &SaveWriter::Ended);
        finished = ended;
    }
    // After a timeout threaded and stopping stay set: the thread still ends once its jobs are
    // done, and a later Stop can join it.
    if (!finished)
        return false;
    thread.Join();
    threaded = false;
    pairs[GAME]->Lend(false);
    pairs[RECORDS]->Lend(false);
    return true;
}
