#include "platform/posix/executable_folder.h"

#include <limits.h>
#include <unistd.h>

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    std::string exe(path, (size_t)length);
    // A path without a slash names no folder: npos + 1 cuts it all.
    return exe.substr(0, exe.rfind('/') + 1);
}
