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
    threaded = worker.Start(Run, this);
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
    worker.Lock();
    for (;;) {
        int kind = waiting[GAME] != NONE ? GAME : waiting[RECORDS] != NONE ? RECORDS : -1;
        if (kind < 0) {
            if (stopping)
                break;
            worker.Wait();
            continue;
        }
        Do(kind);
    }
    ended = true;
    worker.Wake();
    worker.Unlock();
}

void SaveWriter::Do(int kind)
{
    Job job = waiting[kind];
    waiting[kind] = NONE;
    working.swap(bodies[kind]);
    busy = true;
    worker.Unlock();

    Result result;
    result.kind = (Kind)kind;
    result.removal = job == REMOVE;
    if (job == WRITE)
        result.outcome = pairs[kind]->Write(working, &result.problem);
    else
        result.outcome = pairs[kind]->Remove(&result.problem);

    worker.Lock();
    busy = false;
    if (result.outcome != SlotPair::DONE)
        results.push_back(result);
    worker.Wake();
}

void SaveWriter::Post(int kind, Job job, std::string* body)
{
    worker.Lock();
    waiting[kind] = job;
    if (body)
        bodies[kind].swap(*body);
    else
        bodies[kind].clear();
    if (body)
        body->clear();
    if (threaded)
        worker.Wake();
    else
        Do(kind);
    worker.Unlock();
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
    worker.Lock();
    bool any = !results.empty();
    if (any) {
        *result = results.front();
        results.erase(results.begin());
    }
    worker.Unlock();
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
        Uint32 spent = SDL_GetTicks() - start;
        if ((this->*done)() || ended || spent >= ms)
            return;
        worker.Wait(ms - spent);
    }
}

bool SaveWriter::Wait(Uint32 ms)
{
    if (!threaded)
        return true;
    worker.Lock();
    Await(ms, &SaveWriter::Idle);
    bool idle = Idle();
    worker.Unlock();
    return idle;
}

bool SaveWriter::Stop(Uint32 ms)
{
    if (!threaded)
        return true;
    worker.Lock();
    stopping = true;
    worker.Wake();
    Await(ms, &SaveWriter::Ended);
    bool finished = ended;
    worker.Unlock();
    if (!finished)
        return false;
    worker.Join();
    threaded = false;
    pairs[GAME]->Lend(false);
    pairs[RECORDS]->Lend(false);
    return true;
}
