/*
 * Keeps a record in two alternating files and decides which copy may be trusted, replaced or put
 * aside. Read unseals both files and sorts the good copies; the caller then names its choice with
 * Took, and Write seals a new body into the other slot. Write and Remove first refuse a read-only
 * pair, then have StillOurs look for another writer. The sequence floor in highest and the newest
 * copy in durable and durableText link these steps, while text is scratch space that reads and
 * writes overwrite.
 */
#include "store/slots.h"

#include <assert.h>
#include <stdlib.h>
#include <string.h>

#include "store/crc32.h"
#include "store/disk_folder.h"
#include "store/line_reader.h"
#include "store/text_line.h"

namespace {

// a is later than b, counting round the sequence's wrap.
bool Later(Uint32 a, Uint32 b)
{
    // The unsigned difference read as signed survives the wrap: 2 - 0xFFFFFFFF is 3, so 2 is
    // later. This holds while the two numbers are less than 2^31 apart.
    return (Sint32)(a - b) > 0;
}

// The sequence in a copy's header, if its first two lines read as one.
bool HeaderSequence(const std::string& text, Uint32* sequence)
{
    // The first line is passed over unchecked and no checksum is tested, so a damaged copy can
    // still give its number.
    LineReader reader(text);
    return reader.NextLine() && reader.NextLine() && reader.Word("seq") &&
           reader.Unsigned(0xFFFFFFFFu, sequence) && reader.LineEnd();
}

// The number of a set-aside copy of the record: "<name>.<slot>.bad.<n>"
// gives n, and the single "<name>.<slot>.bad" of earlier versions 0.
bool AsideNumber(const std::string& record, const std::string& file, Uint32* number)
{
    std::string head = record + ".";
    // The 5 covers the slot digit and ".bad", so the fixed positions read below lie inside the
    // name.
    if (file.compare(0, head.size(), head) != 0 || file.size() < head.size() + 5)
        return false;
    size_t at = head.size();
    if ((file[at] != '0' && file[at] != '1') || file.compare(at + 1, 4, ".bad") != 0)
        return false;
    at += 5;
    if (at == file.size()) {
        *number = 0;
        return true;
    }
    // The dot and at most nine digits may follow, which keeps n within 999999999 and clear of
    // overflow.
    if (file[at] != '.' || at + 1 == file.size() || file.size() - at > 10)
        return false;
    Uint32 n = 0;
    for (size_t i = at + 1; i < file.size(); i++) {
        if (file[i] < '0' || file[i] > '9')
            return false;
        n = n * 10 + (Uint32)(file[i] - '0');
    }
    *number = n;
    return true;
}

// A lower number means an older file. The bytes stay 0 unless the machine has a budget.
struct Aside {
    Uint32 number;
    std::string file;
    size_t bytes;
};

} // namespace

SlotPair::SlotPair(const char* fileName, Uint32 fileVersion, DiskFolder* disk)
    : name(fileName), version(fileVersion), folder(disk), readOnly(false), newerFound(false),
      seen(false), highest(0), durable(-1), nextSlot(0), lent(false)
{
}

const std::string& SlotPair::Folder() const
{
    return folder->Path();
}

std::string SlotPair::FileName(int slot) const
{
    return name + (slot == 0 ? ".0" : ".1");
}

// The checksum covers all the text gathered before its own line, so that line must come last. A
// body that is not empty must end in a newline, or Unseal calls the copy cut short. It must not be
// the same string as *text, which is cleared first.
void SlotPair::Seal(const char* name, Uint32 version, Uint32 sequence, const std::string& body,
                    std::string* text)
{
    text->clear();
    AppendWord(text, "zarnel");
    AppendWord(text, name);
    AppendUnsigned(text, version);
    EndLine(text);
    AppendLine(text, "seq", sequence);
    *text += body;
    *text += TextLine().Add("crc ").Hex(Crc32(text->data(), text->size())).Add("\n").Text();
}

