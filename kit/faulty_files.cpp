#include "kit/faulty_files.h"

namespace kit {

FaultyFiles::FaultyFiles()
    : failFlushes(0), flushMs(0), startMs(0), asideBudget(0), writes(0), real(platform::MachineFiles())
{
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
