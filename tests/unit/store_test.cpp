// The files that keep a player's work: two sealed copies that survive a cut
// at any byte, and readers that take nothing on trust.
#include <gtest/gtest.h>

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "kit/faulty_files.h"
#include "platform/files.h"
#include "puzzle/move_history.h"
#include "store/crc32.h"
#include "store/disk_folder.h"
#include "store/history_lines.h"
#include "store/records.h"
#include "store/save_writer.h"
#include "store/saved_game.h"
#include "store/slots.h"
#include "store/text_line.h"
#include "support/game_harness.h"

namespace {

// A folder of the test's own, removed with it.
class Folder {
public:
    Folder()
    {
        char name[] = "/dev/shm/zarnel-store-XXXXXX";
        char fallback[] = "/tmp/zarnel-store-XXXXXX";
        path = access("/dev/shm", W_OK) == 0 ? mkdtemp(name) : mkdtemp(fallback);
    }
    ~Folder() { system(("rm -rf '" + path + "'").c_str()); }

    std::string Read(const std::string& name) const
    {
        std::ifstream in((path + "/" + name).c_str(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream out((path + "/" + name).c_str(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    bool Has(const std::string& name) const
    {
        return access((path + "/" + name).c_str(), F_OK) == 0;
    }

    std::string path;
};

// The newest good copy's body, or "" when there is none, read as a new
// start reads it; the pair then takes it as the newest.
std::string Newest(SlotPair& slots)
{
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    slots.Read(&copies, &damaged, &problem);
    if (copies.empty())
        return "";
    slots.Took(copies[0].slot);
    return copies[0].body;
}

// The newest good copy of the game's pair in a folder, as a reader of its
// own finds it: a pair lent to the writer's thread is the thread's alone.
std::string NewestOnDisk(platform::Files* files, const std::string& path)
{
    DiskFolder disk(files, path);
    SlotPair slots("game", 1, &disk);
    return Newest(slots);
}

std::string Sealed(const char* name, Uint32 sequence, const std::string& body, Uint32 version = 1)
{
    std::string text;
    SlotPair::Seal(name, version, sequence, body, &text);
    return text;
}

// A pair of a test's own, "game" version 1, in a folder of its own, through
// the machine's files or a shim.
struct Pair {
    explicit Pair(platform::Files* files = platform::MachineFiles())
        : disk(files, folder.path), slots("game", 1, &disk)
    {
    }
    SlotPair::Outcome Write(const std::string& body)
    {
        return slots.Write(body, &problem);
    }
    Folder folder;
    DiskFolder disk;
    SlotPair slots;
    std::string problem;
};

// A real game's 24-point deal with two moves, one of them undone.
SavedGame DealtGame()
{
    GameHarness h(3);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_DOWN);
    h.Tap(BUTTON_A);
    for (int move = 0; move < 2; move++) {
        h.Press(BUTTON_A);
        h.Press(BUTTON_RIGHT, 100);
        h.Release(BUTTON_RIGHT);
        h.Release(BUTTON_A);
        h.Tap(BUTTON_R);
    }
    h.Tap(BUTTON_B);
    SavedGame game;
    h.game->puzzle->Capture(&game);
    return game;
}

std::string Encoded(const SavedGame& game)
{
    std::string body;
    EncodeGame(game, &body);
    return body;
}

} // namespace

// The CRC a bit at a time, straight from the polynomial.
Uint32 BitwiseCrc32(const std::string& text)
{
    Uint32 crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < text.size(); i++) {
        crc ^= (Uint8)text[i];
        for (int bit = 0; bit < 8; bit++)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

TEST(Crc32, IsTheCommonCrc32)
{
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32("", 0), 0u);

    // The sliced steps and the bytes after them agree with a bit at a time,
    // at every length and start.
    std::string text;
    for (int i = 0; i < 64; i++)
        text.push_back((char)(i * 37 + 11));
    for (size_t start = 0; start < 8; start++) {
        for (size_t length = 0; start + length <= text.size(); length++)
            ASSERT_EQ(Crc32(text.data() + start, length), BitwiseCrc32(text.substr(start, length)))
                << start << "+" << length;
    }
}

// Every value at every place of an eight-byte step, the other bytes such
// that the register holds zero there (0xFF in the first four undoes the
// initial value), so that each message reaches one entry of the tables
// alone; and every value as a byte after the steps.
TEST(Crc32, EveryByteAtEveryPlaceIsThePolynomials)
{
    for (int place = 0; place < 8; place++) {
        for (int value = 0; value < 256; value++) {
            std::string step = std::string(4, '\xFF') + std::string(4, '\0');
            step[place] = (char)(place < 4 ? value ^ 0xFF : value);
            ASSERT_EQ(Crc32(step.data(), 8), BitwiseCrc32(step)) << "place " << place << ", value " << value;
        }
    }
    for (int value = 0; value < 256; value++) {
        std::string tail = std::string(8, '\0') + (char)value;
        ASSERT_EQ(Crc32(tail.data(), tail.size()), BitwiseCrc32(tail)) << "value " << value;
    }
}

// A line built piece by piece is what sprintf writes from the same pieces,
// at the edges of each number's range and width, and a line too long for
// its room is cut, never overrun.
TEST(TextLine, WritesWhatSprintfWrites)
{
    const unsigned long numbers[] = {0, 1, 9, 10, 59, 60, 99, 100, 4294967295ul, (unsigned long)-1};
    for (unsigned long n : numbers) {
        for (int width : {1, 2, 8}) {
            char expected[64];
            snprintf(expected, sizeof expected, "[%0*lu]", width, n);
            EXPECT_STREQ(TextLine().Add("[").Number(n, width).Add("]").Text(), expected) << n << ", " << width;
        }
    }
    for (Uint32 bits : {0u, 0xAu, 0x0123ABCDu, 0xFFFFFFFFu}) {
        char expected[32];
        snprintf(expected, sizeof expected, "crc %08lx\n", (unsigned long)bits);
        EXPECT_STREQ(TextLine().Add("crc ").Hex(bits).Add("\n").Text(), expected);
    }
    EXPECT_STREQ(TextLine().Text(), "");

    TextLine longLine;
    for (int i = 0; i < 20; i++)
        longLine.Add("word ").Number(1234567);
    EXPECT_EQ(strlen(longLine.Text()), 95u);
    EXPECT_EQ(std::string(longLine.Text()).substr(0, 17), "word 1234567word ");
}

TEST(SlotPair, ASealedCopyUnsealsToItsVersionSequenceAndBody)
{
    std::string text = Sealed("game", 7, "size 6\n");
    EXPECT_EQ(text.substr(0, 23), "zarnel game 1\nseq 7\nsiz");
    Uint32 version = 0, sequence = 0;
    std::string body, why;
    ASSERT_EQ(SlotPair::Unseal("game", 1, text, &version, &sequence, &body, &why), SlotPair::SEALED) << why;
    EXPECT_EQ(version, 1u);
    EXPECT_EQ(sequence, 7u);
    EXPECT_EQ(body, "size 6\n");
    // A later version's copy is whole, but not this game's to read.
    EXPECT_EQ(SlotPair::Unseal("game", 1, Sealed("game", 7, "size 6\n", 2), &version, &sequence,
                               &body, &why),
              SlotPair::NEWER);
}

TEST(SlotPair, DamagedCopiesAreRefusedWithTheirReason)
{
    std::string good = Sealed("game", 3, "size 6\nselected 0\n");
    std::string flipped = good;
    flipped[16] ^= 1;
    std::string crcless = good.substr(0, good.size() - 13);
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"empty", "", "cut short"},
        {"cut in the middle", good.substr(0, good.size() / 2), "cut short"},
        {"cut before the last newline", good.substr(0, good.size() - 1), "cut short"},
        {"a byte changed", flipped, "bad checksum"},
        {"zeros after a cut", crcless + std::string(13, '\0'), "cut short"},
        {"another kind", Sealed("records", 3, "size 6\n"), "not a game file"},
        {"a later version's number, changed by damage", "zarnel game 7" + good.substr(13), "bad checksum"},
        {"an uppercase checksum",
         good.substr(0, good.size() - 9) + "CBF43926\n", "cut short"},
    };
    for (const auto& c : cases) {
        Uint32 version, sequence;
        std::string body, why;
        EXPECT_EQ(SlotPair::Unseal("game", 1, c.text, &version, &sequence, &body, &why),
                  SlotPair::DAMAGED) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }

    // Sealed as they are, so that only what they say is wrong.
    const struct {
        const char* name;
        std::string head;
        const char* why;
    } heads[] = {
        {"version 0", "zarnel game 0\nseq 3\n", "no format version"},
        {"no sequence", "zarnel game 1\n", "no sequence number"},
        {"a sequence past 32 bits", "zarnel game 1\nseq 4294967296\n", "no sequence number"},
        {"a signed sequence", "zarnel game 1\nseq -1\n", "no sequence number"},
        {"two spaces", "zarnel  game 1\nseq 3\n", "not a game file"},
    };
    for (const auto& c : heads) {
        std::string text = c.head + "size 6\n";
        char crc[24];
        snprintf(crc, sizeof crc, "crc %08lx\n", (unsigned long)Crc32(text.data(), text.size()));
        text += crc;
        Uint32 version, sequence;
        std::string body, why;
        EXPECT_EQ(SlotPair::Unseal("game", 1, text, &version, &sequence, &body, &why),
                  SlotPair::DAMAGED) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

TEST(SlotPair, WritesAlternateAndTheNewestGoodCopyWins)
{
    Pair pair;
    Folder& folder = pair.folder;
    SlotPair& slots = pair.slots;
    EXPECT_EQ(Newest(slots), "");
    ASSERT_EQ(pair.Write("first\n"), SlotPair::DONE) << pair.problem;
    ASSERT_EQ(pair.Write("second\n"), SlotPair::DONE) << pair.problem;
    EXPECT_EQ(folder.Read("game.0"), Sealed("game", 1, "first\n"));
    EXPECT_EQ(folder.Read("game.1"), Sealed("game", 2, "second\n"));
    ASSERT_EQ(pair.Write("third\n"), SlotPair::DONE);
    EXPECT_EQ(folder.Read("game.0"), Sealed("game", 3, "third\n"));
    EXPECT_EQ(Newest(slots), "third\n");

    // The sequence counts on round its wrap.
    SlotPair wrapped("game", 1, &pair.disk);
    folder.Write("game.0", Sealed("game", 0xFFFFFFFFu, "old\n"));
    folder.Write("game.1", Sealed("game", 0, "new\n"));
    EXPECT_EQ(Newest(wrapped), "new\n");

    std::string problem;
    ASSERT_EQ(wrapped.Remove(&problem), SlotPair::DONE) << problem;
    EXPECT_FALSE(folder.Has("game.0") || folder.Has("game.1"));
    EXPECT_EQ(wrapped.Remove(&problem), SlotPair::DONE) << "removing nothing is no failure";
}

// A new write's sequence is above every one this run has seen, in a good
// copy or a damaged one: an older copy that reads again later never wins.
TEST(SlotPair, SequencesNeverGoBackwards)
{
    Pair pair;
    std::string cut = Sealed("game", 41, "cut\n");
    pair.folder.Write("game.0", cut.substr(0, cut.size() - 5));
    pair.folder.Write("game.1", Sealed("game", 7, "older\n"));
    EXPECT_EQ(Newest(pair.slots), "older\n");
    ASSERT_EQ(pair.Write("newer\n"), SlotPair::DONE);
    EXPECT_EQ(pair.folder.Read("game.0"), Sealed("game", 42, "newer\n"))
        << "over the damaged copy, past its sequence";
}

// A file that cannot be read now may hold the newest copy: both are left
// as they are, the good one still read, and nothing written this run.
TEST(SlotPair, AReadErrorLeavesBothFilesAndWritesNothing)
{
    kit::FaultyFiles files;
    Pair pair(&files);
    pair.folder.Write("game.0", Sealed("game", 5, "five\n"));
    pair.folder.Write("game.1", Sealed("game", 6, "six\n"));
    files.failReads.insert("game.1");
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    EXPECT_FALSE(pair.slots.Read(&copies, &damaged, &problem));
    EXPECT_NE(problem.find("Input/output error"), std::string::npos) << problem;
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].body, "five\n");
    EXPECT_TRUE(damaged.empty()) << "a read that fails is no damage";
    EXPECT_EQ(pair.Write("seven\n"), SlotPair::READ_ONLY);
    EXPECT_EQ(pair.slots.Remove(&problem), SlotPair::READ_ONLY);
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(pair.folder.Read("game.0"), Sealed("game", 5, "five\n"));
    EXPECT_EQ(pair.folder.Read("game.1"), Sealed("game", 6, "six\n"));
}

// An older build after a newer one: the newer copy stays byte for byte, and
// what came before it is not taken for the player's latest.
TEST(SlotPair, ANewerVersionsCopyIsLeftByteForByte)
{
    Pair pair;
    std::string newer = Sealed("game", 9, "whatever a later version keeps\n", 2);
    pair.folder.Write("game.0", Sealed("game", 8, "eight\n"));
    pair.folder.Write("game.1", newer);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    EXPECT_FALSE(pair.slots.Read(&copies, &damaged, &problem));
    EXPECT_TRUE(pair.slots.NewerFound());
    EXPECT_NE(problem.find("newer version"), std::string::npos) << problem;
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(damaged.empty());
    EXPECT_EQ(pair.Write("over it\n"), SlotPair::READ_ONLY);
    EXPECT_EQ(pair.folder.Read("game.1"), newer);
}

// After a failed flush the cache may show data the disk never got: the next
// write goes to the same slot again, never over the last copy known to be
// on the disk.
TEST(SlotPair, AFailedFlushMakesItsSlotTheNextWritesAgain)
{
    kit::FaultyFiles files;
    Pair pair(&files);
    ASSERT_EQ(pair.Write("one\n"), SlotPair::DONE);
    ASSERT_EQ(pair.Write("two\n"), SlotPair::DONE); // game.1
    files.failFlushes = 1;
    EXPECT_EQ(pair.Write("three\n"), SlotPair::FAILED);
    EXPECT_EQ(files.lastWrite, "game.0");
    EXPECT_EQ(pair.folder.Read("game.0"), Sealed("game", 3, "three\n")) << "the cache shows it";
    ASSERT_EQ(pair.Write("four\n"), SlotPair::DONE);
    EXPECT_EQ(files.lastWrite, "game.0");
    EXPECT_EQ(pair.folder.Read("game.0"), Sealed("game", 4, "four\n"));
    EXPECT_EQ(pair.folder.Read("game.1"), Sealed("game", 2, "two\n"));

    // With no copy on the disk yet, the failed slot too.
    kit::FaultyFiles fresh;
    Pair first(&fresh);
    fresh.failFlushes = 1;
    EXPECT_EQ(first.Write("one\n"), SlotPair::FAILED);
    ASSERT_EQ(first.Write("two\n"), SlotPair::DONE);
    EXPECT_EQ(first.folder.Read("game.0"), Sealed("game", 2, "two\n"));
    EXPECT_FALSE(first.folder.Has("game.1"));
}

// Another copy of the game wrote since this pair read or wrote: whatever it
// wrote stays.
TEST(SlotPair, AnotherWritersCopyIsNeverReplaced)
{
    Pair pair;
    ASSERT_EQ(pair.Write("mine\n"), SlotPair::DONE); // game.0, sequence 1
    SlotPair other("game", 1, &pair.disk);
    EXPECT_EQ(Newest(other), "mine\n");
    std::string problem;
    ASSERT_EQ(other.Write("theirs\n", &problem), SlotPair::DONE); // game.1, sequence 2
    EXPECT_EQ(pair.Write("mine again\n"), SlotPair::FOREIGN);
    EXPECT_NE(pair.problem.find("another copy"), std::string::npos) << pair.problem;
    EXPECT_EQ(pair.slots.Remove(&problem), SlotPair::FOREIGN);
    EXPECT_EQ(Newest(other), "theirs\n");

    // A copy rewritten in place is another's too.
    Pair again;
    ASSERT_EQ(again.Write("mine\n"), SlotPair::DONE);
    again.folder.Write("game.0", Sealed("game", 1, "rewritten\n"));
    EXPECT_EQ(again.Write("next\n"), SlotPair::FOREIGN);
}

// Each damaged copy set aside keeps a name of its own: none replaces an
// earlier one, and the oldest go past the number kept.
TEST(SlotPair, SetAsideCopiesAreAllKeptUpToTheirNumber)
{
    Pair pair;
    pair.folder.Write("game.0.bad", "from an earlier version\n");
    for (int i = 1; i <= SlotPair::asideKept + 2; i++) {
        std::string damaged = "damaged " + std::to_string(i) + "\n";
        pair.folder.Write(i % 2 ? "game.0" : "game.1", damaged);
        std::string keptAs, problem;
        ASSERT_TRUE(pair.slots.SetAside(i % 2 ? 0 : 1, &keptAs, &problem)) << problem;
        EXPECT_EQ(keptAs, std::string(i % 2 ? "game.0" : "game.1") + ".bad." + std::to_string(i));
        EXPECT_EQ(pair.folder.Read(keptAs), damaged);
    }
    int kept = 0;
    for (int i = 1; i <= SlotPair::asideKept + 2; i++)
        kept += pair.folder.Has(std::string(i % 2 ? "game.0" : "game.1") + ".bad." + std::to_string(i));
    EXPECT_EQ(kept, (int)SlotPair::asideKept);
    EXPECT_FALSE(pair.folder.Has("game.0.bad")) << "the oldest went first";
    EXPECT_FALSE(pair.folder.Has("game.0.bad.1"));
    EXPECT_FALSE(pair.folder.Has("game.1.bad.2"));
    EXPECT_TRUE(pair.folder.Has("game.0.bad.3"));
}

TEST(Files, TheLockHasOneHolderAndStaysOutOfALaunchedProgram)
{
    Folder folder;
    platform::Files* files = platform::MachineFiles();
    int first = -1, second = -1;
    std::string problem;
    ASSERT_EQ(files->Lock(folder.path, &first, &problem), platform::LOCK_TAKEN) << problem;
    EXPECT_EQ(files->Lock(folder.path, &second, &problem), platform::LOCK_HELD);
    EXPECT_NE(fcntl(first, F_GETFD) & FD_CLOEXEC, 0) << "a launcher started by exec must not hold it";
    files->Unlock(first);
    ASSERT_EQ(files->Lock(folder.path, &second, &problem), platform::LOCK_TAKEN) << problem;
    files->Unlock(second);
}

// Something that no save can be, put in a save's place: a pipe is neither
// read nor written, a folder is not read. The opens of either end of a pipe
// would wait for the other end if they could block: this test would then
// hang until its timeout, and a game with it.
TEST(Files, APipeOrAFolderInASavesPlaceIsNoSaveAndNeverWaitedOn)
{
    Folder folder;
    platform::Files* files = platform::MachineFiles();
    ASSERT_EQ(mkfifo((folder.path + "/game.0").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder.path + "/game.1").c_str(), 0700), 0);
    std::string data, problem;
    EXPECT_EQ(files->Read(folder.path, "game.0", 1000, &data, &problem), platform::FILE_UNFIT);
    EXPECT_NE(problem.find("game.0 is not a plain file"), std::string::npos) << problem;
    EXPECT_EQ(files->Read(folder.path, "game.1", 1000, &data, &problem), platform::FILE_UNFIT);
    EXPECT_NE(problem.find("game.1 is a folder"), std::string::npos) << problem;
    bool created = true;
    problem.clear();
    EXPECT_FALSE(files->Write(folder.path, "game.0", "a save\n", &created, &problem));
    EXPECT_FALSE(created);
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
}

// With the standard descriptors in `closed` shut, the lock taken and a save
// written, written again and read back, then a line written to each of those shut: 0 when
// every step worked and each write found nothing open. errno says EINTR
// before each step, as an interrupted call earlier in the game leaves it:
// only a call that failed is tried again. The lock takes the lowest number
// free above the three, as open itself would, so that a game near its limit
// of descriptors is refused no sooner.
namespace {
int UseFilesWithoutStandardOnes(const std::string& folder, const std::vector<int>& closed)
{
    for (size_t i = 0; i < closed.size(); i++)
        close(closed[i]);
    int probe = open("/dev/null", O_RDONLY);
    int lowest = fcntl(probe, F_DUPFD, 3);
    close(lowest);
    close(probe);
    platform::Files* files = platform::MachineFiles();
    int lock = -1;
    bool created = false;
    std::string problem, data;
    errno = EINTR;
    if (files->Lock(folder, &lock, &problem) != platform::LOCK_TAKEN)
        return 2;
    if (lock != lowest)
        return 3;
    errno = EINTR;
    if (!files->Write(folder, "game.0", "a first save\n", &created, &problem))
        return 4;
    errno = EINTR;
    if (!files->Write(folder, "game.0", "a save\n", &created, &problem) || created)
        return 4;
    errno = EINTR;
    if (files->Read(folder, "game.0", 1000, &data, &problem) != platform::FILE_READ)
        return 5;
    for (size_t i = 0; i < closed.size(); i++)
        if (write(closed[i], "stray\n", 6) >= 0)
            return 6 + closed[i];
    return 0;
}
} // namespace

// A game started with standard input, output or error closed (by a
// launcher, or a shell's 2>&-): the files it opens, the lock it holds for
// its whole run above all, take numbers above those three, so that what is
// written to them later (a printf, a perror) never lands in a player's
// file. In a child process, which closes its own.
TEST(FilesDeathTest, AFileNeverTakesTheNumberOfStandardInputOutputOrError)
{
    const std::vector<int> cases[] = {{0, 1, 2}, {1, 2}, {2}, {0}};
    for (const auto& closed : cases) {
        SCOPED_TRACE(::testing::PrintToString(closed) + " closed");
        Folder folder;
        EXPECT_EXIT(_exit(UseFilesWithoutStandardOnes(folder.path, closed)), testing::ExitedWithCode(0), "");
        EXPECT_EQ(folder.Read("lock"), "") << "a line for a standard descriptor went into the lock";
        EXPECT_EQ(folder.Read("game.0"), "a save\n");
    }
}

// The writer takes the newest job of each kind: a body that waits is
// replaced by a newer one, a write that waits by a removal and a removal by
// a write, and the disk never sees the jobs replaced.
TEST(SaveWriter, ANewerJobReplacesOneNotYetStarted)
{
    kit::FaultyFiles files;
    Pair game(&files);
    DiskFolder recordsDisk(&files, game.folder.path);
    SlotPair records("records", 1, &recordsDisk);
    SaveWriter writer(&game.slots, &records);
    writer.Start();
    files.HoldWrites();
    std::string body = "first\n";
    writer.Write(SaveWriter::GAME, &body);
    EXPECT_TRUE(body.empty()) << "the writer took the text";
    files.AwaitHeldWrite(); // the first is under way
    for (int i = 2; i <= 5; i++) {
        body = "body " + std::to_string(i) + "\n";
        writer.Write(SaveWriter::GAME, &body);
    }
    files.ReleaseWrites();
    ASSERT_TRUE(writer.Wait(5000));
    EXPECT_EQ(files.writes, 2) << "the first, and the newest of those that waited";
    EXPECT_EQ(NewestOnDisk(&files, game.folder.path), "body 5\n");
    SaveWriter::Result result;
    EXPECT_FALSE(writer.NextResult(&result)) << "done writes leave nothing to report";

    // A write replaces a removal that waits...
    files.HoldWrites();
    body = "under way\n";
    writer.Write(SaveWriter::GAME, &body);
    files.AwaitHeldWrite();
    writer.Remove(SaveWriter::GAME);
    body = "kept\n";
    writer.Write(SaveWriter::GAME, &body);
    files.ReleaseWrites();
    ASSERT_TRUE(writer.Wait(5000));
    EXPECT_EQ(files.writes, 4);
    EXPECT_TRUE(game.folder.Has("game.0") && game.folder.Has("game.1")) << "nothing was removed";
    EXPECT_EQ(NewestOnDisk(&files, game.folder.path), "kept\n");

    // ...and a removal a write.
    files.HoldWrites();
    body = "under way\n";
    writer.Write(SaveWriter::GAME, &body);
    files.AwaitHeldWrite();
    body = "never written\n";
    writer.Write(SaveWriter::GAME, &body);
    writer.Remove(SaveWriter::GAME);
    files.ReleaseWrites();
    ASSERT_TRUE(writer.Wait(5000));
    EXPECT_EQ(files.writes, 5);
    EXPECT_FALSE(game.folder.Has("game.0") || game.folder.Has("game.1")) << "removed";
    EXPECT_FALSE(writer.NextResult(&result));

    // A failure is reported.
    files.failFlushes = 1;
    body = "lost\n";
    writer.Write(SaveWriter::GAME, &body);
    ASSERT_TRUE(writer.Wait(5000));
    ASSERT_TRUE(writer.NextResult(&result));
    EXPECT_EQ(result.kind, SaveWriter::GAME);
    EXPECT_FALSE(result.removal);
    EXPECT_EQ(result.outcome, SlotPair::FAILED);
    EXPECT_TRUE(writer.Stop(5000));
}

// A write that outlasts the end of the game is left to its thread: the
// game ends on time, and says so.
TEST(SaveWriter, StopGivesUpWaitingOnASlowDisk)
{
    kit::FaultyFiles files;
    Pair* game = new Pair(&files);
    SlotPair* records = new SlotPair("records", 1, &game->disk);
    SaveWriter* writer = new SaveWriter(&game->slots, records);
    writer->Start();
    files.HoldWrites();
    std::string body = "slow\n";
    writer->Write(SaveWriter::GAME, &body);
    files.AwaitHeldWrite();
    EXPECT_FALSE(writer->Stop(100));
    // Once the disk is done the thread ends; only then is all it uses freed.
    files.ReleaseWrites();
    EXPECT_TRUE(writer->Stop(5000));
    delete writer;
    delete records;
    delete game;
}

TEST(SavedGame, ARealGameEncodesAndDecodesBitForBit)
{
    SavedGame game = DealtGame();
    ASSERT_EQ(game.deal.size, 24u);
    ASSERT_EQ(game.history.size(), 2u);
    EXPECT_EQ(game.done, 1u);
    EXPECT_EQ(game.score.moves, 3u);
    std::string body = Encoded(game), why;
    SavedGame read;
    ASSERT_TRUE(DecodeGame(body, GAME_VERSION, &read, &why)) << why;
    EXPECT_EQ(Encoded(read), body);
    for (Uint32 i = 0; i < game.deal.size; i++) {
        EXPECT_EQ(memcmp(&read.x[i], &game.x[i], sizeof(float)), 0);
        EXPECT_EQ(read.links[i], game.links[i]);
    }
}

TEST(SavedGame, DamagedBodiesAreRefusedWhole)
{
    SavedGame dealt = DealtGame();
    std::string good = Encoded(dealt);
    // Replaces the first line starting with prefix by line.
    auto with = [&](const std::string& prefix, const std::string& line) {
        size_t at = good.compare(0, prefix.size(), prefix) == 0 ? 0 : good.find("\n" + prefix) + 1;
        size_t end = good.find('\n', at);
        return good.substr(0, at) + line + good.substr(end);
    };
    // The same game zoomed in, for changes to its zoom line.
    std::string zoomed = good;
    zoomed.insert(zoomed.find("\noutline ") + 1, "zoom 3 3e000000 bd800000\n");
    auto zoomedWith = [&](const std::string& line) {
        size_t at = zoomed.find("\nzoom ") + 1;
        return zoomed.substr(0, at) + line + zoomed.substr(zoomed.find('\n', at));
    };
    // The first node's line, for changes to its links.
    size_t nodeAt = good.find("\nnode ") + 1;
    std::string firstNode = good.substr(nodeAt, good.find('\n', nodeAt) - nodeAt);

    // The deal with links added between nodes not yet linked, up to the
    // 2n - 3 edges of a strip of triangles, the most a deal of n points
    // has, and one more.
    auto withEdges = [&](size_t edges) {
        SavedGame more = dealt;
        size_t ends = 0;
        for (const std::vector<int>& links : more.links)
            ends += links.size();
        for (int a = 0; a < (int)more.deal.size; a++) {
            for (int b = a + 1; b < (int)more.deal.size && ends / 2 < edges; b++) {
                std::vector<int>& links = more.links[a];
                if (std::find(links.begin(), links.end(), b) == links.end()) {
                    links.push_back(b);
                    more.links[b].push_back(a);
                    ends += 2;
                }
            }
        }
        return Encoded(more);
    };
    SavedGame most;
    std::string why;
    ASSERT_TRUE(DecodeGame(withEdges(2 * dealt.deal.size - 3), GAME_VERSION, &most, &why)) << why;
    // And with a link kept on one end only, of a node that keeps two others.
    SavedGame oneWay = dealt;
    for (std::vector<int>& links : oneWay.links) {
        if (links.size() >= 3) {
            links.pop_back();
            break;
        }
    }

    const struct {
        const char* name;
        std::string body;
        const char* why;
    } cases[] = {
        {"nothing", "", "no size a deal can have"},
        {"cut short", good.substr(0, good.size() / 2), "a node without a position in reach"},
        {"no final newline", good.substr(0, good.size() - 1), "a move that cannot be undone"},
        {"one node", with("size ", "size 1"), "no size a deal can have"},
        {"more than 128 nodes", with("size ", "size 129"), "no size a deal can have"},
        {"a huge size", with("size ", "size 99999999999"), "no size a deal can have"},
        {"selected past the nodes", with("selected ", "selected 24"), "no selected node"},
        {"a NaN position", with("node ", "node 7fc00000" + firstNode.substr(13)),
         "a node without a position in reach"},
        {"an infinite position", with("node ", "node 7f800000" + firstNode.substr(13)),
         "a node without a position in reach"},
        {"an infinite view", with("view ", "view ff800000 00000000 00000000 00000000"), "no view in reach"},
        {"a point far out of reach", with("node ", "node 47c35000" + firstNode.substr(13)),
         "a node without a position in reach"},
        {"a move far out of reach", with("move ", "move 0 00000000 c7c35000 00000000 00000000"),
         "a move that cannot be undone"},
        {"a link to a missing node", with("node ", firstNode + " 24"), "a link to a node that is not there"},
        {"a link to itself", with("node ", firstNode + " 0"), "a node linked to itself"},
        {"a link made twice", with("node ", firstNode + " " + firstNode.substr(firstNode.rfind(' ') + 1)),
         "a link made twice"},
        {"a node on no edge", with("node ", firstNode.substr(0, 22)), "a node on too few edges"},
        {"a link one way only", Encoded(oneWay), "a link one way only"},
        {"more edges than a deal", withEdges(2 * dealt.deal.size - 2), "more edges than a puzzle has"},
        {"info neither on nor off", with("info ", "info 2"), "no info display setting"},
        {"a negative count", with("moves ", "moves -1"), "no move count"},
        {"a history past its bound", with("history ", "history 10001 0"), "no history"},
        {"more done than made", with("history ", "history 2 3"), "no history"},
        {"a move of a missing node", with("move ", "move 24 00000000 00000000 00000000 00000000"),
         "a move that cannot be undone"},
        {"a NaN move", with("move ", "move 0 00000000 ffc00000 00000000 00000000"),
         "a move that cannot be undone"},
        {"a line more", good + "move 0 00000000 00000000 00000000 00000000\n", "more than a game"},
        {"a leading zero", with("played ", "played 0012"), "no time played"},
        {"a tab for a space", with("moves ", "moves\t3"), "no move count"},
        {"zoom level 0, never written", zoomedWith("zoom 0 3e000000 bd800000"), "no zoom in reach"},
        {"a zoom past the deepest", zoomedWith("zoom 7 3e000000 bd800000"), "no zoom in reach"},
        {"a NaN zoom centre", zoomedWith("zoom 3 7fc00000 bd800000"), "no zoom in reach"},
        {"a zoom centre far out of reach", zoomedWith("zoom 3 3e000000 c7c35000"), "no zoom in reach"},
        {"a zoom without its centre's y", zoomedWith("zoom 3 3e000000"), "no zoom in reach"},
        {"a zoom with a word more", zoomedWith("zoom 3 3e000000 bd800000 0"), "no zoom in reach"},
        {"a zoom line after the outline", with("node ", "zoom 3 3e000000 bd800000\n" + firstNode),
         "a node without a position in reach"},
    };
    for (const auto& c : cases) {
        SavedGame game;
        EXPECT_FALSE(DecodeGame(c.body, GAME_VERSION, &game, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

// The zoom is a line of its own that a game not zoomed in leaves out, and
// that no body before version 3 has.
TEST(SavedGame, TheZoomLineIsOptional)
{
    SavedGame game = DealtGame();
    std::string plain = Encoded(game);
    EXPECT_EQ(plain.find("zoom"), std::string::npos);
    game.zoom = 3;
    game.zoomX = 0.125f;
    game.zoomY = -0.0625f;
    std::string zoomed = Encoded(game);
    EXPECT_NE(zoomed.find("\nzoom 3 3e000000 bd800000\noutline "), std::string::npos);
    // Version 2 had no count of values drawn either.
    auto older = [](std::string body) {
        size_t at = body.find("\ndrawn ") + 1;
        return body.erase(at, body.find('\n', at) + 1 - at);
    };
    const std::string plain2 = older(plain), zoomed2 = older(zoomed);
    const struct {
        const char* name;
        const std::string& body;
        Uint32 version;
        bool reads;
        Uint32 zoom;
    } cases[] = {
        {"zoomed", zoomed, 3, true, 3},
        {"not zoomed", plain, 3, true, 0},
        {"not zoomed, version 2", plain2, 2, true, 0},
        {"zoomed, version 2", zoomed2, 2, false, 0},
    };
    for (const auto& c : cases) {
        SavedGame read;
        read.zoom = 5; // what the body says replaces it
        std::string why;
        ASSERT_EQ(DecodeGame(c.body, c.version, &read, &why), c.reads) << c.name << ": " << why;
        if (!c.reads)
            continue;
        EXPECT_EQ(read.zoom, c.zoom) << c.name;
        EXPECT_EQ(Encoded(read), c.body) << c.name;
    }
    EXPECT_EQ((int)SavedGame::maxZoom, (int)View::ZOOM_DEEPEST) << "every level the view has is kept";
}

TEST(MoveHistory, KeepsTheNewestTenThousandMoves)
{
    MoveHistory history;
    for (int i = 0; i < MoveHistory::maxMoves + 5; i++) {
        history.Begin(i % 24, 0, 0);
        ASSERT_TRUE(history.End((float)i, 1));
    }
    EXPECT_EQ(history.Moves().size(), (size_t)MoveHistory::maxMoves);
    EXPECT_EQ(history.Done(), (size_t)MoveHistory::maxMoves);
    EXPECT_EQ(history.Moves().front().toX, 5.0f) << "the five oldest went";
    int undone = 0;
    while (history.Undo() == 1)
        undone++;
    EXPECT_EQ(undone, MoveHistory::maxMoves);
    EXPECT_EQ(history.Undo(), 0u);
}

// The lines kept between saves are always those written afresh, whatever
// happened to the history in between: moves, solves as joined steps, undo
// and a new move over the undone ones, the oldest dropped at the bound, a
// new deal.
TEST(HistoryLines, AlwaysEqualTheHistoryWrittenAfresh)
{
    MoveHistory history;
    std::vector<Move> full(MoveHistory::maxMoves - 10);
    for (size_t i = 0; i < full.size(); i++) {
        Move m = {(int)(i % 24), (float)i, 0.5f, (float)i + 1, -0.5f, i % 10 != 0};
        full[i] = m;
    }
    HistoryLines lines;
    unsigned seed = 12345;
    int drops = 0;
    for (int step = 0; step < 400; step++) {
        Move oldest = history.Moves().empty() ? Move() : history.Moves().front();
        seed = seed * 1103515245u + 12345u;
        unsigned what = (seed >> 16) % 16;
        if (what == 0 && step % 100 == 0) {
            history.Restore(full, full.size() - (size_t)step / 100);
        } else if (what < 4) {
            history.Undo();
        } else if (what < 5) {
            history.Redo();
        } else if (what < 6) {
            // A solve of 24 points: one step, the oldest steps going for it
            // at the bound.
            for (int node = 0; node < 24; node++) {
                Move m = {node, (float)step, 1, 2, (float)node, node > 0};
                history.Add(m);
            }
        } else {
            history.Begin((int)(seed % 24), (float)step, 0);
            history.End((float)step, 0.25f * (float)(seed % 7) + 1);
        }
        if (what != 0 && !history.Moves().empty() && history.Moves().front().toX != oldest.toX)
            drops++;
        lines.Update(history.Moves());
        std::string afresh;
        for (size_t i = 0; i < history.Moves().size(); i++)
            AppendMoveLine(&afresh, history.Moves()[i]);
        ASSERT_TRUE(lines.Text() == afresh) << "step " << step << ", " << history.Moves().size() << " moves";
    }
    EXPECT_GE(drops, 5) << "the oldest steps were dropped at the bound";
}