SlotPair::Sealed SlotPair::Unseal(const char* name, Uint32 newest, const std::string& text,
                                  Uint32* version, Uint32* sequence, std::string* body,
                                  std::string* why)
{
    // The checksum line closes every whole copy: without it the copy was
    // cut short.
    static const size_t crcLine = 13; // "crc " + 8 digits + newline
    if (text.size() < crcLine || text[text.size() - 1] != '\n' ||
        text.compare(text.size() - crcLine, 4, "crc ") != 0 ||
        (text.size() > crcLine && text[text.size() - crcLine - 1] != '\n')) {
        *why = "cut short";
        return DAMAGED;
    }
    size_t sealed = text.size() - crcLine;
    std::string last = text.substr(sealed);
    LineReader crcReader(last);
    Uint32 crc;
    if (!crcReader.NextLine() || !crcReader.Word("crc") || !crcReader.Bits(&crc) ||
        !crcReader.LineEnd()) {
        *why = "cut short";
        return DAMAGED;
    }
    // Checked before the header is parsed, so the complaints below concern text that was sealed
    // that way, not text altered later.
    if (Crc32(text.data(), sealed) != crc) {
        *why = "bad checksum";
        return DAMAGED;
    }

    std::string head = text.substr(0, sealed);
    LineReader reader(head);
    if (!reader.NextLine() || !reader.Word("zarnel") || !reader.Word(name)) {
        *why = std::string("not a ") + name + " file";
        return DAMAGED;
    }
    if (!reader.Unsigned(0xFFFFFFFFu, version) || *version == 0 || !reader.LineEnd()) {
        *why = "no format version";
        return DAMAGED;
    }
    if (!reader.NextLine() || !reader.Word("seq") || !reader.Unsigned(0xFFFFFFFFu, sequence) ||
        !reader.LineEnd()) {
        *why = "no sequence number";
        return DAMAGED;
    }
    // The sequence is already set here, since Read ranks a newer copy by it; *body is left alone.
    if (*version > newest)
        return NEWER;
    // The body starts after the second newline: in "zarnel game 3", "seq 7" the newlines are at 13
    // and 19, so it starts at 20.
    size_t bodyStart = head.find('\n', head.find('\n') + 1) + 1;
    *body = head.substr(bodyStart);
    return SEALED;
}

void SlotPair::Saw(const std::string& copy)
{
    Uint32 sequence;
    if (!HeaderSequence(copy, &sequence))
        return;
    // Without the test of seen, a first sequence of 0x80000001 would not count as later than the
    // initial 0 and would be lost.
    if (!seen || Later(sequence, highest))
        highest = sequence;
    seen = true;
}

bool SlotPair::Read(std::vector<Copy>* copies, std::vector<Damage>* damaged, std::string* problem)
{
    assert(!lent);
    copies->clear();
    damaged->clear();
    // Only the read-only state starts afresh. The sequence floor and durable carry over from
    // earlier reads and writes.
    readOnly = newerFound = false;
    readOnlyWhy.clear();
    bool newer = false;
    Uint32 newerSequence = 0;
    for (int slot = 0; slot < 2; slot++) {
        std::string why;
        read[slot].clear();
        platform::FileResult result = folder->Read(FileName(slot), maxBytes, &text, &why);
        if (result == platform::FILE_MISSING)
            continue;
        if (result == platform::FILE_FAILED) {
            // It may hold the newest copy: left as it is, and nothing
            // written over the other one either.
            if (!readOnly)
                readOnlyWhy = why;
            readOnly = true;
            continue;
        }
        Damage damage;
        damage.slot = slot;
        if (result == platform::FILE_UNFIT) {
            damage.why = why;
            damaged->push_back(damage);
            continue;
        }
        read[slot] = text;
        Saw(text);
        Copy copy;
        copy.slot = slot;
        Sealed sealed =
            Unseal(name.c_str(), version, text, &copy.version, &copy.sequence, &copy.body, &why);
        if (sealed == DAMAGED) {
            damage.why = why;
            damaged->push_back(damage);
        } else if (sealed == NEWER) {
            if (!newer || Later(copy.sequence, newerSequence))
                newerSequence = copy.sequence;
            if (!newer && !readOnly)
                readOnlyWhy = Folder() + "/" + FileName(slot) + " was saved by a newer version of the game";
            // The first reason found is the one kept in readOnlyWhy, whichever slot it came from.
            newer = newerFound = readOnly = true;
        } else if (!copies->empty() && Later(copy.sequence, (*copies)[0].sequence)) {
            copies->insert(copies->begin(), copy);
        } else {
            copies->push_back(copy);
        }
    }
    // What came before a newer version's copy is no longer the player's
    // latest.
    if (newer) {
        // Walks backwards so that erasing leaves the indexes still to visit valid. With a newer
        // version's copy at 8, a copy at 7 goes and one at 9 stays.
        for (size_t i = copies->size(); i-- > 0;) {
            if (!Later((*copies)[i].sequence, newerSequence))
                copies->erase(copies->begin() + (long)i);
        }
    }
    // The good copies found are still in *copies when this returns false.
    if (readOnly)
        *problem = readOnlyWhy;
    return !readOnly;
}

// Call it after Read and before Write: while durable is -1, a write goes to nextSlot, even if the
// newest copy is there.
void SlotPair::Took(int slot)
{
    assert(!lent);
    durable = slot;
    durableText = read[slot];
}

