// The player's files as real files, for the console and the desktop. A
// power switch may cut the game at any byte: a write is flushed to the disk
// before it counts, and callers keep two copies so that a cut one never
// leaves them with neither.
#include "platform/platform.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string PathOf(const std::string& folder, const char* name)
{
    if (folder.empty() || folder[folder.size() - 1] == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string Failure(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + strerror(errno);
}

// Makes the folder and any missing folder above it, each with mode 0700 as
// a player's private files want.
bool MakeFolders(const std::string& folder, std::string* problem)
{
    struct stat info;
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        errno = ENOTDIR;
        *problem = Failure("cannot use", folder);
        return false;
    }
    std::string::size_type slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash), problem))
        return false;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *problem = Failure("cannot make", folder);
        return false;
    }
    return true;
}

// Makes a new file's name durable along with its data. Some file systems
// (FAT among them) cannot sync a folder; their names are then as durable as
// they get.
void SyncFolder(const std::string& folder)
{
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    (void)fsync(fd);
    close(fd);
}

bool WriteAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        length -= (size_t)n;
    }
    return true;
}

} // namespace

namespace platform {

FileResult ReadFile(const std::string& folder, const char* name, size_t maxBytes,
                    std::string* data, std::string* problem)
{
    std::string path = PathOf(folder, name);
    // Not blocking: a pipe put where a save should be must not hang the game.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        // No file, or no folder to hold one: nothing was saved there.
        if (errno == ENOENT || errno == ENOTDIR)
            return FILE_MISSING;
        *problem = Failure("cannot open", path);
        return FILE_FAILED;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        *problem = Failure("cannot read", path);
        close(fd);
        return FILE_FAILED;
    }
    if (!S_ISREG(info.st_mode)) {
        *problem = path + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a plain file");
        close(fd);
        return FILE_FAILED;
    }
    // Read straight into the string, sized from the file with a byte to
    // spare for seeing the end: a long save is read in a call or two, not
    // in pages. A file that grows meanwhile is still read to its end.
    size_t room = (size_t)info.st_size < maxBytes ? (size_t)info.st_size + 1 : maxBytes + 1;
    size_t got = 0;
    data->resize(room);
    for (;;) {
        if (got == data->size()) {
            if (got > maxBytes)
                break;
            data->resize(got + 4096 < maxBytes + 1 ? got + 4096 : maxBytes + 1);
        }
        ssize_t n = read(fd, &(*data)[got], data->size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *problem = Failure("cannot read", path);
            close(fd);
            data->clear();
            return FILE_FAILED;
        }
        if (n == 0)
            break;
        got += (size_t)n;
    }
    close(fd);
    data->resize(got);
    if (got > maxBytes) {
        *problem = path + " is larger than any save";
        data->clear();
        return FILE_FAILED;
    }
    return FILE_READ;
}

bool WriteFile(const std::string& folder, const char* name, const std::string& data,
               std::string* problem)
{
    if (!folder.empty() && !MakeFolders(folder, problem))
        return false;
    std::string path = PathOf(folder, name);
    struct stat info;
    bool existed = stat(path.c_str(), &info) == 0;
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        *problem = Failure("cannot write", path);
        return false;
    }
    if (!WriteAll(fd, data.data(), data.size()) || fsync(fd) != 0) {
        *problem = Failure("cannot write", path);
        close(fd);
        return false;
    }
    if (close(fd) != 0) {
        *problem = Failure("cannot write", path);
        return false;
    }
    if (!existed)
        SyncFolder(folder);
    return true;
}

bool RemoveFile(const std::string& folder, const char* name, std::string* problem)
{
    std::string path = PathOf(folder, name);
    if (unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    *problem = Failure("cannot remove", path);
    return false;
}

bool RenameFile(const std::string& folder, const char* from, const char* to, std::string* problem)
{
    std::string source = PathOf(folder, from);
    if (rename(source.c_str(), PathOf(folder, to).c_str()) == 0)
        return true;
    *problem = Failure("cannot rename", source);
    return false;
}

} // namespace platform
