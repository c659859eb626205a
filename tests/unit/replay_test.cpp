// Replay codes: a deal and the moves that stand at a game's end, as text
// that fits a message, exact to the float bit; a code that is mistyped, or
// that holds a game that cannot be, is refused whole.
#include <gtest/gtest.h>

#include <ctype.h>
#include <float.h>
#include <math.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/daily.h"
#include "puzzle/move_history.h"
#include "puzzle/par.h"
#include "puzzle/puzzle.h"
#include "store/base64url.h"
#include "store/crc32.h"
#include "store/packed_bits.h"
#include "store/replay.h"
#include "support/game_harness.h"

namespace {

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

Uint32 Bits(float f)
{
    Uint32 b;
    memcpy(&b, &f, sizeof b);
    return b;
}

float FromBits(Uint32 b)
{
    float f;
    memcpy(&f, &b, sizeof f);
    return f;
}

// Equal field by field, the positions bit for bit (so 0 is not -0).
::testing::AssertionResult SameReplay(const Replay& a, const Replay& b)
{
    if (a.version != b.version || a.size != b.size || a.daily != b.daily || a.helped != b.helped)
        return ::testing::AssertionFailure() << "version, size, daily or helped differ";
    if (a.daily ? a.day != b.day : a.seed != b.seed)
        return ::testing::AssertionFailure() << "the deal differs";
    if (a.moves.size() != b.moves.size())
        return ::testing::AssertionFailure() << a.moves.size() << " moves against " << b.moves.size();
    for (size_t i = 0; i < a.moves.size(); i++) {
        const ReplayMove &m = a.moves[i], &n = b.moves[i];
        if (m.node != n.node || Bits(m.x) != Bits(n.x) || Bits(m.y) != Bits(n.y))
            return ::testing::AssertionFailure()
                   << "move " << i << ": " << m.node << " " << std::hex << Bits(m.x) << " " << Bits(m.y)
                   << " against " << std::dec << n.node << " " << std::hex << Bits(n.x) << " " << Bits(n.y);
    }
    return ::testing::AssertionSuccess();
}

// Encoded, decoded, and encoded again to the same code.
::testing::AssertionResult ComesBack(const Replay& replay, std::string* code = nullptr)
{
    std::string text, again, why;
    Replay back;
    if (!EncodeReplay(replay, &text))
        return ::testing::AssertionFailure() << "not encoded";
    if (!DecodeReplay(text, &back, &why))
        return ::testing::AssertionFailure() << "refused: " << why << " (" << text << ")";
    ::testing::AssertionResult same = SameReplay(replay, back);
    if (!same)
        return same;
    if (!EncodeReplay(back, &again) || again != text)
        return ::testing::AssertionFailure() << "encoded again differently";
    if (code)
        *code = text;
    return ::testing::AssertionSuccess();
}

Replay SeedReplay(Uint32 size, Uint32 seed)
{
    Replay r;
    r.size = size;
    r.seed = seed;
    return r;
}

void AddMove(Replay* r, int node, float x, float y)
{
    ReplayMove m = {node, x, y};
    r->moves.push_back(m);
}

// The code written field by field as replay.h lays it out, whatever the
// fields hold: the codes no encoder writes.
struct RawCode {
    struct Move {
        Uint32 slot, x, y; // the positions' float bits
    };
    Uint32 version = REPLAY_VERSION, size = 6, daily = 0, deal = 42, helped = 0;
    Uint32 drawn = 0, drawnLength = 0xFFFFFFFF; // for a seed's deal; the length unless set, drawn's
    Uint32 count = 0xFFFFFFFF; // the moves field; unless set, moves.size()
    std::vector<Move> moves;
    bool wholeExponents = false; // every exponent written whole, as 15 then 8 bits
    size_t cut = 0;              // bits left off the end of the fields
    Uint32 filling = 0;          // the bits that fill out the fields' last byte
    std::string after;           // bytes between the fields and the checksum
    Uint32 checkFlip = 0;        // bits of the checksum turned over

