// The player's files as real files, for the console and the desktop.
#include "platform/files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string PathOf(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder[folder.size() - 1] == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string Failure(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + strerror(errno);
}

// open(2), again when a signal interrupts it (a slow or network disk may
// let one in), and never as 0, 1 or 2: a game started with standard input,
// output or error closed would otherwise have a save or the lock given one
// of those numbers, and a later printf or perror would write into it.
int OpenFile(const std::string& path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    // F_DUPFD and then the flag, rather than F_DUPFD_CLOEXEC, which Linux
    // before 2.6.24 (the console's 2.4 among them) does not know.
    int moved = fcntl(fd, F_DUPFD, STDERR_FILENO + 1);
    int error = errno;
    if (moved >= 0 && fcntl(moved, F_SETFD, FD_CLOEXEC) != 0) {
        error = errno;
        close(moved);
        moved = -1;
    }
    close(fd);
    errno = error;
    return moved;
}

// fsync(2), again when a signal interrupts it before the flush is done.
int SyncFile(int fd)
{
    int result;
    do
        result = fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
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

class PosixFiles : public platform::Files {
public:
    platform::FileResult Read(const std::string& folder, const std::string& name,
                              size_t maxBytes, std::string* data, std::string* problem);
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
};

platform::FileResult PosixFiles::Read(const std::string& folder, const std::string& name,
                                      size_t maxBytes, std::string* data, std::string* problem)
{
    std::string path = PathOf(folder, name);
    // Not blocking: a pipe put where a save should be would otherwise hold
    // the open until something wrote into it, and the game with it.
    int fd = OpenFile(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No file, or no folder to hold one: nothing was saved there.
        if (errno == ENOENT || errno == ENOTDIR)
            return platform::FILE_MISSING;
        *problem = Failure("cannot open", path);
        return platform::FILE_FAILED;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        *problem = Failure("cannot read", path);
        close(fd);
        return platform::FILE_FAILED;
    }
    if (!S_ISREG(info.st_mode)) {
        *problem = path + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a plain file");
        close(fd);
        return platform::FILE_UNFIT;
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
            return platform::FILE_FAILED;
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
        return platform::FILE_UNFIT;
    }
    return platform::FILE_READ;
}

bool PosixFiles::Write(const std::string& folder, const std::string& name,
                       const std::string& data, bool* created, std::string* problem)
{
    std::string path = PathOf(folder, name);
    // Not blocking, as for a read: a pipe with no reader fails at once
    // (ENXIO) instead of holding the writer's thread, and the game's end
    // that waits for it. A plain file ignores the flag.
    int fd = OpenFile(path, O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    *created = false;
    if (fd < 0 && errno == ENOENT) {
        fd = OpenFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0600);
        *created = fd >= 0;
    }
    if (fd < 0) {
        *problem = Failure("cannot write", path);
        return false;
    }
    // After a failed fsync the kernel may have dropped the data and marked
    // its pages clean: the caller is told, never the cache believed.
    if (!WriteAll(fd, data.data(), data.size()) || SyncFile(fd) != 0) {
        *problem = Failure("cannot write", path);
        close(fd);
        return false;
    }
    if (close(fd) != 0) {
        *problem = Failure("cannot write", path);
        return false;
    }
    return true;
}

bool PosixFiles::Remove(const std::string& folder, const std::string& name, std::string* problem)
{
    std::string path = PathOf(folder, name);
    if (unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    // A folder where a set-aside copy was: rmdir takes an empty one.
    if ((errno == EISDIR || errno == EPERM) && rmdir(path.c_str()) == 0)
        return true;
    *problem = Failure("cannot remove", path);
    return false;
}

bool PosixFiles::Rename(const std::string& folder, const std::string& from, const std::string& to,
                        std::string* problem)
{
    std::string source = PathOf(folder, from);
    if (rename(source.c_str(), PathOf(folder, to).c_str()) == 0)
        return true;
    *problem = Failure("cannot rename", source);
    return false;
}

platform::FolderResult PosixFiles::MakeFolder(const std::string& folder, std::string* problem)
{
    if (mkdir(folder.c_str(), 0700) == 0)
        return platform::FOLDER_MADE;
    if (errno == ENOENT)
        return platform::FOLDER_NO_PARENT;
    int error = errno;
    struct stat info;
    if (error == EEXIST && stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return platform::FOLDER_THERE;
        error = ENOTDIR;
    }
    errno = error;
    *problem = Failure(error == ENOTDIR ? "cannot use" : "cannot make", folder);
    return platform::FOLDER_FAILED;
}

bool PosixFiles::SyncFolder(const std::string& folder, std::string* problem)
{
    int fd = OpenFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No folder holds no names to flush.
    if (fd < 0 && errno == ENOENT)
        return true;
    if (fd < 0) {
        *problem = Failure("cannot sync", folder);
        return false;
    }
    // FAT, the console's card, cannot sync a folder (EINVAL): its names are
    // as durable as they get there.
    bool synced = SyncFile(fd) == 0 || errno == EINVAL;
    if (!synced)
        *problem = Failure("cannot sync", folder);
    close(fd);
    return synced;
}

bool PosixFiles::List(const std::string& folder, std::vector<std::string>* names,
                      std::string* problem)
{
    names->clear();
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        if (errno == ENOENT)
            return true;
        *problem = Failure("cannot list", folder);
        return false;
    }
    // readdir says an error only through errno: a list cut short by one
    // would pass for the whole folder.
    errno = 0;
    while (struct dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names->push_back(name);
        errno = 0;
    }
    if (errno != 0) {
        int error = errno;
        closedir(dir);
        names->clear();
        errno = error;
        *problem = Failure("cannot list", folder);
        return false;
    }
    closedir(dir);
    return true;
}

platform::LockResult PosixFiles::Lock(const std::string& folder, int* handle,
                                      std::string* problem)
{
    // Close-on-exec: the console's launcher, which replaces this process,
    // must not inherit the lock.
    std::string path = PathOf(folder, "lock");
    int fd = OpenFile(path, O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *problem = Failure("cannot open", path);
        return platform::LOCK_UNAVAILABLE;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        int error = errno;
        close(fd);
        if (error == EWOULDBLOCK)
            return platform::LOCK_HELD;
        errno = error;
        *problem = Failure("cannot lock", path);
        return platform::LOCK_UNAVAILABLE;
    }
    *handle = fd;
    return platform::LOCK_TAKEN;
}

void PosixFiles::Unlock(int handle)
{
    if (handle >= 0)
        close(handle);
}

} // namespace

namespace platform {

Files* MachineFiles()
{
    static PosixFiles files;
    return &files;
}

} // namespace platform
