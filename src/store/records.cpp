/*
 * Keeps the best results for each puzzle size and a run of daily solves, and turns them into lines
 * of text and back. Solved inserts new sizes in ascending order of points, an order DecodeRecords
 * insists on when it reads what EncodeRecords wrote. The body carries no version, so the caller
 * must pass the one it was written in. Decoding fills *records as it goes, so after a false return
 * they may be partly filled.
 */
#include "store/records.h"

#include "store/line_reader.h"

namespace {

// Sizes a puzzle can have.
const Uint32 fewestPoints = 2;
const Uint32 mostPoints = 128;

bool Fail(std::string* why, const char* what)
{
    *why = what;
    return false;
}

} // namespace

Records::Records() : showInfo(false), daysSolved(0), anyDay(false), lastDay(0), run(0)
{
}

// Returns null for a size with no entry. The pointer goes into bySize, so an insertion there can
// make it invalid.
Records::Size* Records::For(Uint32 points)
{
    for (size_t i = 0; i < bySize.size(); i++) {
        if (bySize[i].points == points)
            return &bySize[i];
    }
    return 0;
}

void Records::Solved(Uint32 points, Uint32 time, Uint32 moves, bool inPar)
{
    Size* size = For(points);
    if (!size) {
        Size added = {points, 0, 0, 0, 0};
        size_t at = 0;
        while (at < bySize.size() && bySize[at].points < points)
            at++;
        // insert returns the new element's place, which stays right even if the vector moved its
        // storage.
        size = &*bySize.insert(bySize.begin() + (long)at, added);
    }
    // A new entry's zeros are not results, so the first solve sets both bests whatever they are.
    // The count must therefore go up only after these two tests.
    if (size->solved == 0 || time < size->bestTime)
        size->bestTime = time;
    if (size->solved == 0 || moves < size->fewestMoves)
        size->fewestMoves = moves;
    if (size->solved < 0xFFFFFFFFu)
        size->solved++;
    if (inPar && size->underPar < 0xFFFFFFFFu)
        size->underPar++;
}

void Records::SolvedDaily(Uint32 day)
{
    if (anyDay && day == lastDay)
        return;
    // A day solved after a later one (a daily started long ago) counts,
    // but leaves the run alone.
    if (anyDay && day < lastDay) {
        if (daysSolved < 0xFFFFFFFFu)
            daysSolved++;
        return;
    }
    // Counts stop at their most rather than start again.
    if (!anyDay || day != lastDay + 1)
        run = 1;
    else if (run < 0xFFFFFFFFu)
        run++;
    if (daysSolved < 0xFFFFFFFFu)
        daysSolved++;
    anyDay = true;
    lastDay = day;
}

void EncodeRecords(const Records& records, std::string* body)
{
    body->clear();
    AppendLine(body, "info", records.showInfo ? 1 : 0);
    for (size_t i = 0; i < records.bySize.size(); i++) {
        const Records::Size& size = records.bySize[i];
        AppendWord(body, "points");
        AppendUnsigned(body, size.points);
        AppendUnsigned(body, size.solved);
        AppendUnsigned(body, size.bestTime);
        AppendUnsigned(body, size.fewestMoves);
        AppendUnsigned(body, size.underPar);
        EndLine(body);
    }
    // Without a daily solve the line is left out, and decoding then leaves anyDay false.
    if (records.anyDay) {
        AppendWord(body, "daily");
        AppendUnsigned(body, records.daysSolved);
        AppendUnsigned(body, records.lastDay);
        AppendUnsigned(body, records.run);
        EndLine(body);
    }
}

bool DecodeRecords(const std::string& body, Uint32 version, Records* records, std::string* why)
{
    *records = Records();
    LineReader in(body);
    Uint32 info;
    if (!in.NextLine() || !in.Word("info") || !in.Unsigned(1, &info) || !in.LineEnd())
        return Fail(why, "no info display setting");
    records->showInfo = info == 1;
    if (version == 1) {
        // The menu's three sizes, in its order, every one of them.
        static const Uint32 menu[3] = {6, 12, 24};
        for (int i = 0; i < 3; i++) {
            Records::Size size = {0, 0, 0, 0, 0};
            // The size must match the menu's at this place, so a missing, repeated or swapped line
            // fails.
            if (!in.NextLine() || !in.Word("points") || !in.Unsigned(mostPoints, &size.points) ||
                size.points != menu[i] || !in.Unsigned(0xFFFFFFFFu, &size.solved) ||
                !in.Unsigned(0xFFFFFFFFu, &size.bestTime) ||
                !in.Unsigned(0xFFFFFFFFu, &size.fewestMoves) || !in.LineEnd())
                return Fail(why, "a size's records out of order or out of range");
            // Unplayed sizes were written too in this form; skipping them keeps For null until a
            // size is solved.
            if (size.solved > 0)
                records->bySize.push_back(size);
        }
    } else {
        // Any sizes played, each once, in order.
        while (in.NextLineIs("points")) {
            Records::Size size;
            // The tests run left to right: solved must be read before it can serve as the upper
            // limit for underPar. Requiring more points than the last entry refuses repeats as
            // well as wrong order.
            if (!in.Unsigned(mostPoints, &size.points) || size.points < fewestPoints ||
                (!records->bySize.empty() && size.points <= records->bySize.back().points) ||
                !in.Unsigned(0xFFFFFFFFu, &size.solved) || !in.Unsigned(0xFFFFFFFFu, &size.bestTime) ||
                !in.Unsigned(0xFFFFFFFFu, &size.fewestMoves) ||
                !in.Unsigned(size.solved, &size.underPar) || !in.LineEnd())
                return Fail(why, "a size's records out of order or out of range");
            records->bySize.push_back(size);
        }
        if (in.NextLineIs("daily")) {
            // A run cannot be longer than the days solved, and a daily line is written only after
            // a solve, so zero in either count is refused.
            if (!in.Unsigned(0xFFFFFFFFu, &records->daysSolved) ||
                !in.Unsigned(0xFFFFFFFFu, &records->lastDay) ||
                !in.Unsigned(records->daysSolved, &records->run) || records->daysSolved == 0 ||
                records->run == 0 || !in.LineEnd())
                return Fail(why, "daily records out of range");
            records->anyDay = true;
        }
    }
    // A size's line after the daily one, or a second daily line, is left unread and ends up here.
    if (!in.AtEnd())
        return Fail(why, "more than the records");
    return true;
}
