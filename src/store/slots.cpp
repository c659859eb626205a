#include "store/slots.h"

#include <stdio.h>
#include <string.h>

#include "platform/platform.h"
#include "store/crc32.h"
#include "store/line_reader.h"

namespace {

const char formatVersion[] = "1";

// a is later than b, counting round the sequence's wrap.
bool Later(Uint32 a, Uint32 b)
{
    return (Sint32)(a - b) > 0;
}

} // namespace

SlotPair::SlotPair(const char* name) : name(name), wrote(false), wroteSlot(0), wroteSequence(0)
{
}

std::string SlotPair::FileName(int slot) const
{
    return name + (slot == 0 ? ".0" : ".1");
}

std::string SlotPair::Seal(const char* name, Uint32 sequence, const std::string& body)
{
    std::string text;
    Seal(name, sequence, body, &text);
    return text;
}

void SlotPair::Seal(const char* name, Uint32 sequence, const std::string& body, std::string* text)
{
    text->clear();
    AppendWord(text, "zarnel");
    AppendWord(text, name);
    AppendWord(text, formatVersion);
    EndLine(text);
    AppendWord(text, "seq");
    AppendUnsigned(text, sequence);
    EndLine(text);
    *text += body;
    char crc[24];
    sprintf(crc, "crc %08lx\n", (unsigned long)Crc32(text->data(), text->size()));
    *text += crc;
}

bool SlotPair::Open(const char* name, const std::string& text, Uint32* sequence,
                    std::string* body, std::string* why)
{
    // The checksum line closes every whole copy: without it the copy was
    // cut short.
    static const size_t crcLine = 13; // "crc " + 8 digits + newline
    if (text.size() < crcLine || text[text.size() - 1] != '\n' ||
        text.compare(text.size() - crcLine, 4, "crc ") != 0 ||
        (text.size() > crcLine && text[text.size() - crcLine - 1] != '\n')) {
        *why = "cut short";
        return false;
    }
    size_t sealed = text.size() - crcLine;
    std::string last = text.substr(sealed);
    LineReader crcReader(last);
    Uint32 crc;
    if (!crcReader.NextLine() || !crcReader.Word("crc") || !crcReader.Bits(&crc) ||
        !crcReader.LineEnd()) {
        *why = "cut short";
        return false;
    }
    if (Crc32(text.data(), sealed) != crc) {
        *why = "bad checksum";
        return false;
    }

    std::string head = text.substr(0, sealed);
    LineReader reader(head);
    if (!reader.NextLine() || !reader.Word("zarnel") || !reader.Word(name)) {
        *why = std::string("not a ") + name + " file";
        return false;
    }
    if (!reader.Word(formatVersion) || !reader.LineEnd()) {
        *why = "a format this version of the game does not know";
        return false;
    }
    if (!reader.NextLine() || !reader.Word("seq") || !reader.Unsigned(0xFFFFFFFFu, sequence) ||
        !reader.LineEnd()) {
        *why = "no sequence number";
        return false;
    }
    size_t bodyStart = head.find('\n', head.find('\n') + 1) + 1;
    *body = head.substr(bodyStart);
    return true;
}

void SlotPair::Read(std::vector<Copy>* copies, std::vector<Damage>* damaged)
{
    copies->clear();
    damaged->clear();
    for (int slot = 0; slot < 2; slot++) {
        std::string problem;
        platform::FileResult result =
            platform::ReadFile(folder, FileName(slot).c_str(), maxBytes, &text, &problem);
        if (result == platform::FILE_MISSING)
            continue;
        Copy copy;
        copy.slot = slot;
        if (result == platform::FILE_READ &&
            Open(name.c_str(), text, &copy.sequence, &copy.body, &problem)) {
            if (!copies->empty() && Later(copy.sequence, (*copies)[0].sequence))
                copies->insert(copies->begin(), copy);
            else
                copies->push_back(copy);
            continue;
        }
        Damage damage;
        damage.slot = slot;
        damage.why = problem;
        damaged->push_back(damage);
    }
}

bool SlotPair::NextWrite(int* slot, Uint32* sequence)
{
    // The files are read again rather than trusted: another copy of the
    // game (another tab of the page) may have written since. When the copy
    // this pair wrote last is still there byte for byte, and the other file
    // claims no later sequence, that copy is the newest good one without a
    // second checksum of it.
    std::string problem;
    if (wrote &&
        platform::ReadFile(folder, FileName(wroteSlot).c_str(), maxBytes, &text, &problem) ==
            platform::FILE_READ &&
        text == wroteText) {
        platform::FileResult result =
            platform::ReadFile(folder, FileName(1 - wroteSlot).c_str(), maxBytes, &other, &problem);
        Uint32 otherSequence = 0;
        bool later = false;
        if (result == platform::FILE_READ) {
            LineReader reader(other);
            later = reader.NextLine() && reader.NextLine() && reader.Word("seq") &&
                    reader.Unsigned(0xFFFFFFFFu, &otherSequence) && Later(otherSequence, wroteSequence);
        }
        if (!later) {
            *slot = 1 - wroteSlot;
            *sequence = wroteSequence + 1;
            return true;
        }
    }
    std::vector<Copy> copies;
    std::vector<Damage> damaged;
    Read(&copies, &damaged);
    if (copies.empty())
        return false;
    *slot = 1 - copies[0].slot;
    *sequence = copies[0].sequence + 1;
    return true;
}

bool SlotPair::Write(const std::string& body, std::string* problem)
{
    int slot = 0;
    Uint32 sequence = 1;
    if (!NextWrite(&slot, &sequence)) {
        slot = 0;
        sequence = 1;
    }
    Seal(name.c_str(), sequence, body, &text);
    if (!platform::WriteFile(folder, FileName(slot).c_str(), text, problem)) {
        wrote = false;
        return false;
    }
    wrote = true;
    wroteSlot = slot;
    wroteSequence = sequence;
    wroteText.swap(text);
    return true;
}

bool SlotPair::Remove(std::string* problem)
{
    wrote = false;
    bool first = platform::RemoveFile(folder, FileName(0).c_str(), problem);
    bool second = platform::RemoveFile(folder, FileName(1).c_str(), problem);
    return first && second;
}

bool SlotPair::SetAside(int slot, std::string* problem)
{
    std::string from = FileName(slot);
    std::string to = from + ".bad";
    return platform::RenameFile(folder, from.c_str(), to.c_str(), problem);
}
