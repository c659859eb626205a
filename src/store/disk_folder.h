#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

// One folder of the player's files, through the machine's file seam, where
// every change is on the disk before it counts: a file's contents and its
// name, a removal, a rename, and the folders made to hold them. Each step
// that makes a name new, or takes one away, is followed by a flush of the
// folder that holds it.
class DiskFolder {
public:
    // files is borrowed; path may be empty for the working directory.
    DiskFolder(platform::Files* files, const std::string& path);

    const std::string& Path() const { return path; }
    platform::Files* Files() const { return files; }

    platform::FileResult Read(const std::string& name, size_t maxBytes, std::string* data,
                              std::string* problem);
    // Replaces the file's contents, making the folder first (mode 0700, and
    // any missing above it): true once contents and name are on the disk.
    bool Write(const std::string& name, const std::string& data, std::string* problem);
    // True once the file is gone from the disk, also if it never was there.
    bool Remove(const std::string& name, std::string* problem);
    // True once the file is under its new name on the disk.
    bool Rename(const std::string& from, const std::string& to, std::string* problem);
    bool List(std::vector<std::string>* names, std::string* problem);
    // Makes the folder, and any missing above it, each on the disk.
    bool Make(std::string* problem);

private:
    bool Make(const std::string& folder, int depth, std::string* problem);

    platform::Files* files;
    std::string path;
};
