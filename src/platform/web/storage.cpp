// The player's files in the browser: entries of the page's localStorage,
// keyed "<folder>/<name>". Each entry is replaced whole by one call, so a
// closed tab never leaves half an entry, and what is written is kept:
// there is no flush to wait for or to fail.
#include <stdlib.h>

#include <vector>

#include "platform/files.h"
#include "platform/web/page.h"

namespace {

std::string Key(const std::string& folder, const std::string& name)
{
    return folder + "/" + name;
}

// An entry, or the names under a folder, through one of the page's calls
// that copy at most a buffer's worth and say how much there was.
platform::FileResult Fetch(int (*fetch)(const char*, char*, int), const std::string& key,
                           size_t maxBytes, std::string* data, std::string* problem)
{
    std::vector<char> buffer(4096);
    for (;;) {
        int length = fetch(key.c_str(), &buffer[0], (int)buffer.size());
        if (length == -1)
            return platform::FILE_MISSING;
        if (length < 0) {
            *problem = "the page's storage cannot be read";
            return platform::FILE_FAILED;
        }
        if ((size_t)length > maxBytes) {
            *problem = key + " is larger than any save";
            return platform::FILE_UNFIT;
        }
        if ((size_t)length <= buffer.size()) {
            data->assign(&buffer[0], (size_t)length);
            return platform::FILE_READ;
        }
        buffer.resize((size_t)length);
    }
}

// Why the page refused a change.
const char* Refused(int result, const char* failed)
{
    if (result == -1)
        return "the site's data was cleared while the game was open";
    if (result == -3)
        return "another tab has the game";
    return failed;
}

class PageStorage : public platform::Files {
public:
    platform::FileResult Read(const std::string& folder, const std::string& name,
                              size_t maxBytes, std::string* data, std::string* problem)
    {
        return Fetch(zarnel_storage_read, Key(folder, name), maxBytes, data, problem);
    }

    bool Write(const std::string& folder, const std::string& name, const std::string& data,
               bool* created, std::string* problem)
    {
        std::string key = Key(folder, name);
        *created = false;
        int result = zarnel_storage_write(key.c_str(), data.data(), (int)data.size());
        if (result > 0)
            return true;
        *problem = Refused(result, "the page's storage is full or switched off");
        return false;
    }

    bool Remove(const std::string& folder, const std::string& name, std::string* problem)
    {
        int result = zarnel_storage_remove(Key(folder, name).c_str());
        if (result > 0)
            return true;
        *problem = Refused(result, "the page's storage cannot be changed");
        return false;
    }

    bool Rename(const std::string& folder, const std::string& from, const std::string& to,
                std::string* problem)
    {
        std::string data;
        bool created;
        if (Read(folder, from, 1 << 24, &data, problem) != platform::FILE_READ)
            return false;
        return Write(folder, to, data, &created, problem) && Remove(folder, from, problem);
    }

    platform::FolderResult MakeFolder(const std::string&, std::string*)
    {
        return platform::FOLDER_THERE;
    }

    bool SyncFolder(const std::string&, std::string*)
    {
        return true;
    }

    bool List(const std::string& folder, std::vector<std::string>* names, std::string* problem)
    {
        names->clear();
        std::string all;
        platform::FileResult result =
            Fetch(zarnel_storage_names, folder + "/", 1 << 24, &all, problem);
        if (result == platform::FILE_MISSING)
            return true;
        if (result != platform::FILE_READ)
            return false;
        // One name a line.
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find('\n', start);
            if (end == std::string::npos)
                end = all.size();
            if (end > start)
                names->push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return true;
    }

    // One tab plays at a time by the page's own rule (the tab that last
    // took the game over), not by a lock.
    platform::LockResult Lock(const std::string&, int* handle, std::string*)
    {
        zarnel_storage_claim();
        *handle = 0;
        return platform::LOCK_TAKEN;
    }

    void Unlock(int)
    {
    }

    // The page's storage holds about five million characters for the whole
    // site: set-aside copies keep well clear of the game's own two.
    size_t AsideBudget()
    {
        return 512 * 1024;
    }

    bool PlayerSeesNames()
    {
        return false;
    }
};

} // namespace

namespace platform {

Files* MachineFiles()
{
    static PageStorage storage;
    return &storage;
}

std::string StateFolder(std::string*)
{
    return "zarnel/state";
}

std::string DataFolder(std::string*)
{
    return "zarnel/data";
}

} // namespace platform
