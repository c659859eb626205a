#pragma once

#include <SDL.h>

#include <string>
#include <vector>

class DiskFolder;

// One record kept in two files, <name>.0 and <name>.1, written in turn: a
// write goes to the file that does not hold the newest copy known to be on
// the disk, with a sequence number above every one seen, so that a write
// cut at any byte (a crash, a power switch) still leaves the copy before
// it. Rename cannot be trusted to be atomic on the console's FAT card; two
// copies need nothing of the file system but that a finished, flushed
// write stays written.
//
// A copy is text: "zarnel <name> <version>" (the body's format version),
// "seq <n>", the body's lines, and last "crc <8 hex digits>", the CRC-32 of
// everything before that line. Every version keeps this frame; a later one
// changes only the body. A copy that is cut short, or whose checksum or
// sequence line is wrong, is damaged.
//
// Only what fails its checks is damage. A file that cannot be read now (an
// I/O error, no permission) may hold the newest copy, and one that a newer
// version of the game wrote holds what this one cannot keep: either makes
// the pair read-only for the run, its files left as they are.
class SlotPair {
public:
    // The biggest copy read: a save with the longest history is far smaller.
    enum { maxBytes = 1 << 20 };
    // Damaged copies kept aside per record, the oldest removed first.
    enum { asideKept = 8 };

    struct Copy {
        int slot;        // 0 or 1
        Uint32 version;  // the body's format version
        Uint32 sequence; // later writes have later numbers
        std::string body;
    };
    struct Damage {
        int slot;
        std::string why; // "cut short", "bad checksum", "... is a folder"...
    };

    enum Outcome {
        DONE,
        FAILED,    // the disk refused: the copy before stays, *problem says why
        FOREIGN,   // another copy of the game wrote since this pair last read or
                   // wrote: nothing was changed
        READ_ONLY  // the pair writes nothing this run: *problem says why
    };

    // name is both the files' name and the record's kind; version is the
    // body format this game writes. folder is borrowed.
    SlotPair(const char* name, Uint32 version, DiskFolder* folder);

    // Reads both files: good copies go to copies, newest first; files that
    // hold no good copy go to damaged. Copies older than one a newer version
    // wrote are left out. False, with *problem, when the pair becomes
    // read-only: a file cannot be read, or a newer version wrote one.
    bool Read(std::vector<Copy>* copies, std::vector<Damage>* damaged, std::string* problem);
    // The copy of the last Read that the caller took as the newest: the one
    // the next write must not replace.
    void Took(int slot);
    // Writes body (whole lines) as the newest copy.
    Outcome Write(const std::string& body, std::string* problem);
    // Removes both files, the older first, so that a cut between them never
    // brings an older copy back.
    Outcome Remove(std::string* problem);
    // Moves a damaged file out of the way as <name>.<slot>.bad.<n>, under a
    // number no later set-aside takes, and keeps at most asideKept of them
    // (and within the machine's budget), the oldest removed first. *keptAs
    // is its new name, or empty when it was too large to keep.
    bool SetAside(int slot, std::string* keptAs, std::string* problem);

    // While lent, the pair is another thread's (the writer's), which alone
    // may call it; debug builds assert that the caller's thread reads
    // nothing then.
    void Lend(bool toThread) { lent = toThread; }

    bool ReadOnly() const { return readOnly; }
    // The last Read found a copy that a newer version of the game wrote.
    bool NewerFound() const { return newerFound; }
    const std::string& Folder() const;
    // "<name>.<slot>".
    std::string FileName(int slot) const;

    // A copy's whole text for a body; and the other way: the version,
    // sequence and body of a copy's text, or why it is damaged.
    enum Sealed {
        SEALED,   // a good copy of a version this game reads
        NEWER,    // a good copy of a later version
        DAMAGED
    };
    static void Seal(const char* name, Uint32 version, Uint32 sequence, const std::string& body,
                     std::string* text);
    static Sealed Unseal(const char* name, Uint32 newest, const std::string& text,
                         Uint32* version, Uint32* sequence, std::string* body, std::string* why);

private:
    SlotPair(const SlotPair&);
    SlotPair& operator=(const SlotPair&);

    // True while the files hold nothing this pair did not read or write:
    // no other copy of the game has written since.
    bool StillOurs(std::string* problem);
    // Raises the floor of the next sequence to a copy's, if its header
    // reads, whether the copy is good or not.
    void Saw(const std::string& copy);

    std::string name;
    Uint32 version;
    DiskFolder* folder;
    std::string text;          // reused for reads and writes
    std::string read[2];       // each file as the last Read found it
    bool readOnly;
    bool newerFound;
    std::string readOnlyWhy;
    bool seen;                 // a sequence has been seen or written
    Uint32 highest;            // the latest of them
    int durable;               // the slot of the newest copy known on the disk, or -1
    std::string durableText;   // its text
    int nextSlot;              // where a write goes while no copy is known
    bool lent;                 // another thread has the pair
};
