#include "store/replay.h"

#include <assert.h>
#include <string.h>

#include "rules/daily.h"
#include "store/base64url.h"
#include "store/crc32.h"
#include "store/field.h"
#include "store/packed_bits.h"

Replay::Replay() : version(REPLAY_VERSION), size(0), daily(false), seed(0), drawn(0), day(0), helped(false)
{
}

void TakeReplayMoves(const std::vector<Move>& moves, size_t done, Replay* replay)
{
    assert(done <= moves.size());
    replay->moves.resize(done);
    for (size_t i = 0; i < done; i++) {
        ReplayMove& move = replay->moves[i];
        move.node = moves[i].node;
        move.x = moves[i].toX;
        move.y = moves[i].toY;
    }
}

namespace {

// The widths of the fields, in bits (replay.h draws the layout).
const int sizeBits = 7;
const int dealBits = 32;
const int countBits = 14;
// The values drawn before a seed's deal: their number's bit length first.
const int drawnLengthBits = 5;
// A history's every move fits the count (the array's size is -1 if not).
typedef char CountHoldsAHistory[HISTORY_MOVES < (1 << countBits) ? 1 : -1];
const int exponentBits = 4;
const int wholeExponentBits = 8;
const int mantissaBits = 23;
// The exponents the 4 bits write, counting down from the highest: 8 to 16
// holds fieldReach. The last code, 15, says the exponent follows whole.
const Uint32 highestExponent = 130;
const Uint32 wholeExponent = 15;
const size_t checkBytes = 4;

// The bits a slot takes: as few as size - 1 needs.
int SlotBits(Uint32 size)
{
    int bits = 0;
    while (size > (1u << bits))
        bits++;
    return bits;
}

bool WrittenShort(Uint32 exponent)
{
    return exponent <= highestExponent && highestExponent - exponent < wholeExponent;
}

void PutCoordinate(PackedBits* bits, float value)
{
    Uint32 word;
    memcpy(&word, &value, sizeof word);
    Uint32 exponent = (word >> mantissaBits) & 0xFF;
    bits->Put(word >> 31, 1);
    if (WrittenShort(exponent)) {
        bits->Put(highestExponent - exponent, exponentBits);
    } else {
        bits->Put(wholeExponent, exponentBits);
        bits->Put(exponent, wholeExponentBits);
    }
    bits->Put(word, mantissaBits);
}

// Reads what PutCoordinate writes, whatever the float; *longWay is set when
// an exponent the short form writes came whole.
bool TakeCoordinate(PackedBits* bits, float* value, bool* longWay)
{
    Uint32 sign, code, exponent, mantissa;
    if (!bits->Take(1, &sign) || !bits->Take(exponentBits, &code))
        return false;
    if (code == wholeExponent) {
        if (!bits->Take(wholeExponentBits, &exponent))
            return false;
        if (WrittenShort(exponent))
            *longWay = true;
    } else {
        exponent = highestExponent - code;
    }
    if (!bits->Take(mantissaBits, &mantissa))
        return false;
    Uint32 word = (sign << 31) | (exponent << mantissaBits) | mantissa;
    memcpy(value, &word, sizeof word);
    return true;
}

// NaN and the infinities have every exponent bit set.
bool Finite(float value)
{
    Uint32 word;
    memcpy(&word, &value, sizeof word);
    return (word & 0x7F800000u) != 0x7F800000u;
}

// Why no code may hold the replay, or null when one may.
const char* Fault(const Replay& replay)
{
    if (replay.version != REPLAY_VERSION)
        return "a code of another version";
    if (replay.size < REPLAY_FEWEST_POINTS || replay.size > REPLAY_MOST_POINTS)
        return "a size not from 4 to 128 points";
    if (replay.daily && replay.day < 0)
        return "a day before 1970";
    if (replay.daily && replay.day > dailyLastDay)
        return "a day past 9999-12-31";
    if (replay.daily ? replay.drawn != 0 : replay.drawn >= 0x80000000u)
        return "a deal no start deals";
    if (replay.moves.size() > HISTORY_MOVES)
        return "more moves than a game keeps";
    for (size_t i = 0; i < replay.moves.size(); i++) {
        const ReplayMove& move = replay.moves[i];
        if (move.node < 0 || move.node >= (int)replay.size)
            return "a move of a point that is not there";
        if (!Finite(move.x) || !Finite(move.y))
            return "a position that is not a finite number";
        if (!InField(move.x) || !InField(move.y))
            return "a position more than 10 from the origin";
    }
    return 0;
}

bool Fail(std::string* why, const char* what)
{
    *why = what;
    return false;
}

} // namespace

