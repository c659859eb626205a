/*
 * Carries out file operations in one folder through the borrowed file layer, adding the folder
 * flushes that make name changes last. Write first makes the folder chain, then the file; Remove
 * and Rename expect the folder to be there. The && chains stop at the first step that fails, so
 * true means every needed step succeeded.
 */
#include "store/disk_folder.h"

namespace {

// The folder that holds this one: "." for a name without a slash.
std::string Parent(const std::string& folder)
{
    std::string::size_type slash = folder.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "/saves" has its slash at 0 and gives "/", where substr would give an empty name; "a/b"
    // gives "a".
    return slash == 0 ? "/" : folder.substr(0, slash);
}

} // namespace

DiskFolder::DiskFolder(platform::Files* machine, const std::string& folder)
    : files(machine), path(folder)
{
}

platform::FileResult DiskFolder::Read(const std::string& name, size_t maxBytes, std::string* data,
                                      std::string* problem)
{
    return files->Read(path, name, maxBytes, data, problem);
}

bool DiskFolder::Make(std::string* problem)
{
    return path.empty() || Make(path, 0, problem);
}

bool DiskFolder::Make(const std::string& folder, int depth, std::string* problem)
{
    platform::FolderResult made = files->MakeFolder(folder, problem);
    // A path of a hundred missing folders is no player's.
    if (made == platform::FOLDER_NO_PARENT && depth < 100) {
        // Recursion climbs until a folder can be made, then each level retries its own on the way
        // back: with only "a" there, "a/b/c" makes "a/b" first.
        if (!Make(Parent(folder), depth + 1, problem))
            return false;
        made = files->MakeFolder(folder, problem);
    }
    if (made == platform::FOLDER_NO_PARENT)
        *problem = "cannot make " + folder;
    // A new folder's name is an entry in its parent, so the parent is what gets flushed.
    if (made == platform::FOLDER_MADE)
        return files->SyncFolder(Parent(folder), problem);
    return made == platform::FOLDER_THERE;
}

bool DiskFolder::Write(const std::string& name, const std::string& data, std::string* problem)
{
    bool created = false;
    // A file that was already there keeps its entry in the folder, so only a created one needs the
    // folder flush.
    return Make(problem) && files->Write(path, name, data, &created, problem) &&
           (!created || files->SyncFolder(path, problem));
}

bool DiskFolder::Remove(const std::string& name, std::string* problem)
{
    return files->Remove(path, name, problem) && files->SyncFolder(path, problem);
}

bool DiskFolder::Rename(const std::string& from, const std::string& to, std::string* problem)
{
    return files->Rename(path, from, to, problem) && files->SyncFolder(path, problem);
}

bool DiskFolder::List(std::vector<std::string>* names, std::string* problem)
{
    return files->List(path, names, problem);
}
