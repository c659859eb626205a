// The two copies of a record on a folder in memory, whose listing comes in
// order of name and which can have a budget of bytes, as the browser's
// storage has: which copy a write may replace, the sequence it takes, what
// a read makes of what it finds, and which set-aside copies are kept.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "store/crc32.h"
#include "store/disk_folder.h"
#include "store/save_writer.h"
#include "store/slots.h"

namespace {

// One folder of files in memory (the folder's name is not looked at).
class MemoryFiles : public platform::Files {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;     // names that are folders, not files
    std::set<std::string> failReads;   // names that cannot be read now
    std::set<std::string> failWrites;  // names whose writes fail, leaving them as they were
    size_t budget;
    Uint32 writeMs;                    // each write takes this long, as a slow card's

    MemoryFiles() : budget(0), writeMs(0) {}

    platform::FileResult Read(const std::string&, const std::string& name, size_t maxBytes,
                              std::string* data, std::string* problem)
    {
        if (failReads.count(name)) {
            *problem = "cannot read " + name + ": Input/output error";
            return platform::FILE_FAILED;
        }
        if (folders.count(name)) {
            *problem = name + " is a folder";
            return platform::FILE_UNFIT;
        }
        std::map<std::string, std::string>::iterator f = files.find(name);
        if (f == files.end())
            return platform::FILE_MISSING;
        if (f->second.size() > maxBytes)
            return platform::FILE_UNFIT;
        *data = f->second;
        return platform::FILE_READ;
    }
    bool Write(const std::string&, const std::string& name, const std::string& data, bool* created,
               std::string* problem)
    {
        *created = false;
        if (failWrites.count(name)) {
            *problem = "cannot write " + name + ": Input/output error";
            return false;
        }
        *created = files.count(name) == 0;
        files[name] = data;
        SDL_Delay(writeMs);
        return true;
    }
    bool Remove(const std::string&, const std::string& name, std::string* problem)
    {
        if (folders.count(name)) {
            *problem = "cannot remove " + name + ": Directory not empty";
            return false;
        }
        files.erase(name);
        return true;
    }
    bool Rename(const std::string&, const std::string& from, const std::string& to, std::string* problem)
    {
        if (!files.count(from)) {
            *problem = "cannot rename " + from + ": No such file or directory";
            return false;
        }
        files[to] = files[from];
        files.erase(from);
        return true;
    }
    platform::FolderResult MakeFolder(const std::string&, std::string*) { return platform::FOLDER_THERE; }
    bool SyncFolder(const std::string&, std::string*) { return true; }
    bool List(const std::string&, std::vector<std::string>* names, std::string*)
    {
        names->clear();
        std::set<std::string> all(folders);
        for (std::map<std::string, std::string>::iterator f = files.begin(); f != files.end(); ++f)
            all.insert(f->first);
        names->assign(all.begin(), all.end());
        return true;
    }
    platform::LockResult Lock(const std::string&, int*, std::string*) { return platform::LOCK_TAKEN; }
    void Unlock(int) {}
    size_t AsideBudget() { return budget; }
};

std::string Sealed(Uint32 sequence, const std::string& body, Uint32 version = 1)
{
    std::string text;
    SlotPair::Seal("game", version, sequence, body, &text);
    return text;
}

// A copy whose checksum is wrong, with a header that still reads.
std::string Damaged(Uint32 sequence)
{
    std::string text = Sealed(sequence, "damaged\n");
    text[text.size() - 2] = text[text.size() - 2] == '0' ? '1' : '0';
    return text;
}

// A pair of "game" files, version 1, on files in memory.
struct Memory {
    Memory() : disk(&files, "saves"), slots("game", 1, &disk) {}

    // Reads as a start does, taking the newest good copy: its body, or "".
    std::string Start()
    {
        copies.clear();
        damaged.clear();
        slots.Read(&copies, &damaged, &problem);
        if (copies.empty())
            return "";
        slots.Took(copies[0].slot);
        return copies[0].body;
    }
    // The sequence in a file's header, or -1.
    long SequenceOf(const std::string& name)
    {
        unsigned long sequence;
        size_t line = files.files[name].find('\n');
        if (line == std::string::npos ||
            sscanf(files.files[name].c_str() + line + 1, "seq %lu", &sequence) != 1)
            return -1;
        return (long)sequence;
    }

    MemoryFiles files;
    DiskFolder disk;
    SlotPair slots;
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
};

} // namespace

