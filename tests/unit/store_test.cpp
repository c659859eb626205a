// The files that keep a player's work: two sealed copies that survive a cut
// at any byte, and readers that take nothing on trust.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "puzzle/move_history.h"
#include "store/crc32.h"
#include "store/history_lines.h"
#include "store/records.h"
#include "store/saved_game.h"
#include "store/slots.h"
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

// The newest good copy's body, or "" when there is none.
std::string Newest(SlotPair& slots)
{
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    slots.Read(&copies, &damaged);
    return copies.empty() ? "" : copies[0].body;
}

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
    CaptureGame(h.game->puzzle, &game);
    return game;
}

std::string Encoded(const SavedGame& game)
{
    std::string body;
    EncodeGame(game, &body);
    return body;
}

} // namespace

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
        for (size_t length = 0; start + length <= text.size(); length++) {
            Uint32 crc = 0xFFFFFFFFu;
            for (size_t i = start; i < start + length; i++) {
                crc ^= (Uint8)text[i];
                for (int bit = 0; bit < 8; bit++)
                    crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
            ASSERT_EQ(Crc32(text.data() + start, length), crc ^ 0xFFFFFFFFu) << start << "+" << length;
        }
    }
}

TEST(SlotPair, ASealedCopyOpensToItsBodyAndSequence)
{
    std::string text = SlotPair::Seal("game", 7, "size 6\n");
    EXPECT_EQ(text.substr(0, 23), "zarnel game 1\nseq 7\nsiz");
    Uint32 sequence = 0;
    std::string body, why;
    ASSERT_TRUE(SlotPair::Open("game", text, &sequence, &body, &why)) << why;
    EXPECT_EQ(sequence, 7u);
    EXPECT_EQ(body, "size 6\n");
}