    RawCode& Add(Uint32 slot, Uint32 x, Uint32 y)
    {
        moves.push_back(Move{slot, x, y});
        return *this;
    }

    std::string Write() const
    {
        PackedBits bits;
        size_t written = 0;
        auto put = [&](Uint32 value, int width) {
            bits.Put(value, width);
            written += (size_t)width;
        };
        put(version, 8);
        put(size - 1, 7);
        put(daily, 1);
        put(deal, 32);
        if (!daily) {
            int length = 0;
            while ((1u << length) <= drawn && length < 32)
                length++;
            Uint32 written = drawnLength == 0xFFFFFFFF ? (Uint32)length : drawnLength;
            put(written, 5);
            put(drawn, (int)written);
        }
        put(helped, 1);
        put(count == 0xFFFFFFFF ? (Uint32)moves.size() : count, 14);
        int slotBits = 0;
        while ((1u << slotBits) < size)
            slotBits++;
        for (const Move& m : moves) {
            put(m.slot, slotBits);
            for (Uint32 f : {m.x, m.y}) {
                Uint32 exponent = (f >> 23) & 0xFF;
                put(f >> 31, 1);
                if (exponent >= 116 && exponent <= 130 && !wholeExponents) {
                    put(130 - exponent, 4);
                } else {
                    put(15, 4);
                    put(exponent, 8);
                }
                put(f & 0x7FFFFF, 23);
            }
        }
        if (cut > 0) {
            // Written again up to the cut, bit by bit.
            PackedBits all(bits.Bytes());
            bits = PackedBits();
            written -= cut;
            for (size_t i = 0; i < written; i++) {
                Uint32 bit = 0;
                all.Take(1, &bit);
                bits.Put(bit, 1);
            }
        }
        if (written % 8)
            put(filling, (int)(8 - written % 8));
        std::string bytes = bits.Bytes() + after;
        Uint32 check = Crc32(bytes.data(), bytes.size()) ^ checkFlip;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += (char)((check >> shift) & 0xFF);
        std::string text;
        AppendBase64Url(bytes, &text);
        return text;
    }
};

// A real deal of n points from a seed, and its par plan; *code is its
// solve by that plan.
class RealDeals : public ::testing::Test {
protected:
    RealDeals() : puzzle(harness.game) {}
    ~RealDeals() override { puzzle.Discard(); }

    Replay ParSolve(Uint32 n, unsigned seed)
    {
        harness.game->random.Seed(seed);
        puzzle.pointCount = n;
        puzzle.NewPuzzle();
        float x[128], y[128];
        for (Uint32 i = 0; i < n; i++) {
            x[i] = puzzle.nodes->Get((int)i)->x;
            y[i] = puzzle.nodes->Get((int)i)->y;
        }
        ParPlan plan;
        ComputePar(x, y, puzzle.deal.outline, (int)n, &plan);
        Replay r = SeedReplay(n, seed);
        for (Uint32 slot = 0; slot < n; slot++) {
            if (plan.moves[slot])
                AddMove(&r, (int)slot, plan.x[slot], plan.y[slot]);
        }
        return r;
    }

    GameHarness harness;
    Puzzle puzzle;
};

} // namespace