// A write takes a sequence past every one a read saw, in a good copy or in
// the header of a damaged one, counting round the wrap; and it never goes
// over the copy taken as the newest.
TEST(SlotPairInMemory, AWriteTakesTheNextSequenceAndLeavesTheNewestCopy)
{
    const struct {
        const char* what;
        std::string game0, game1;
        const char* kept;   // the body taken
        const char* over;   // the file the write goes to
        long sequence;      // and its sequence
    } cases[] = {
        {"none", "", "", "", "game.0", 1},
        {"the newest in slot 0", Sealed(5, "five\n"), Sealed(4, "four\n"), "five\n", "game.1", 6},
        {"the newest in slot 1", Sealed(4, "four\n"), Sealed(5, "five\n"), "five\n", "game.0", 6},
        {"one copy, in slot 1", "", Sealed(3, "three\n"), "three\n", "game.0", 4},
        {"a damaged later copy after a good one", Sealed(5, "five\n"), Damaged(9), "five\n", "game.1", 10},
        {"a damaged later copy before a good one", Damaged(9), Sealed(5, "five\n"), "five\n", "game.0", 10},
        {"the last sequence there is", Sealed(4294967295u, "last\n"), "", "last\n", "game.1", 0},
        {"past the wrap", Sealed(4294967295u, "old\n"), Sealed(1, "new\n"), "new\n", "game.0", 2},
        {"a header with a word more", Sealed(5, "five\n"), "zarnel game 1\nseq 50 1\n", "five\n", "game.1", 6},
        {"no header at all", "", "nothing\n", "", "game.0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Memory m;
        if (!c.game0.empty())
            m.files.files["game.0"] = c.game0;
        if (!c.game1.empty())
            m.files.files["game.1"] = c.game1;
        std::map<std::string, std::string> before = m.files.files;
        EXPECT_EQ(m.Start(), c.kept);
        ASSERT_EQ(m.slots.Write("new\n", &m.problem), SlotPair::DONE) << m.problem;
        EXPECT_EQ(m.SequenceOf(c.over), c.sequence);
        std::string other = std::string(c.over) == "game.0" ? "game.1" : "game.0";
        EXPECT_EQ(m.files.files[other], before[other]) << "the other file is as it was";
    }
}

// A read says what it found each time afresh: a file that could not be
// read before and can now makes the pair writable again; each file holding
// no good copy is one damage.
TEST(SlotPairInMemory, EachReadSaysWhatItFoundNow)
{
    Memory m;
    m.files.files["game.0"] = Sealed(2, "two\n");
    m.files.folders.insert("game.1");
    m.files.failReads.insert("game.0");
    EXPECT_FALSE(m.slots.Read(&m.copies, &m.damaged, &m.problem));
    EXPECT_NE(m.problem.find("Input/output error"), std::string::npos) << m.problem;
    ASSERT_EQ(m.damaged.size(), 1u);
    EXPECT_EQ(m.damaged[0].slot, 1);
    EXPECT_EQ(m.damaged[0].why, "game.1 is a folder");
    EXPECT_TRUE(m.slots.ReadOnly());

    m.files.failReads.clear();
    m.problem.clear();
    EXPECT_TRUE(m.slots.Read(&m.copies, &m.damaged, &m.problem)) << m.problem;
    EXPECT_FALSE(m.slots.ReadOnly());
    ASSERT_EQ(m.copies.size(), 1u) << "the vectors hold this read's alone";
    EXPECT_EQ(m.copies[0].body, "two\n");
    EXPECT_EQ(m.damaged.size(), 1u);
    m.slots.Took(m.copies[0].slot);
    m.files.folders.clear();
    EXPECT_EQ(m.slots.Write("three\n", &m.problem), SlotPair::DONE) << m.problem;
    EXPECT_TRUE(m.slots.Read(&m.copies, &m.damaged, &m.problem)) << m.problem;
    ASSERT_EQ(m.copies.size(), 2u);
    EXPECT_EQ(m.copies[0].body, "three\n");
    EXPECT_EQ(m.copies[1].body, "two\n");
    EXPECT_TRUE(m.damaged.empty());

    // A file that cannot be read and a newer version's: the first reason
    // stands.
    Memory both;
    both.files.files["game.1"] = Sealed(7, "later\n", 2);
    both.files.files["game.0"] = Sealed(6, "six\n");
    both.files.failReads.insert("game.0");
    EXPECT_FALSE(both.slots.Read(&both.copies, &both.damaged, &both.problem));
    EXPECT_TRUE(both.slots.NewerFound());
    EXPECT_NE(both.problem.find("Input/output error"), std::string::npos) << both.problem;
}

// Removal takes both files, and the next write then starts afresh in slot
// 0, whatever slot the last write tried; a removal the disk refuses fails.
TEST(SlotPairInMemory, AfterARemovalWritesStartAfresh)
{
    Memory m;
    m.Start();
    ASSERT_EQ(m.slots.Write("one\n", &m.problem), SlotPair::DONE);  // game.0
    m.files.failWrites.insert("game.1");
    ASSERT_EQ(m.slots.Write("two\n", &m.problem), SlotPair::FAILED);
    m.files.failWrites.clear();
    m.files.folders.insert("game.1"); // the older, which goes first
    ASSERT_EQ(m.slots.Remove(&m.problem), SlotPair::FAILED);
    EXPECT_NE(m.problem.find("Directory not empty"), std::string::npos) << m.problem;
    m.files.folders.clear();
    ASSERT_EQ(m.slots.Remove(&m.problem), SlotPair::DONE) << m.problem;
    EXPECT_TRUE(m.files.files.empty());
    ASSERT_EQ(m.slots.Write("again\n", &m.problem), SlotPair::DONE) << m.problem;
    EXPECT_EQ(m.files.files.count("game.0"), 1u);
    EXPECT_EQ(m.files.files.count("game.1"), 0u);
    ASSERT_EQ(m.slots.Write("and again\n", &m.problem), SlotPair::DONE) << m.problem;
    EXPECT_EQ(m.files.files.count("game.1"), 1u);
}

// A copy gone from the disk, or that cannot be read now, is no sign of
// another copy of the game: the next write goes where it would have gone.
TEST(SlotPairInMemory, ACopyGoneFromTheDiskIsNoOtherWriters)
{
    const struct {
        const char* what;
        std::vector<const char*> gone;
        std::vector<const char*> unreadable;
    } cases[] = {
        {"the newest gone", {"game.1"}, {}},
        {"the older gone", {"game.0"}, {}},
        {"both gone", {"game.0", "game.1"}, {}},
        {"the newest unreadable", {}, {"game.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Memory m;
        m.Start();
        ASSERT_EQ(m.slots.Write("one\n", &m.problem), SlotPair::DONE) << m.problem;
        ASSERT_EQ(m.slots.Write("two\n", &m.problem), SlotPair::DONE) << m.problem; // game.1, the newest
        for (const char* name : c.gone)
            m.files.files.erase(name);
        m.files.failReads.insert(c.unreadable.begin(), c.unreadable.end());
        ASSERT_EQ(m.slots.Write("three\n", &m.problem), SlotPair::DONE) << m.problem;
        EXPECT_EQ(m.files.files["game.0"], Sealed(3, "three\n"));
    }
}

// Set-aside copies are known by their names alone: "game.<slot>.bad" of
// earlier versions and "game.<slot>.bad.<n>". Other names are never
// counted, renumbered or removed.
TEST(SlotPairInMemory, SetAsideCopiesAreKnownByTheirNames)
{
    const struct {
        const char* what;
        std::vector<std::string> there;
        int slot; // set aside
        const char* keptAs;
    } cases[] = {
        {"none", {}, 0, "game.0.bad.1"},
        {"an earlier version's", {"game.0.bad"}, 0, "game.0.bad.1"},
        {"the other slot's", {"game.1.bad.7"}, 0, "game.0.bad.8"},
        {"the first name listed", {"game.0.bad.9"}, 1, "game.1.bad.10"},
        {"numbers with noughts", {"game.1.bad.20", "game.0.bad.3"}, 0, "game.0.bad.21"},
        {"nine digits", {"game.0.bad.123456789"}, 0, "game.0.bad.123456790"},
        {"not ours",
         {"game.2.bad.40", "game.0.bad.5a", "game.0.bad.", "game.0.badx5", "game.0.bad.1234567890", "save.0.bad.41",
          "games.0.bad.42", "game.0.bed.43", "game.0.ba"},
         0, "game.0.bad.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Memory m;
        for (const std::string& name : c.there)
            m.files.files[name] = "set aside\n";
        m.files.files[c.slot ? "game.1" : "game.0"] = "damaged\n";
        std::string keptAs;
        ASSERT_TRUE(m.slots.SetAside(c.slot, &keptAs, &m.problem)) << m.problem;
        EXPECT_EQ(keptAs, c.keptAs);
        EXPECT_EQ(m.files.files[keptAs], "damaged\n");
        for (const std::string& name : c.there)
            EXPECT_EQ(m.files.files.count(name), 1u) << name;
    }

    // Past the number kept the oldest goes, wherever its name sorts; other
    // names stay.
    const std::vector<int> numbers[] = {{2, 3, 4, 5, 6, 7, 8, 9}, {10, 2, 3, 4, 5, 6, 7, 8}};
    for (const std::vector<int>& kept : numbers) {
        Memory m;
        ASSERT_EQ(kept.size(), (size_t)SlotPair::asideKept);
        for (int n : kept)
            m.files.files["game.0.bad." + std::to_string(n)] = "old\n";
        m.files.files["game.0.bad."] = "not ours\n";
        m.files.files["game.0.bad.x"] = "not ours\n";
        m.files.files["game.1"] = "damaged\n";
        std::string keptAs;
        ASSERT_TRUE(m.slots.SetAside(1, &keptAs, &m.problem)) << m.problem;
        EXPECT_EQ(keptAs, "game.1.bad." + std::to_string(kept[0] == 10 ? 11 : 10));
        EXPECT_EQ(m.files.files.count("game.0.bad.2"), 0u) << "the oldest";
        EXPECT_EQ(m.files.files.count("game.0.bad.3"), 1u);
        EXPECT_EQ(m.files.files.count("game.0.bad."), 1u);
        EXPECT_EQ(m.files.files.count("game.0.bad.x"), 1u);
        EXPECT_EQ(m.files.files.size(), (size_t)SlotPair::asideKept + 2);
    }

    // A file gone meanwhile is not set aside.
    Memory gone;
    std::string keptAs;
    EXPECT_FALSE(gone.slots.SetAside(0, &keptAs, &gone.problem));
}

// Where the machine has a budget of bytes for set-aside copies, the oldest
// go until the rest fit, the new one too if it alone does not.
TEST(SlotPairInMemory, SetAsideCopiesStayWithinTheBudget)
{
    const struct {
        const char* what;
        size_t budget;
        size_t newBytes;
        std::vector<const char*> kept; // of game.0.bad.1 (40 bytes) and .2 (40), and the new .3
    } cases[] = {
        {"all fit exactly", 100, 20, {"game.0.bad.1", "game.0.bad.2", "game.0.bad.3"}},
        {"a byte over", 100, 21, {"game.0.bad.2", "game.0.bad.3"}},
        {"the new one alone too large", 50, 60, {}},
        {"room for one byte", 1, 1, {"game.0.bad.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Memory m;
        m.files.budget = c.budget;
        m.files.files["game.0.bad.1"] = std::string(40, 'a');
        m.files.files["game.0.bad.2"] = std::string(40, 'b');
        m.files.files["game.0"] = std::string(c.newBytes, 'c');
        std::string keptAs;
        ASSERT_TRUE(m.slots.SetAside(0, &keptAs, &m.problem)) << m.problem;
        std::vector<const char*> kept;
        for (const char* name : {"game.0.bad.1", "game.0.bad.2", "game.0.bad.3"}) {
            if (m.files.files.count(name))
                kept.push_back(name);
        }
        EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.end()),
                  std::vector<std::string>(c.kept.begin(), c.kept.end()));
        EXPECT_EQ(keptAs, m.files.files.count("game.0.bad.3") ? "game.0.bad.3" : "");
    }

    // An oldest copy that cannot be removed (a folder under its name)
    // stops the removals: none newer goes before it.
    Memory m;
    m.files.budget = 50;
    m.files.folders.insert("game.0.bad.1");
    m.files.files["game.0.bad.2"] = std::string(40, 'b');
    m.files.files["game.0"] = std::string(20, 'c');
    std::string keptAs;
    ASSERT_TRUE(m.slots.SetAside(0, &keptAs, &m.problem)) << m.problem;
    EXPECT_EQ(keptAs, "game.0.bad.3");
    EXPECT_EQ(m.files.files.count("game.0.bad.2"), 1u);
    EXPECT_EQ(m.files.files.count("game.0.bad.3"), 1u);
}

TEST(SlotPairInMemory, MoreDamageIsRefusedWithItsReason)
{
    std::string head = "zarnel game 1\nseq 3\nsize 6";
    char crc[24];
    snprintf(crc, sizeof crc, "crc %08lx\n", (unsigned long)Crc32(head.data(), head.size()));
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"a checksum alone", "crc 00000000\n", "not a game file"},
        {"a short line", "zarnel\n", "cut short"},
        {"the checksum mid line", head + crc, "cut short"},
    };
    for (const auto& c : cases) {
        Uint32 version, sequence;
        std::string body, why;
        EXPECT_EQ(SlotPair::Unseal("game", 1, c.text, &version, &sequence, &body, &why), SlotPair::DAMAGED)
            << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }

    // The ends of the ranges: the last sequence is a sequence, the last
    // version a newer one.
    Uint32 version, sequence;
    std::string body, why;
    EXPECT_EQ(SlotPair::Unseal("game", 1, Sealed(4294967295u, "x\n"), &version, &sequence, &body, &why),
              SlotPair::SEALED) << why;
    EXPECT_EQ(sequence, 4294967295u);
    EXPECT_EQ(SlotPair::Unseal("game", 1, Sealed(1, "x\n", 4294967295u), &version, &sequence, &body, &why),
              SlotPair::NEWER) << why;
}

// Without a thread (the browser's case) each job is done in the caller's
// frame: on the disk when the call returns.
TEST(SaveWriterWithoutAThread, EachJobIsDoneAtOnce)
{
    Memory game, records;
    SaveWriter writer(&game.slots, &records.slots);
    std::string body = "one\n";
    writer.Write(SaveWriter::GAME, &body);
    EXPECT_TRUE(body.empty()) << "the writer took the text";
    EXPECT_EQ(game.files.files["game.0"], Sealed(1, "one\n"));
    for (Uint32 i = 2; i <= 4; i++) {
        body = "body " + std::to_string(i) + "\n";
        writer.Write(SaveWriter::GAME, &body);
        EXPECT_TRUE(body.empty()) << "the writer took the text, and left none of its own";
        EXPECT_EQ(game.files.files[i % 2 ? "game.0" : "game.1"], Sealed(i, "body " + std::to_string(i) + "\n"));
    }
    writer.Remove(SaveWriter::GAME);
    EXPECT_TRUE(game.files.files.empty());
    EXPECT_TRUE(writer.Wait(0));
    SaveWriter::Result result;
    EXPECT_FALSE(writer.NextResult(&result));

    // A failure is there to report at once.
    game.files.failReads.insert("game.0");
    game.Start();
    body = "three\n";
    writer.Write(SaveWriter::GAME, &body);
    ASSERT_TRUE(writer.NextResult(&result));
    EXPECT_EQ(result.outcome, SlotPair::READ_ONLY);
    EXPECT_TRUE(writer.Stop(0));
}

// With a thread, Wait says whether the jobs are done within its time.
TEST(SaveWriterWithAThread, WaitSaysWhetherAJobIsStillUnderWay)
{
    Memory game, records;
    game.files.writeMs = 300;
    SaveWriter writer(&game.slots, &records.slots);
    writer.Start();
    std::string body = "slow\n";
    writer.Write(SaveWriter::GAME, &body);
    EXPECT_FALSE(writer.Wait(10)) << "the write takes 300 ms";
    EXPECT_TRUE(writer.Wait(60000));
    EXPECT_EQ(game.files.files["game.0"], Sealed(1, "slow\n"));
    EXPECT_TRUE(writer.Stop(60000));
}

// A new writer has no job waiting, whatever the memory it was made in held
// before: started and stopped, it leaves the disk as it found it.
TEST(SaveWriterWithAThread, ANewWriterHasNoJob)
{
    Memory game, records;
    game.files.files["game.0"] = Sealed(1, "kept\n");
    EXPECT_EQ(game.Start(), "kept\n");
    records.Start();
    alignas(SaveWriter) unsigned char place[sizeof(SaveWriter)];
    memset(place, 0xFF, sizeof place);
    SaveWriter* writer = new (place) SaveWriter(&game.slots, &records.slots);
    writer->Start();
    EXPECT_TRUE(writer->Wait(60000));
    EXPECT_TRUE(writer->Stop(60000));
    SaveWriter::Result result;
    EXPECT_FALSE(writer->NextResult(&result));
    writer->~SaveWriter();
    EXPECT_EQ(game.files.files.size(), 1u);
    EXPECT_EQ(game.files.files["game.0"], Sealed(1, "kept\n"));
    EXPECT_TRUE(records.files.files.empty());
}

#ifndef NDEBUG
// From Start until Stop the pairs are the writer thread's: debug builds
// stop a read of them on the game's thread, and let it be again after.
TEST(SaveWriterDeathTest, ThePairsAreTheThreadsFromStartUntilStop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Memory game, records;
    SaveWriter writer(&game.slots, &records.slots);
    writer.Start();
    EXPECT_DEATH(game.Start(), "lent");
    EXPECT_DEATH(records.Start(), "lent");
    ASSERT_TRUE(writer.Stop(60000));
    game.files.files["game.0"] = Sealed(1, "after\n");
    EXPECT_EQ(game.Start(), "after\n");
    EXPECT_EQ(records.Start(), "");
}
#endif
