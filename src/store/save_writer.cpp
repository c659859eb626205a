#include "store/save_writer.h"

#include "platform/platform.h"

SaveWriter::SaveWriter(SlotPair* game, SlotPair* records)
    : thread(0), lock(0), changed(0), busy(false), stopping(false), ended(false)
{
    pairs[GAME] = game;
    pairs[RECORDS] = records;
    waiting[GAME] = waiting[RECORDS] = NONE;
}

SaveWriter::~SaveWriter()
{
    Stop(0xFFFFFFFFu);
    if (changed)
        SDL_DestroyCond(changed);
    if (lock)
        SDL_DestroyMutex(lock);
}

void SaveWriter::Start()
{
    if (thread)
        return;
    lock = SDL_CreateMutex();
    changed = SDL_CreateCond();
    if (lock && changed)
        thread = platform::StartThread(Run, this);
    if (!thread) {
        // Without a thread every job runs in the caller's frame.
        if (changed)
            SDL_DestroyCond(changed);
        if (lock)
            SDL_DestroyMutex(lock);
        changed = 0;
        lock = 0;
    }
}

int SaveWriter::Run(void* writer)
{
    static_cast<SaveWriter*>(writer)->Loop();
    return 0;
}

void SaveWriter::Loop()
{
    SDL_mutexP(lock);
    for (;;) {
        int kind = waiting[GAME] != NONE ? GAME : waiting[RECORDS] != NONE ? RECORDS : -1;
        if (kind < 0) {
            if (stopping)
                break;
            SDL_CondWait(changed, lock);
            continue;
        }
        Do(kind);
    }
    ended = true;
    SDL_CondBroadcast(changed);
    SDL_mutexV(lock);
}

void SaveWriter::Do(int kind)
{
    Job job = waiting[kind];
    waiting[kind] = NONE;
    working.swap(bodies[kind]);
    busy = true;
    if (lock)
        SDL_mutexV(lock);

    Result result;
    result.kind = (Kind)kind;
    result.removal = job == REMOVE;
    if (job == WRITE)
        result.outcome = pairs[kind]->Write(working, &result.problem);
    else
        result.outcome = pairs[kind]->Remove(&result.problem);

    if (lock)
        SDL_mutexP(lock);
    busy = false;
    if (result.outcome != SlotPair::DONE)
        results.push_back(result);
    if (changed)
        SDL_CondBroadcast(changed);
}

void SaveWriter::Post(int kind, Job job, std::string* body)
{
    if (lock)
        SDL_mutexP(lock);
    waiting[kind] = job;
    if (body)
        bodies[kind].swap(*body);
    else
        bodies[kind].clear();
    if (body)
        body->clear();
    if (thread)
        SDL_CondBroadcast(changed);
    else
        Do(kind);
    if (lock)
        SDL_mutexV(lock);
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
    if (lock)
        SDL_mutexP(lock);
    bool any = !results.empty();
    if (any) {
        *result = results.front();
        results.pop_front();
    }
    if (lock)
        SDL_mutexV(lock);
    return any;
}

bool SaveWriter::Wait(Uint32 ms)
{
    if (!thread)
        return true;
    Uint32 start = SDL_GetTicks();
    SDL_mutexP(lock);
    bool idle;
    for (;;) {
        idle = !busy && waiting[GAME] == NONE && waiting[RECORDS] == NONE;
        Uint32 spent = SDL_GetTicks() - start;
        if (idle || ended || spent >= ms)
            break;
        SDL_CondWaitTimeout(changed, lock, ms - spent);
    }
    SDL_mutexV(lock);
    return idle;
}

bool SaveWriter::Stop(Uint32 ms)
{
    if (!thread)
        return true;
    Uint32 start = SDL_GetTicks();
    SDL_mutexP(lock);
    stopping = true;
    SDL_CondBroadcast(changed);
    for (;;) {
        Uint32 spent = SDL_GetTicks() - start;
        if (ended || spent >= ms)
            break;
        SDL_CondWaitTimeout(changed, lock, ms - spent);
    }
    bool finished = ended;
    SDL_mutexV(lock);
    if (!finished)
        return false;
    SDL_WaitThread(thread, 0);
    thread = 0;
    return true;
}
