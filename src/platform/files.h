#pragma once

#include <stddef.h>

#include <string>
#include <vector>

// The player's files (the game in progress, the records and the settings)
// as the machine keeps them: real files on the desktop and the console,
// entries of the page's storage in the browser. A folder is a place
// StateFolder or DataFolder names (or one a test makes); a name is a plain
// file name such as "game.0".
//
// Each operation is one step the machine takes, with what it promises about
// the disk spelled out, so that the store can order the steps to survive a
// cut at any of them. Tests put shims in its place, which record the steps
// or make them fail, as SQLite's crash tests do with VFS shims.
namespace platform {

enum FileResult {
    FILE_READ,    // *data holds the whole file
    FILE_MISSING, // there is no such file
    FILE_UNFIT,   // something is there that no save can be: a folder, a device,
                  // a file larger than maxBytes; *problem says which
    FILE_FAILED   // there is a file, but it cannot be read now (an I/O error, no
                  // permission, no file handles left): *problem says why
};

enum FolderResult {
    FOLDER_THERE,     // it already existed
    FOLDER_MADE,      // made now; its name is on the disk once its parent is synced
    FOLDER_NO_PARENT, // the folder above it is missing
    FOLDER_FAILED     // *problem says why
};

enum LockResult {
    LOCK_TAKEN,       // this process is the folder's one writer until it unlocks
    LOCK_HELD,        // another running process holds it
    LOCK_UNAVAILABLE  // the machine cannot lock there (*problem says why)
};

class Files {
public:
    virtual ~Files() {}

    // Reads the whole file, if it holds at most maxBytes.
    virtual FileResult Read(const std::string& folder, const std::string& name, size_t maxBytes,
                            std::string* data, std::string* problem) = 0;
    // Replaces the file's contents with data and flushes them to the disk:
    // true once they are there. *created says that the name is new: a new
    // name is on the disk only once its folder is synced. After false the
    // file may hold the old contents, the new ones, or part of either, and
    // even what a read shows may never reach the disk.
    virtual bool Write(const std::string& folder, const std::string& name, const std::string& data,
                       bool* created, std::string* problem) = 0;
    // Removes the file: true when it is gone, also if it never existed. On
    // the disk once the folder is synced.
    virtual bool Remove(const std::string& folder, const std::string& name,
                        std::string* problem) = 0;
    // Renames within the folder, replacing any file named to. On the disk
    // once the folder is synced.
    virtual bool Rename(const std::string& folder, const std::string& from, const std::string& to,
                        std::string* problem) = 0;
    // Makes the one folder, mode 0700, if it is missing.
    virtual FolderResult MakeFolder(const std::string& folder, std::string* problem) = 0;
    // Flushes the folder's names (files made, renamed or removed) to the disk.
    virtual bool SyncFolder(const std::string& folder, std::string* problem) = 0;
    // The names in the folder; none when it is missing.
    virtual bool List(const std::string& folder, std::vector<std::string>* names,
                      std::string* problem) = 0;
    // Takes the folder's writer lock, held until Unlock or the process ends
    // (a crash never leaves it behind). *handle is for Unlock.
    virtual LockResult Lock(const std::string& folder, int* handle, std::string* problem) = 0;
    virtual void Unlock(int handle) = 0;
    // The bytes of set-aside copies of one kind that the machine has room
    // for, or 0 for no limit but their number.
    virtual size_t AsideBudget() { return 0; }
    // Whether the player knows the files by their names (a page's storage
    // keys mean nothing to its player).
    virtual bool PlayerSeesNames() { return true; }
};

// The machine's own files; never deleted.
Files* MachineFiles();

// Where the game in progress is kept, and where the records and settings
// are: the XDG state and data folders on the desktop, the game's own folder
// on the console, the page's storage in the browser. Empty, with *problem
// set, where there is no such place (a desktop without a home).
std::string StateFolder(std::string* problem);
std::string DataFolder(std::string* problem);

} // namespace platform