bool SlotPair::StillOurs(std::string* problem)
{
    // A file that is missing or cannot be read counts as unchanged.
    for (int slot = 0; slot < 2; slot++) {
        std::string why;
        platform::FileResult result = folder->Read(FileName(slot), maxBytes, &text, &why);
        if (result != platform::FILE_READ)
            continue;
        // The newest copy is as this pair left it; the other holds nothing
        // later than any this pair has seen (its own failed writes
        // included).
        Uint32 sequence;
        // With highest at 7, the other slot may hold 7 or 6, but 8 means another writer.
        bool changed = slot == durable ? text != durableText
                                       : HeaderSequence(text, &sequence) && (!seen || Later(sequence, highest));
        if (changed) {
            *problem = Folder() + "/" + FileName(slot) + " was written by another copy of the game";
            return false;
        }
    }
    return true;
}

SlotPair::Outcome SlotPair::Write(const std::string& body, std::string* problem)
{
    if (readOnly) {
        *problem = readOnlyWhy;
        return READ_ONLY;
    }
    if (!StillOurs(problem))
        return FOREIGN;
    // Never over the newest copy known to be on the disk: after a failed
    // write or flush its slot is tried again, whatever a read of it shows.
    int slot = durable >= 0 ? 1 - durable : nextSlot;
    Uint32 sequence = seen ? highest + 1 : 1;
    seen = true;
    // The number is spent before the write, so a torn file left by a failure is not later than
    // highest and StillOurs accepts it on the retry.
    highest = sequence;
    Seal(name.c_str(), version, sequence, body, &text);
    if (!folder->Write(FileName(slot), text, problem)) {
        nextSlot = slot;
        return FAILED;
    }
    durable = slot;
    // Swapping saves a copy; the old text left behind is only scratch.
    durableText.swap(text);
    return DONE;
}

SlotPair::Outcome SlotPair::Remove(std::string* problem)
{
    if (readOnly) {
        *problem = readOnlyWhy;
        return READ_ONLY;
    }
    if (!StillOurs(problem))
        return FOREIGN;
    int older = durable >= 0 ? 1 - durable : 0;
    if (!folder->Remove(FileName(older), problem) || !folder->Remove(FileName(1 - older), problem))
        return FAILED;
    // The sequence floor stays, so the next write is numbered above the removed copies.
    durable = -1;
    durableText.clear();
    nextSlot = 0;
    return DONE;
}

bool SlotPair::SetAside(int slot, std::string* keptAs, std::string* problem)
{
    assert(!lent);
    std::vector<std::string> names;
    if (!folder->List(&names, problem))
        return false;
    std::vector<Aside> asides;
    Uint32 last = 0;
    // Both slots share one numbering: "game.0.bad.3" and "game.1.bad" give 3 and 0, so the next is
    // 4.
    for (size_t i = 0; i < names.size(); i++) {
        Aside aside;
        aside.file = names[i];
        aside.bytes = 0;
        if (AsideNumber(name, aside.file, &aside.number)) {
            asides.push_back(aside);
            if (aside.number > last)
                last = aside.number;
        }
    }
    TextLine number;
    number.Add(".bad.").Number((unsigned long)last + 1);
    Aside added;
    added.number = last + 1;
    added.file = FileName(slot) + number.Text();
    added.bytes = 0;
    // Nothing old is removed until the damaged file has its new name.
    if (!folder->Rename(FileName(slot), added.file, problem))
        return false;
    read[slot].clear();
    asides.push_back(added);
    *keptAs = added.file;

    // The oldest go first: past the number kept, and past the machine's
    // budget of bytes, where it has one.
    size_t budget = folder->Files()->AsideBudget();
    size_t bytes = 0;
    for (size_t i = 0; budget > 0 && i < asides.size(); i++) {
        std::string why;
        bool found = folder->Read(asides[i].file, maxBytes, &text, &why) == platform::FILE_READ;
        // A file that cannot be read counts as the full maxBytes. A budget of 0 means no byte
        // limit, and no sizes are read.
        asides[i].bytes = found ? text.size() : (size_t)maxBytes;
        bytes += asides[i].bytes;
    }
    // With a budget of 100 and files of 60 and 50 bytes, the older 60 goes and 50 remains.
    while (!asides.empty() && (asides.size() > (size_t)asideKept || (budget > 0 && bytes > budget))) {
        size_t oldest = 0;
        for (size_t i = 1; i < asides.size(); i++) {
            if (asides[i].number < asides[oldest].number)
                oldest = i;
        }
        std::string why;
        // Stops here because another pass would pick the same file again; the set-aside itself has
        // still succeeded.
        if (!folder->Remove(asides[oldest].file, &why))
            break;
        bytes -= asides[oldest].bytes;
        // The added file has the highest number, so it goes only when it alone exceeds the budget.
        if (asides[oldest].file == added.file)
            keptAs->clear();
        asides.erase(asides.begin() + (long)oldest);
    }
    return true;
}
