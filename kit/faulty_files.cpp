/*
 * Hands file calls on to the machine's own files, adding faults and delays in Read and Write
 * alone. The hold is a handshake between two threads: holding and held change under gate, and
 * moved announces both a write that starts waiting and the release. A test calls HoldWrites, lets
 * a write begin, calls AwaitHeldWrite, then ReleaseWrites.
 */
#include "kit/faulty_files.h"

namespace kit {

FaultyFiles::FaultyFiles()
    : failFlushes(0), flushMs(0), startMs(0), asideBudget(0), writes(0), real(platform::MachineFiles()),
      gate(SDL_CreateMutex()), moved(SDL_CreateCond()), holding(false), held(0)
{
}

FaultyFiles::~FaultyFiles()
{
    // No write may still be waiting here: it would be left on a destroyed condition and mutex.
    SDL_DestroyCond(moved);
    SDL_DestroyMutex(gate);
}

void FaultyFiles::HoldWrites()
{
    SDL_LockMutex(gate);
    holding = true;
    SDL_UnlockMutex(gate);
}

void FaultyFiles::AwaitHeldWrite()
{
    SDL_LockMutex(gate);
    // Because held is a count and not just a signal, a write that began waiting before this call
    // is seen at once. The loop also covers wakeups that come without one.
    while (held == 0)
        SDL_CondWait(moved, gate);
    SDL_UnlockMutex(gate);
}

void FaultyFiles::ReleaseWrites()
{
    SDL_LockMutex(gate);
    holding = false;
    // Writes and AwaitHeldWrite wait on the same condition, so waking a single thread could pick
    // the wrong one.
    SDL_CondBroadcast(moved);
    SDL_UnlockMutex(gate);
}

platform::FileResult FaultyFiles::Read(const std::string& folder, const std::string& name,
                                       size_t maxBytes, std::string* data, std::string* problem)
{
    if (failReads.count(name)) {
        *problem = "cannot read " + folder + "/" + name + ": Input/output error";
        return platform::FILE_FAILED;
    }
    return real->Read(folder, name, maxBytes, data, problem);
}

bool FaultyFiles::Write(const std::string& folder, const std::string& name, const std::string& data,
                        bool* created, std::string* problem)
{
    writes++;
    lastWrite = name;
    if (startMs)
        SDL_Delay(startMs);
    bool written = real->Write(folder, name, data, created, problem);
    if (flushMs)
        SDL_Delay(flushMs);
    SDL_LockMutex(gate);
    if (holding) {
        held++;
        SDL_CondBroadcast(moved);
        while (holding)
            SDL_CondWait(moved, gate);
        held--;
    }
    SDL_UnlockMutex(gate);
    // Only a write that really succeeded uses up a failure: with failFlushes at 2, a write that
    // fails by itself leaves it at 2, and the next two good ones report false.
    if (written && failFlushes > 0) {
        failFlushes--;
        *problem = "cannot write " + folder + "/" + name + ": Input/output error";
        return false;
    }
    return written;
}

bool FaultyFiles::Remove(const std::string& folder, const std::string& name, std::string* problem)
{
    return real->Remove(folder, name, problem);
}

bool FaultyFiles::Rename(const std::string& folder, const std::string& from, const std::string& to,
                         std::string* problem)
{
    return real->Rename(folder, from, to, problem);
}

platform::FolderResult FaultyFiles::MakeFolder(const std::string& folder, std::string* problem)
{
    return real->MakeFolder(folder, problem);
}

bool FaultyFiles::SyncFolder(const std::string& folder, std::string* problem)
{
    return real->SyncFolder(folder, problem);
}

bool FaultyFiles::List(const std::string& folder, std::vector<std::string>* names,
                       std::string* problem)
{
    return real->List(folder, names, problem);
}

platform::LockResult FaultyFiles::Lock(const std::string& folder, int* handle,
                                       std::string* problem)
{
    return real->Lock(folder, handle, problem);
}

void FaultyFiles::Unlock(int handle)
{
    real->Unlock(handle);
}

} // namespace kit
