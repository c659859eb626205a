#pragma once

#include <SDL.h>

#include <set>
#include <string>

#include "platform/files.h"

namespace kit {

// The machine's own files behind a shim that makes chosen steps fail or wait,
// as a failing or slow disk would. Put it in Game::files before the game
// starts. The writer's thread calls it: set its knobs between runs or with
// the writer settled.
class FaultyFiles : public platform::Files {
public:
    FaultyFiles();
    ~FaultyFiles();

    // From now on each write, its data in the file, waits as a slow card's
    // flush would, until ReleaseWrites: the test then knows that a write is
    // under way, and chooses when it ends. Callable from the test's thread
    // at any time.
    void HoldWrites();
    // Returns once a write is waiting.
    void AwaitHeldWrite();
    // Lets the waiting write go on, and every one after it.
    void ReleaseWrites();

    // Reads of these names fail as an I/O error would.
    std::set<std::string> failReads;
    // The next this many writes put their data in the file, as the cache
    // would hold it, then report that the flush failed.
    int failFlushes;
    // Each write waits this long after its data, as a slow card's flush
    // (the benchmarks' slow disk); a test orders itself by HoldWrites.
    Uint32 flushMs;
    // Each write waits this long before its data, as a card busy with
    // something else.
    Uint32 startMs;
    // The bytes of set-aside copies kept, as a machine with a budget keeps
    // them (0: no limit but their number).
    size_t asideBudget;
    // Writes asked for so far, and the names of the last.
    int writes;
    std::string lastWrite;

    platform::FileResult Read(const std::string& folder, const std::string& name, size_t maxBytes,
                              std::string* data, std::string* problem);
    bool Write(const std::string& folder, const std::string& name, const std::string& data,
               bool* created, std::string* problem);
    bool Remove(const std::string& folder, const std::string& name, std::string* problem);
    bool Rename(const std::string& folder, const std::string& from, const std::string& to,
                std::string* problem);
    platform::FolderResult MakeFolder(const std::string& folder, std::string* problem);
    bool SyncFolder(const std::string& folder, std::string* problem);
    bool List(const std::string& folder, std::vector<std::string>* names, std::string* problem);
    platform::LockResult Lock(const std::string& folder, int* handle, std::string* problem);
    void Unlock(int handle);
    size_t AsideBudget() { return asideBudget; }

private:
    FaultyFiles(const FaultyFiles&);
    FaultyFiles& operator=(const FaultyFiles&);

    platform::Files* real;
    // The hold on writes: a write waits while holding, and says so in held.
    SDL_mutex* gate;
    SDL_cond* moved;
    bool holding;
    int held;
};

} // namespace kit
