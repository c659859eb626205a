// The player's files in the browser: entries of the page's localStorage,
// keyed "<folder>/<name>". Each entry is replaced whole by one call, so a
// closed tab never leaves half an entry; the two copies the callers keep
// also let two tabs of the page save in turn, the later save winning.
#include <stdlib.h>

#include <vector>

#include "platform/platform.h"
#include "platform/web/page.h"

namespace {

std::string Key(const std::string& folder, const char* name)
{
    return folder + "/" + name;
}

} // namespace

namespace platform {

FileResult ReadFile(const std::string& folder, const char* name, size_t maxBytes,
                    std::string* data, std::string* problem)
{
    std::string key = Key(folder, name);
    std::vector<char> buffer(4096);
    for (;;) {
        int length = zarnel_storage_read(key.c_str(), &buffer[0], (int)buffer.size());
        if (length == -1)
            return FILE_MISSING;
        if (length < 0) {
            *problem = "the page's storage cannot be read";
            return FILE_FAILED;
        }
        if ((size_t)length > maxBytes) {
            *problem = key + " is larger than any save";
            return FILE_FAILED;
        }
        if ((size_t)length <= buffer.size()) {
            data->assign(&buffer[0], (size_t)length);
            return FILE_READ;
        }
        buffer.resize((size_t)length);
    }
}

bool WriteFile(const std::string& folder, const char* name, const std::string& data,
               std::string* problem)
{
    std::string key = Key(folder, name);
    if (zarnel_storage_write(key.c_str(), data.data(), (int)data.size()))
        return true;
    *problem = "the page's storage is full or switched off";
    return false;
}

bool RemoveFile(const std::string& folder, const char* name, std::string* problem)
{
    if (zarnel_storage_remove(Key(folder, name).c_str()))
        return true;
    *problem = "the page's storage cannot be changed";
    return false;
}

bool RenameFile(const std::string& folder, const char* from, const char* to, std::string* problem)
{
    std::string data;
    if (ReadFile(folder, from, 1 << 24, &data, problem) != FILE_READ)
        return false;
    return WriteFile(folder, to, data, problem) && RemoveFile(folder, from, problem);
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