TEST(Base64Url, WritesAndReadsTheStandardsExamples)
{
    // RFC 4648's examples, and the two characters base64url has of its own.
    const struct {
        const char* bytes;
        size_t length;
        const char* text;
    } cases[] = {
        {"", 0, ""},
        {"f", 1, "Zg"},
        {"fo", 2, "Zm8"},
        {"foo", 3, "Zm9v"},
        {"foob", 4, "Zm9vYg"},
        {"fooba", 5, "Zm9vYmE"},
        {"foobar", 6, "Zm9vYmFy"},
        {"\xfb\xff\xbf", 3, "-_-_"},
        {"\0\0\0\xff", 4, "AAAA_w"},
    };
    for (const auto& c : cases) {
        std::string bytes(c.bytes, c.length), text = "kept ", back = "old";
        AppendBase64Url(bytes, &text);
        EXPECT_EQ(text, std::string("kept ") + c.text);
        ASSERT_TRUE(DecodeBase64Url(c.text, &back)) << c.text;
        EXPECT_EQ(back, bytes) << c.text;
    }
    for (int c = 0; c < 256; c++) {
        const char* at = c ? strchr(alphabet, c) : nullptr;
        EXPECT_EQ(at != nullptr, isalnum(c) || c == '-' || c == '_') << c;
        EXPECT_EQ(Base64UrlValue((char)c), at ? (int)(at - alphabet) : -1) << c;
    }
}

TEST(Base64Url, RefusesTextThatNoBytesGive)
{
    // Padding, the other base64's characters, a lone last character, and
    // last characters with bits set below the last byte ("Zh" would be
    // "Zg", "Zm-" "Zm8"). A lone last character is refused even when its
    // bits are zero ("A", "Zm9vA").
    const char* cases[] = {"Zg==", "Zm9v+w", "Zm9v/w", "Zm9vY", "A", "Zm9vA", "Zh",
                           "Zm-",  "Zm9vYh", "Zm 9v",  "Zm9v\n"};
    for (const char* text : cases) {
        std::string bytes;
        EXPECT_FALSE(DecodeBase64Url(text, &bytes)) << text;
    }
}