TEST(SlotPair, DamagedCopiesAreRefusedWithTheirReason)
{
    std::string good = SlotPair::Seal("game", 3, "size 6\nselected 0\n");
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
        {"another kind", SlotPair::Seal("records", 3, "size 6\n"), "not a game file"},
        {"an uppercase checksum",
         good.substr(0, good.size() - 9) + "CBF43926\n", "cut short"},
    };
    for (const auto& c : cases) {
        Uint32 sequence;
        std::string body, why;
        EXPECT_FALSE(SlotPair::Open("game", c.text, &sequence, &body, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }

    // Sealed as they are, so that only what they say is wrong.
    const struct {
        const char* name;
        std::string head;
        const char* why;
    } heads[] = {
        {"a later format", "zarnel game 2\nseq 3\n", "a format this version of the game does not know"},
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
        Uint32 sequence;
        std::string body, why;
        EXPECT_FALSE(SlotPair::Open("game", text, &sequence, &body, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

TEST(SlotPair, WritesAlternateAndTheNewestGoodCopyWins)
{
    Folder folder;
    SlotPair slots("game");
    slots.SetFolder(folder.path);
    EXPECT_EQ(Newest(slots), "");
    std::string problem;
    ASSERT_TRUE(slots.Write("first\n", &problem)) << problem;
    ASSERT_TRUE(slots.Write("second\n", &problem)) << problem;
    EXPECT_EQ(folder.Read("game.0"), SlotPair::Seal("game", 1, "first\n"));
    EXPECT_EQ(folder.Read("game.1"), SlotPair::Seal("game", 2, "second\n"));
    ASSERT_TRUE(slots.Write("third\n", &problem));
    EXPECT_EQ(folder.Read("game.0"), SlotPair::Seal("game", 3, "third\n"));
    EXPECT_EQ(Newest(slots), "third\n");

    // The sequence counts on round its wrap.
    folder.Write("game.0", SlotPair::Seal("game", 0xFFFFFFFFu, "old\n"));
    folder.Write("game.1", SlotPair::Seal("game", 0, "new\n"));
    EXPECT_EQ(Newest(slots), "new\n");

    ASSERT_TRUE(slots.Remove(&problem));
    EXPECT_FALSE(folder.Has("game.0") || folder.Has("game.1"));
    EXPECT_TRUE(slots.Remove(&problem)) << "removing nothing is no failure";
}

// What a crash or a power cut leaves: the write in progress stopped after
// any number of bytes, with or without the rest of the file's length filled
// with zeros (as a FAT card may leave it). The copy before must still load,
// and the finished write must load as itself.
TEST(SlotPair, AWriteCutAtAnyByteLeavesTheCopyBefore)
{
    Folder folder;
    SlotPair slots("game");
    slots.SetFolder(folder.path);
    std::string problem;
    std::string first = Encoded(DealtGame());
    const std::string bodies[3] = {first, first + "history 0 0\n", first + "info 1\n"};
    ASSERT_TRUE(slots.Write(bodies[0], &problem)); // game.0, sequence 1
    // Each write goes to the file the newest copy is not in: game.1, then
    // game.0 over the first copy.
    for (int round = 0; round < 2; round++) {
        std::string next = SlotPair::Seal("game", (Uint32)round + 2, bodies[round + 1]);
        std::string into = round == 0 ? "game.1" : "game.0";
        std::string other = round == 0 ? "game.0" : "game.1";
        std::string kept = folder.Read(other);
        for (size_t cut = 0; cut <= next.size(); cut++) {
            for (int zeros = 0; zeros < 2; zeros++) {
                std::string left = next.substr(0, cut);
                if (zeros)
                    left += std::string(next.size() - cut, '\0');
                folder.Write(into, left);
                const std::string& want = bodies[cut == next.size() ? round + 1 : round];
                ASSERT_EQ(Newest(slots), want) << into << " cut at " << cut << (zeros ? ", zeros after" : "");
            }
        }
        EXPECT_EQ(folder.Read(other), kept);
    }
}

TEST(SavedGame, ARealGameEncodesAndDecodesBitForBit)
{
    SavedGame game = DealtGame();
    ASSERT_EQ(game.size, 24u);
    ASSERT_EQ(game.history.size(), 2u);
    EXPECT_EQ(game.done, 1u);
    EXPECT_EQ(game.moves, 3u);
    std::string body = Encoded(game), why;
    SavedGame read;
    ASSERT_TRUE(DecodeGame(body, &read, &why)) << why;
    EXPECT_EQ(Encoded(read), body);
    for (Uint32 i = 0; i < game.size; i++) {
        EXPECT_EQ(memcmp(&read.x[i], &game.x[i], sizeof(float)), 0);
        EXPECT_EQ(read.links[i], game.links[i]);
    }
}

TEST(SavedGame, DamagedBodiesAreRefusedWhole)
{
    std::string good = Encoded(DealtGame());
    // Replaces the first line starting with prefix by line.
    auto with = [&](const std::string& prefix, const std::string& line) {
        size_t at = good.compare(0, prefix.size(), prefix) == 0 ? 0 : good.find("\n" + prefix) + 1;
        size_t end = good.find('\n', at);
        return good.substr(0, at) + line + good.substr(end);
    };
    // The first node's line, for changes to its links.
    size_t nodeAt = good.find("\nnode ") + 1;
    std::string firstNode = good.substr(nodeAt, good.find('\n', nodeAt) - nodeAt);
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"nothing", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"one node", with("size ", "size 1")},
        {"more than 128 nodes", with("size ", "size 129")},
        {"a huge size", with("size ", "size 99999999999")},
        {"selected past the nodes", with("selected ", "selected 24")},
        {"a NaN position", with("node ", "node 7fc00000" + firstNode.substr(13))},
        {"an infinite position", with("node ", "node 7f800000" + firstNode.substr(13))},
        {"an infinite view", with("view ", "view ff800000 00000000 00000000 00000000")},
        {"a point far out of reach", with("node ", "node 47c35000" + firstNode.substr(13))},
        {"a move far out of reach", with("move ", "move 0 00000000 c7c35000 00000000 00000000")},
        {"a link to a missing node", with("node ", firstNode + " 24")},
        {"a link to itself", with("node ", firstNode + " 0")},
        {"a link made twice", with("node ", firstNode + " " + firstNode.substr(firstNode.rfind(' ') + 1))},
        {"a link one way only", with("node ", firstNode.substr(0, 22))},
        {"info neither on nor off", with("info ", "info 2")},
        {"a negative count", with("moves ", "moves -1")},
        {"a history past its bound", with("history ", "history 10001 0")},
        {"more done than made", with("history ", "history 2 3")},
        {"a move of a missing node", with("move ", "move 24 00000000 00000000 00000000 00000000")},
        {"a NaN move", with("move ", "move 0 00000000 ffc00000 00000000 00000000")},
        {"a line more", good + "move 0 00000000 00000000 00000000 00000000\n"},
        {"a leading zero", with("played ", "played 0012")},
        {"a tab for a space", with("moves ", "moves\t3")},
    };
    for (const auto& c : cases) {
        SavedGame game;
        std::string why;
        EXPECT_FALSE(DecodeGame(c.body, &game, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(Records, CountSolvesBestTimesAndFewestMovesPerSize)
{
    Records records;
    EXPECT_FALSE(records.Solved(7, 1000, 5)) << "no records for a size the menu has not";
    EXPECT_TRUE(records.Solved(12, 90000, 30));
    EXPECT_TRUE(records.Solved(12, 95000, 20));
    EXPECT_TRUE(records.Solved(12, 80000, 25));
    Records::Size* twelve = records.For(12);
    EXPECT_EQ(twelve->solved, 3u);
    EXPECT_EQ(twelve->bestTime, 80000u);
    EXPECT_EQ(twelve->fewestMoves, 20u);
    EXPECT_EQ(records.For(6)->solved, 0u);

    records.showInfo = true;
    std::string body, why;
    EncodeRecords(records, &body);
    EXPECT_EQ(body, "info 1\npoints 6 0 0 0\npoints 12 3 80000 20\npoints 24 0 0 0\n");
    Records read;
    ASSERT_TRUE(DecodeRecords(body, &read, &why)) << why;
    EXPECT_TRUE(read.showInfo);
    EXPECT_EQ(read.For(12)->fewestMoves, 20u);

    const char* damaged[] = {
        "",
        "info 1\n",
        "info 1\npoints 12 3 80000 20\npoints 6 0 0 0\npoints 24 0 0 0\n",
        "info 1\npoints 6 0 0 0\npoints 12 3 80000 20\npoints 24 0 0 0\npoints 48 0 0 0\n",
        "info 1\npoints 6 0 0 0\npoints 12 3 80000 20 9\npoints 24 0 0 0\n",
        "info 1\npoints 6 0 0 0\npoints 12 3 4294967296 20\npoints 24 0 0 0\n",
    };
    for (const char* text : damaged)
        EXPECT_FALSE(DecodeRecords(text, &read, &why)) << text;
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