bool EncodeReplay(const Replay& replay, std::string* code)
{
    if (Fault(replay))
        return false;
    PackedBits bits;
    bits.Put(replay.version, 8);
    bits.Put(replay.size - 1, sizeBits);
    bits.Put(replay.daily ? 1 : 0, 1);
    bits.Put(replay.daily ? (Uint32)replay.day : replay.seed, dealBits);
    if (!replay.daily) {
        int length = SlotBits(replay.drawn + 1);
        bits.Put((Uint32)length, drawnLengthBits);
        bits.Put(replay.drawn, length);
    }
    bits.Put(replay.helped ? 1 : 0, 1);
    bits.Put((Uint32)replay.moves.size(), countBits);
    int slotBits = SlotBits(replay.size);
    for (size_t i = 0; i < replay.moves.size(); i++) {
        const ReplayMove& move = replay.moves[i];
        bits.Put((Uint32)move.node, slotBits);
        PutCoordinate(&bits, move.x);
        PutCoordinate(&bits, move.y);
    }
    std::string bytes = bits.Bytes();
    Uint32 check = Crc32(bytes.data(), bytes.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += (char)((check >> shift) & 0xFF);
    code->clear();
    AppendBase64Url(bytes, code);
    return true;
}

bool DecodeReplay(const std::string& code, Replay* replay, std::string* why)
{
    for (size_t i = 0; i < code.size(); i++) {
        if (Base64UrlValue(code[i]) < 0)
            return Fail(why, "a character that no code has");
    }
    if (code.size() % 4 == 1)
        return Fail(why, "a length that no code has");
    std::string bytes;
    if (!DecodeBase64Url(code, &bytes))
        return Fail(why, "a mistyped last character");
    if (bytes.empty())
        return Fail(why, "a code cut short");
    // The version first: what follows it is that version's.
    replay->version = (Uint8)bytes[0];
    if (replay->version != REPLAY_VERSION)
        return Fail(why, "a code of another version");
    if (bytes.size() < 1 + checkBytes)
        return Fail(why, "a code cut short");

    // The fields, checked once the checksum is: a mistyped code is refused
    // as mistyped, not for what the typing made of it.
    size_t length = bytes.size() - checkBytes;
    PackedBits bits(bytes.substr(1, length - 1));
    Uint32 size, daily, deal, drawnLength = 0, drawn = 0, helped, count;
    if (!bits.Take(sizeBits, &size) || !bits.Take(1, &daily) || !bits.Take(dealBits, &deal) ||
        (daily == 0 && (!bits.Take(drawnLengthBits, &drawnLength) || !bits.Take((int)drawnLength, &drawn))) ||
        !bits.Take(1, &helped) || !bits.Take(countBits, &count))
        return Fail(why, "a code cut short");
    replay->drawn = drawn;
    replay->size = size + 1;
    replay->daily = daily == 1;
    replay->seed = replay->daily ? 0 : deal;
    // The day's 32 bits are two's complement.
    replay->day = !replay->daily ? 0 : deal < 0x80000000u ? (long)deal : -(long)(0xFFFFFFFFu - deal) - 1;
    replay->helped = helped == 1;
    int slotBits = SlotBits(replay->size);
    bool longWay = false;
    replay->moves.assign(count, ReplayMove());
    for (Uint32 i = 0; i < count; i++) {
        ReplayMove& move = replay->moves[i];
        Uint32 node;
        if (!bits.Take(slotBits, &node) || !TakeCoordinate(&bits, &move.x, &longWay) ||
            !TakeCoordinate(&bits, &move.y, &longWay))
            return Fail(why, "a code cut short");
        move.node = (int)node;
    }
    // What fills out the last byte is zero; anything more is not the code's.
    Uint32 rest;
    if (bits.Left() >= 8 || !bits.Take((int)bits.Left(), &rest) || rest != 0)
        return Fail(why, "a code with more after its end");

    Uint32 check = 0;
    for (size_t i = length; i < bytes.size(); i++)
        check = (check << 8) | (Uint8)bytes[i];
    if (check != Crc32(bytes.data(), length))
        return Fail(why, "a mistyped code: its checksum does not match");
    if (const char* fault = Fault(*replay))
        return Fail(why, fault);
    if (longWay)
        return Fail(why, "a position written the long way");
    // A count of values drawn in more bits than it needs is one no code has.
    if (drawnLength != (Uint32)SlotBits(drawn + 1))
        return Fail(why, "a count of values written the long way");
    return true;
}
