#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// One record kept in two files, <name>.0 and <name>.1, written in turn: a
// write goes to the file that does not hold the newest good copy, with the
// next sequence number, so that a write cut at any byte (a crash, a power
// switch) still leaves the copy before it. Rename cannot be trusted to be
// atomic on the console's FAT card; two copies need nothing of the file
// system but that a finished, flushed write stays written.
//
// A copy is text: "zarnel <name> 1" (the format version), "seq <n>", the
// body's lines, and last "crc <8 hex digits>", the CRC-32 of everything
// before that line. A copy that is cut short, or whose checksum, version or
// sequence line is wrong, is no good copy.
class SlotPair {
public:
    // The biggest copy read: a save with the longest history is far smaller.
    enum { maxBytes = 1 << 20 };

    struct Copy {
        int slot;        // 0 or 1
        Uint32 sequence; // later writes have later numbers
        std::string body;
    };
    struct Damage {
        int slot;
        std::string why; // "cut short", "bad checksum", the read error...
    };

    // name is both the files' name and the record's kind.
    SlotPair(const char* name);

    // The folder that holds the files (see platform::StateFolder).
    void SetFolder(const std::string& folder) { this->folder = folder; }
    const std::string& Folder() const { return folder; }

    // Reads both files: good copies go to copies, newest first; files that
    // exist but hold no good copy go to damaged.
    void Read(std::vector<Copy>* copies, std::vector<Damage>* damaged);
    // Writes body (whole lines) as the newest copy. False, with *problem
    // set, when the file cannot be written; the copy before stays.
    bool Write(const std::string& body, std::string* problem);
    // Removes both files.
    bool Remove(std::string* problem);
    // Keeps a damaged file as <name>.<slot>.bad, out of the way of the
    // next write.
    bool SetAside(int slot, std::string* problem);

    // "<name>.<slot>".
    std::string FileName(int slot) const;

    // A copy's whole text for a body; and the other way: the body and
    // sequence of a copy's text, or false with *why set.
    static std::string Seal(const char* name, Uint32 sequence, const std::string& body);
    static void Seal(const char* name, Uint32 sequence, const std::string& body, std::string* text);
    static bool Open(const char* name, const std::string& text, Uint32* sequence,
                     std::string* body, std::string* why);

private:
    // The slot and sequence of the newest copy for the next write; false
    // when no good copy is left to keep.
    bool NextWrite(int* slot, Uint32* sequence);

    std::string name;
    std::string folder;
    std::string text;    // reused for reads and writes
    std::string other;   // reused for reads
    // The copy this pair last wrote, while it may still be the newest.
    bool wrote;
    int wroteSlot;
    Uint32 wroteSequence;
    std::string wroteText;
};