TEST(PackedBits, FieldsOfAnyWidthComeBackAcrossByteEdges)
{
    const struct {
        Uint32 value;
        int width;
    } fields[] = {{1, 1}, {0, 0}, {0x5A, 7}, {0xFFFFFFFF, 32}, {0, 3}, {0x80000001, 32}, {2, 2}, {0x1234, 14}};
    PackedBits out;
    size_t total = 0;
    for (const auto& f : fields) {
        out.Put(f.value, f.width);
        total += (size_t)f.width;
    }
    EXPECT_EQ(out.Bytes().size(), (total + 7) / 8);
    // The first byte: 1, then 0x5A in 7 bits.
    EXPECT_EQ((Uint8)out.Bytes()[0], 0xDA);
    PackedBits in(out.Bytes());
    for (const auto& f : fields) {
        Uint32 value = 12345;
        ASSERT_TRUE(in.Take(f.width, &value));
        EXPECT_EQ(value, f.value) << f.width << " bits";
    }
    // The filling is zero, and a field longer than what is left reads nothing.
    EXPECT_EQ(in.Left(), 8 * out.Bytes().size() - total);
    Uint32 value = 7;
    EXPECT_FALSE(in.Take((int)in.Left() + 1, &value));
    EXPECT_EQ(value, 7u);
    EXPECT_TRUE(in.Take((int)in.Left(), &value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(in.Left(), 0u);

    // Bytes held are written after, and bits written read back from the
    // first.
    PackedBits held(std::string("\xAB", 1));
    held.Put(1, 1);
    held.Put(0x3F, 9);
    EXPECT_EQ(held.Bytes(), std::string("\xAB\x8F\xC0", 3));
    PackedBits written;
    written.Put(5, 3);
    EXPECT_EQ(written.Left(), 8u);
    ASSERT_TRUE(written.Take(3, &value));
    EXPECT_EQ(value, 5u);
}

TEST(ReplayCode, EverySizeWithSeedsAndDaysComesBack)
{
    for (Uint32 n = REPLAY_FEWEST_POINTS; n <= REPLAY_MOST_POINTS; n++) {
        SCOPED_TRACE(testing::Message() << n << " points");
        // The deal's extremes, and the slots' extremes, which take every bit
        // of their field.
        Replay seeded = SeedReplay(n, n % 2 ? 0xFFFFFFFFu : n * 2654435761u);
        seeded.helped = n % 3 == 0;
        AddMove(&seeded, (int)n - 1, 0.3f, -0.25f);
        AddMove(&seeded, 0, -1.2f, 0.7f);
        AddMove(&seeded, (int)n / 2, 0.01f, 1.0f);
        EXPECT_TRUE(ComesBack(seeded));
        // A later deal of the seed: the values drawn before it, from one to
        // the most a count holds.
        for (Uint32 drawn : {1u, 2u, 3u, n * 37u, 0x7FFFFFFFu}) {
            seeded.drawn = drawn;
            EXPECT_TRUE(ComesBack(seeded)) << drawn << " drawn";
        }

        Replay daily = seeded;
        daily.daily = true;
        daily.seed = 0;
        daily.drawn = 0;
        daily.day = n == REPLAY_MOST_POINTS ? dailyLastDay : n == 4 ? 0 : 20454 + (long)n;
        EXPECT_TRUE(ComesBack(daily));
    }
}

TEST(ReplayCode, EveryKindOfFloatInTheFieldComesBackBitForBit)
{
    const float floats[] = {
        0.0f, -0.0f,
        FromBits(1), -FromBits(1),                     // the least subnormal
        FromBits(0x007FFFFF), -FromBits(0x007FFFFF),   // the greatest
        FLT_MIN, -FLT_MIN, 1e-30f, -3e-20f,            // tiny normals
        ldexpf(1.0f, -12), nextafterf(ldexpf(1.0f, -11), 0.0f), // the last exponent written whole
        ldexpf(1.0f, -11), -ldexpf(1.0f, -11),         // the first written short
        0.0003f, 0.3f, -0.3f, 0.29999998f, 1.0f, -1.2f, 2.0f, 7.999999f, 8.0f,
        nextafterf(10.0f, 0.0f), 10.0f, -10.0f,        // the field's edge
    };
    Replay all = SeedReplay(24, 7);
    for (float f : floats) {
        Replay r = SeedReplay(24, 7);
        AddMove(&r, 5, f, 0.5f);
        AddMove(&r, 6, -0.5f, f);
        EXPECT_TRUE(ComesBack(r)) << std::hex << Bits(f);
        AddMove(&all, 23, f, f);
    }
    EXPECT_TRUE(ComesBack(all));
}

TEST(ReplayCode, EmptyAndFullHistoriesComeBack)
{
    std::string code;
    Replay empty = SeedReplay(6, 1);
    ASSERT_TRUE(ComesBack(empty, &code));
    // The fixed part: 9 bytes of fields (the first deal of its seed: no
    // values drawn before it) and 4 of checksum.
    EXPECT_EQ(code.size(), 18u);

    // As many moves as a history keeps, every point and position bits
    // scattered over the whole field.
    Replay full = SeedReplay(128, 2026);
    full.helped = true;
    Uint32 state = 1;
    while (full.moves.size() < HISTORY_MOVES) {
        state = state * 1664525u + 1013904223u;
        float f = FromBits(state & 0xBFFFFFFF); // no exponent above 127: below 2
        AddMove(&full, (int)(state >> 24) % 128, f, -f * 0.5f);
    }
    EXPECT_TRUE(ComesBack(full));
}

TEST(ReplayCode, IsLaidOutAsDocumentedAndVersionOneStaysReadable)
{
    // The test's own writer of the layout and the encoder agree.
    Replay r = SeedReplay(12, 123456789);
    AddMove(&r, 11, 0.3f, 0.0f);
    AddMove(&r, 4, -0.0f, nextafterf(10.0f, 0.0f));
    std::string code;
    ASSERT_TRUE(EncodeReplay(r, &code));
    RawCode raw;
    raw.size = 12;
    raw.deal = 123456789;
    raw.Add(11, Bits(0.3f), 0).Add(4, 0x80000000, Bits(nextafterf(10.0f, 0.0f)));
    EXPECT_EQ(code, raw.Write());

    // A version 1 code as it was first written decodes to its game, and
    // writes the same again: later formats must leave it so.
    Replay daily;
    daily.size = 6;
    daily.daily = true;
    daily.day = 20454; // 2026-01-01
    daily.helped = true;
    AddMove(&daily, 3, 0.25980762f, -0.15f);
    AddMove(&daily, 5, 0.0f, 0.3f);
    ASSERT_TRUE(EncodeReplay(daily, &code));
    EXPECT_EQ(code, "AQsAAE_mgATKFBYGxmZmq8AAAAAUzMzQu0KV0w");
    Replay back;
    std::string why;
    ASSERT_TRUE(DecodeReplay("AQsAAE_mgATKFBYGxmZmq8AAAAAUzMzQu0KV0w", &back, &why)) << why;
    EXPECT_TRUE(SameReplay(back, daily));
}

TEST_F(RealDeals, ACodeMeetsItsLengthGoalForSolvesByPar)
{
    // At most 11 characters a move on average, and 20 for the rest.
    for (Uint32 n : {6u, 12u, 24u, 128u}) {
        size_t characters = 0, moves = 0;
        const int deals = n == 128 ? 4 : 20;
        for (int seed = 1; seed <= deals; seed++) {
            std::string code;
            Replay r = ParSolve(n, (unsigned)seed);
            ASSERT_TRUE(ComesBack(r, &code)) << n << " points, seed " << seed;
            characters += code.size();
            moves += r.moves.size();
        }
        ASSERT_GT(moves, 0u);
        EXPECT_LE(characters, 20 * deals + 11 * moves) << n << " points";
    }
}

TEST(ReplayCode, CodesThatAreNotOfAGameAreRefusedWithTheirReason)
{
    std::string real;
    {
        Replay r = SeedReplay(24, 99);
        AddMove(&r, 3, 0.3f, -0.1f);
        AddMove(&r, 17, 0.0f, 1e-40f);
        AddMove(&r, 23, -1.5f, 0.2999f);
        ASSERT_TRUE(EncodeReplay(r, &real));
    }
    typedef std::vector<std::string> Codes;
    auto raw = [](std::function<void(RawCode*)> change) {
        RawCode c;
        c.Add(5, Bits(0.3f), Bits(-0.2f));
        change(&c);
        return Codes{c.Write()};
    };
    const Uint32 nan = 0x7FC00000, inf = 0x7F800000;
    const struct {
        const char* name;
        Codes codes;
        const char* why; // null: any reason
    } cases[] = {
        {"empty", {""}, "a code cut short"},
        {"the version alone", {"AQ"}, "a code cut short"},
        {"another version alone", {"AA", "Ag", "Aw", "_w"}, "a code of another version"},
        {"truncated", [&] {
             Codes cut;
             for (size_t k = 1; k < real.size(); k++)
                 cut.push_back(real.substr(0, real.size() - k));
             return cut;
         }(), nullptr},
        {"a byte short", [&] {
             std::string bytes, text;
             DecodeBase64Url(real, &bytes);
             AppendBase64Url(bytes.substr(0, bytes.size() - 1), &text);
             return Codes{text};
         }(), "a code cut short"},
        {"cut short at every byte, each with its own checksum", [&] {
             std::string bytes;
             DecodeBase64Url(real, &bytes);
             Codes cut;
             for (size_t keep = 1; keep < bytes.size() - 4; keep++) {
                 std::string part = bytes.substr(0, keep), text;
                 Uint32 check = Crc32(part.data(), part.size());
                 for (int shift = 24; shift >= 0; shift -= 8)
                     part += (char)((check >> shift) & 0xFF);
                 AppendBase64Url(part, &text);
                 cut.push_back(text);
             }
             return cut;
         }(), "a code cut short"},
        {"trailing junk", {real + "A", real + "AA", real + "AAA", real + "AAAA", real + real}, nullptr},
        {"every single character changed", [&] {
             Codes changed;
             for (size_t i = 0; i < real.size(); i++) {
                 for (const char* c = alphabet; *c; c++) {
                     std::string one = real;
                     one[i] = *c;
                     if (one != real)
                         changed.push_back(one);
                 }
             }
             return changed;
         }(), nullptr},
        {"a bad checksum", raw([](RawCode* c) { c->checkFlip = 1; }),
         "a mistyped code: its checksum does not match"},
        {"bad characters", {real + " ", " " + real, real.substr(0, 5) + "=" + real.substr(6), real + "\n",
                            real.substr(0, 7) + "+" + real.substr(8), real.substr(0, 9) + "/" + real.substr(10),
                            real.substr(0, 3) + '\0' + real.substr(4), real.substr(0, 3) + "\xc3\xa9" + real.substr(5)},
         "a character that no code has"},
        {"a length no code has", {real.substr(0, 13)}, "a length that no code has"},
        {"foreign versions", [&] {
             Codes versions;
             for (Uint32 v : {0u, 2u, 3u, 255u}) {
                 Codes one = raw([&](RawCode* c) { c->version = v; });
                 versions.push_back(one[0]);
             }
             return versions;
         }(), "a code of another version"},
        {"sizes below 4", [&] {
             Codes sizes;
             for (Uint32 n : {1u, 2u, 3u}) {
                 RawCode c;
                 c.size = n;
                 c.Add(0, 0, 0);
                 sizes.push_back(c.Write());
             }
             return sizes;
         }(), "a size not from 4 to 128 points"},
        {"a point out of range", [&] {
             Codes slots = raw([](RawCode* c) { c->Add(6, 0, 0); });
             Codes more = raw([](RawCode* c) { c->Add(7, 0, 0); });
             slots.push_back(more[0]);
             return slots;
         }(), "a move of a point that is not there"},
        {"NaN and Inf", [&] {
             Codes all;
             for (Uint32 f : {nan, nan | 0x80000000u, 0x7F800001u, inf, inf | 0x80000000u}) {
                 all.push_back(raw([=](RawCode* c) { c->Add(1, f, 0); })[0]);
                 all.push_back(raw([=](RawCode* c) { c->Add(1, 0, f); })[0]);
             }
             return all;
         }(), "a position that is not a finite number"},
        {"out of the field", [&] {
             Codes all;
             for (float f : {nextafterf(10.0f, 11.0f), -nextafterf(10.0f, 11.0f), 15.999999f, 16.0f, 1e30f})
                 all.push_back(raw([=](RawCode* c) { c->Add(2, Bits(f), 0); })[0]);
             return all;
         }(), "a position more than 10 from the origin"},
        {"a day before 1970", [&] {
             Codes days;
             for (Uint32 d : {0xFFFFFFFFu, 0x80000000u})
                 days.push_back(raw([=](RawCode* c) { c->daily = 1; c->deal = d; })[0]);
             return days;
         }(), "a day before 1970"},
        {"a day past 9999", [&] {
             Codes days;
             for (Uint32 d : {(Uint32)dailyLastDay + 1, 0x7FFFFFFFu})
                 days.push_back(raw([=](RawCode* c) { c->daily = 1; c->deal = d; })[0]);
             return days;
         }(), "a day past 9999-12-31"},
        {"more moves than a history keeps", raw([](RawCode* c) {
             while (c->moves.size() <= HISTORY_MOVES)
                 c->Add(0, 0, 0);
         }), "more moves than a game keeps"},
        {"fewer moves than the count", raw([](RawCode* c) { c->count = 2; }), "a code cut short"},
        // Of 0, 2 and 3 moves the missing move's slot is in the filling, and
        // its position is cut short.
        {"fewer moves than the count, cut in a position", [&] {
             Codes all;
             for (size_t moves : {0, 2, 3}) {
                 all.push_back(raw([=](RawCode* c) {
                     c->moves.clear();
                     for (size_t m = 0; m < moves; m++)
                         c->Add((Uint32)m, Bits(0.5f), Bits(-0.25f));
                     c->count = (Uint32)moves + 1;
                 })[0]);
             }
             return all;
         }(), "a code cut short"},
        {"cut short in an exponent written whole",
         raw([](RawCode* c) { c->wholeExponents = true; c->cut = 8 + 23; }), "a code cut short"},
        {"more bytes than the moves", raw([](RawCode* c) { c->after = std::string(1, '\0'); }),
         "a code with more after its end"},
        {"a byte more after fields that fill their last", raw([](RawCode* c) {
             c->moves.clear();
             c->drawn = 15; // 72 bits with the version
             c->after = std::string(1, '\0');
         }), "a code with more after its end"},
        {"a byte's filling not zero", raw([](RawCode* c) { c->moves.clear(); c->filling = 1; }),
         "a code with more after its end"},
        {"an exponent written whole that fits short", raw([](RawCode* c) { c->wholeExponents = true; }),
         "a position written the long way"},
        {"a count of values drawn in more bits than it needs",
         raw([](RawCode* c) { c->drawn = 5; c->drawnLength = 4; }), "a count of values written the long way"},
        {"a count of values drawn in fewer bits than it needs",
         raw([](RawCode* c) { c->drawn = 5; c->drawnLength = 2; }), nullptr},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.codes.empty()) << c.name;
        for (const std::string& code : c.codes) {
            Replay replay;
            std::string why;
            EXPECT_FALSE(DecodeReplay(code, &replay, &why)) << c.name << ": " << code;
            EXPECT_FALSE(why.empty()) << c.name << ": " << code;
            if (c.why) {
                EXPECT_EQ(why, c.why) << c.name << ": " << code;
            }
        }
    }
    // The same fixtures, with nothing wrong, are good codes.
    Replay replay;
    std::string why;
    EXPECT_TRUE(DecodeReplay(real, &replay, &why)) << why;
    EXPECT_TRUE(DecodeReplay(raw([](RawCode*) {})[0], &replay, &why)) << why;
}

TEST(ReplayCode, TheEncoderWritesNoCodeThatWouldBeRefused)
{
    const float nan = FromBits(0x7FC00000), inf = FromBits(0x7F800000);
    const struct {
        const char* name;
        std::function<void(Replay*)> change;
    } cases[] = {
        {"another version", [](Replay* r) { r->version = 2; }},
        {"3 points", [](Replay* r) { r->size = 3; }},
        {"129 points", [](Replay* r) { r->size = 129; }},
        {"a day before 1970", [](Replay* r) { r->daily = true; r->day = -1; }},
        {"a day past 9999", [](Replay* r) { r->daily = true; r->day = dailyLastDay + 1; }},
        {"a point below 0", [](Replay* r) { AddMove(r, -1, 0, 0); }},
        {"a point past the size", [](Replay* r) { AddMove(r, 6, 0, 0); }},
        {"NaN", [=](Replay* r) { AddMove(r, 1, nan, 0); }},
        {"Inf", [=](Replay* r) { AddMove(r, 1, 0, -inf); }},
        {"past the field", [](Replay* r) { AddMove(r, 1, 0, nextafterf(10.0f, 11.0f)); }},
        {"too many moves", [](Replay* r) { r->moves.resize(HISTORY_MOVES + 1, ReplayMove{0, 0, 0}); }},
        {"the first move's point past the size", [](Replay* r) { r->moves[0].node = 6; }},
        {"values drawn past what a count holds", [](Replay* r) { r->drawn = 0x80000000u; }},
        {"all values drawn", [](Replay* r) { r->drawn = 0xFFFFFFFFu; }},
        {"a daily with values drawn", [](Replay* r) { r->daily = true; r->day = 1; r->drawn = 1; }},
    };
    for (const auto& c : cases) {
        Replay r = SeedReplay(6, 5);
        AddMove(&r, 5, 0.1f, 0.1f);
        c.change(&r);
        std::string code = "untouched";
        EXPECT_FALSE(EncodeReplay(r, &code)) << c.name;
        EXPECT_EQ(code, "untouched") << c.name;
    }
}

TEST(ReplayCode, ADecodedCodeLeavesNothingOfTheReplayBefore)
{
    // A new replay: the first deal of seed 0, of no points and no moves.
    Replay fresh;
    EXPECT_EQ(fresh.version, (Uint32)REPLAY_VERSION);
    EXPECT_EQ(fresh.size, 0u);
    EXPECT_FALSE(fresh.daily);
    EXPECT_EQ(fresh.seed, 0u);
    EXPECT_EQ(fresh.drawn, 0u);
    EXPECT_EQ(fresh.day, 0);
    EXPECT_FALSE(fresh.helped);
    EXPECT_TRUE(fresh.moves.empty());

    // A seed's code and a day's decoded over each other: what the deal does
    // not use is as a new replay has it.
    Replay seeded = SeedReplay(9, 77);
    seeded.drawn = 3;
    seeded.helped = true;
    AddMove(&seeded, 8, 0.1f, -0.2f);
    Replay daily;
    daily.size = 5;
    daily.daily = true;
    daily.day = 20000;
    std::string seedCode, dayCode, why;
    ASSERT_TRUE(EncodeReplay(seeded, &seedCode));
    ASSERT_TRUE(EncodeReplay(daily, &dayCode));
    Replay r;
    ASSERT_TRUE(DecodeReplay(seedCode, &r, &why)) << why;
    ASSERT_TRUE(DecodeReplay(dayCode, &r, &why)) << why;
    EXPECT_TRUE(r.daily);
    EXPECT_EQ(r.day, 20000);
    EXPECT_EQ(r.seed, 0u);
    EXPECT_EQ(r.drawn, 0u);
    EXPECT_FALSE(r.helped);
    EXPECT_TRUE(r.moves.empty());
    ASSERT_TRUE(DecodeReplay(seedCode, &r, &why)) << why;
    EXPECT_FALSE(r.daily);
    EXPECT_EQ(r.seed, 77u);
    EXPECT_EQ(r.day, 0);
}

TEST(ReplayMoves, AreTheDoneMovesOfAHistoryInOrder)
{
    // Two moves by hand, one undone and replaced, then a solve's joined
    // step and a move undone after it.
    MoveHistory history;
    history.Begin(2, 0.1f, 0.2f);
    history.End(0.15f, 0.2f);
    history.Begin(4, -0.1f, 0.0f);
    history.End(-0.1f, 0.05f);
    history.Undo();
    history.Begin(1, 0.3f, 0.0f);
    history.End(0.3f, -0.1f);
    for (int slot = 0; slot < 3; slot++)
        history.Add(Move{slot, 0.0f, 0.0f, (float)slot * 0.1f, -0.3f, slot > 0});
    history.Begin(5, 0.2f, 0.2f);
    history.End(0.25f, 0.2f);
    history.Undo();

    Replay r;
    AddMove(&r, 9, 9, 9); // replaced
    TakeReplayMoves(history.Moves(), history.Done(), &r);
    const ReplayMove expected[] = {{2, 0.15f, 0.2f}, {1, 0.3f, -0.1f}, {0, 0.0f, -0.3f},
                                   {1, 0.1f, -0.3f}, {2, 0.2f, -0.3f}};
    ASSERT_EQ(r.moves.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < r.moves.size(); i++) {
        EXPECT_EQ(r.moves[i].node, expected[i].node) << i;
        EXPECT_EQ(Bits(r.moves[i].x), Bits(expected[i].x)) << i;
        EXPECT_EQ(Bits(r.moves[i].y), Bits(expected[i].y)) << i;
    }
}
