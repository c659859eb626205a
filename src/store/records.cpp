#include "store/records.h"

#include "store/deal.h"
#include "rules/limits.h"
#include "store/line_reader.h"
#include "store/score.h"

namespace {

// The longest replay code kept: a few hundred moves. A longer solve is
// counted, but not kept to watch.
const size_t longestReplay = 4096;

// A day's flags, as a records line writes them.
enum { DAY_SOLVED = 1, DAY_ON_TIME = 2, DAY_HELPED = 4, DAY_SCORED = 8, DAY_FLAGS = 15 };

Uint32 Up(Uint32 n)
{
    return n < 0xFFFFFFFFu ? n + 1 : n;
}

Records::Day NewDay(Uint32 day)
{
    Records::Day d;
    d.day = day;
    d.solved = d.onTime = d.helped = d.scored = false;
    d.points = d.moves = d.par = d.time = 0;
    return d;
}

} // namespace

Records::Records()
    : showInfo(false), tapToMove(false), showClock(true), chosenPoints(40), daysPlayed(0), daysSolved(0), run(0),
      runEnd(0), longestRun(0)
{
}

Records::Size* Records::For(Uint32 points)
{
    for (size_t i = 0; i < bySize.size(); i++) {
        if (bySize[i].points == points)
            return &bySize[i];
    }
    return 0;
}

const Records::Day* Records::DayOf(Uint32 day) const
{
    for (size_t i = 0; i < days.size(); i++) {
        if (days[i].day == day)
            return &days[i];
    }
    return 0;
}

bool Records::Forgotten(Uint32 day) const
{
    return days.size() >= (size_t)keptDays && day < days.front().day;
}

Uint32 Records::RunOn(Uint32 today) const
{
    return run > 0 && (runEnd == today || runEnd + 1 == today) ? run : 0;
}

Records::Day* Records::Keep(Uint32 day)
{
    if (Forgotten(day))
        return 0;
    size_t at = 0;
    while (at < days.size() && days[at].day < day)
        at++;
    if (at < days.size() && days[at].day == day)
        return &days[at];
    days.insert(days.begin() + (long)at, NewDay(day));
    daysPlayed = Up(daysPlayed);
    if (days.size() > (size_t)keptDays) {
        days.erase(days.begin());
        at--;
    }
    return &days[at];
}

void Records::Solved(const Deal& deal, const Score& score, bool onTime, const std::string& replay)
{
    const std::string kept = replay.size() <= longestReplay ? replay : std::string();
    Size* size = For(deal.size);
    if (!size) {
        Size added = {deal.size, 0, 0, 0, 0, std::string(), 0};
        size_t at = 0;
        while (at < bySize.size() && bySize[at].points < deal.size)
            at++;
        size = &*bySize.insert(bySize.begin() + (long)at, added);
    }
    bool first = size->solved == 0;
    // The best solve: fewest moves, then the shortest time.
    if (first || score.moves < size->fewestMoves ||
        (score.moves == size->fewestMoves && (size->replay.empty() || score.played < size->replayTime))) {
        size->replay = kept;
        size->replayTime = score.played;
    }
    if (first || score.played < size->bestTime)
        size->bestTime = score.played;
    if (first || score.moves < size->fewestMoves)
        size->fewestMoves = score.moves;
    size->solved = Up(size->solved);
    if (deal.parKnown && score.moves <= deal.par)
        size->underPar = Up(size->underPar);

    if (!deal.daily)
        return;
    Day* day = Keep(deal.day);
    if (!day || day->solved || day->helped)
        return;
    day->solved = true;
    day->scored = true;
    day->points = deal.size;
    day->moves = score.moves;
    day->par = deal.parKnown ? deal.par : 0;
    day->time = score.played;
    day->replay = kept;
    daysSolved = Up(daysSolved);
    // A day solved late (a past day, or one begun long ago) counts, but
    // leaves the run alone; so does one before the run's last day.
    day->onTime = onTime && !(run > 0 && deal.day < runEnd);
    if (!day->onTime)
        return;
    if (run > 0 && runEnd + 1 == deal.day)
        run = Up(run);
    else if (!(run > 0 && runEnd == deal.day))
        run = 1;
    runEnd = deal.day;
    if (run > longestRun)
        longestRun = run;
}

void Records::PlayedDaily(Uint32 day)
{
    Keep(day);
}

void Records::HelpedDaily(Uint32 day)
{
    Day* d = Keep(day);
    if (d && !d->solved)
        d->helped = true;
}

void EncodeRecords(const Records& records, std::string* body)
{
    body->clear();
    AppendLine(body, "info", records.showInfo ? 1 : 0);
    AppendLine(body, "tap", records.tapToMove ? 1 : 0);
    AppendLine(body, "clock", records.showClock ? 1 : 0);
    AppendLine(body, "size", records.chosenPoints);
    for (size_t i = 0; i < records.bySize.size(); i++) {
        const Records::Size& size = records.bySize[i];
        AppendWord(body, "points");
        AppendUnsigned(body, size.points);
        AppendUnsigned(body, size.solved);
        AppendUnsigned(body, size.bestTime);
        AppendUnsigned(body, size.fewestMoves);
        AppendUnsigned(body, size.underPar);
        if (!size.replay.empty()) {
            AppendUnsigned(body, size.replayTime);
            AppendWord(body, size.replay.c_str());
        }
        EndLine(body);
    }
    if (records.daysPlayed > 0) {
        AppendWord(body, "daily");
        AppendUnsigned(body, records.daysPlayed);
        AppendUnsigned(body, records.daysSolved);
        AppendUnsigned(body, records.run);
        AppendUnsigned(body, records.runEnd);
        AppendUnsigned(body, records.longestRun);
        EndLine(body);
    }
    for (size_t i = 0; i < records.days.size(); i++) {
        const Records::Day& day = records.days[i];
        AppendWord(body, "day");
        AppendUnsigned(body, day.day);
        AppendUnsigned(body, (day.solved ? DAY_SOLVED : 0) | (day.onTime ? DAY_ON_TIME : 0) |
                                 (day.helped ? DAY_HELPED : 0) | (day.scored ? DAY_SCORED : 0));
        AppendUnsigned(body, day.points);
        AppendUnsigned(body, day.moves);
        AppendUnsigned(body, day.par);
        AppendUnsigned(body, day.time);
        if (!day.replay.empty())
            AppendWord(body, day.replay.c_str());
        EndLine(body);
    }
}

namespace {

bool Flag(LineReader& in, const char* word, bool* value)
{
    Uint32 n;
    if (!in.NextLine() || !in.Word(word) || !in.Unsigned(1, &n) || !in.LineEnd())
        return false;
    *value = n == 1;
    return true;
}

// The sizes of versions 2 and 3: any sizes played, each once, in order;
// with a replay since version 3.
bool ReadSizes(LineReader& in, Uint32 version, Records* records)
{
    while (in.NextLineIs("points")) {
        Records::Size size;
        size.replayTime = 0;
        if (!in.Unsigned(mostPoints, &size.points) || size.points < fewestPoints ||
            (!records->bySize.empty() && size.points <= records->bySize.back().points) ||
            !in.Unsigned(0xFFFFFFFFu, &size.solved) || !in.Unsigned(0xFFFFFFFFu, &size.bestTime) ||
            !in.Unsigned(0xFFFFFFFFu, &size.fewestMoves) || !in.Unsigned(size.solved, &size.underPar))
            return false;
        if (version >= 3 && in.MoreWords() &&
            (size.solved == 0 || !in.Unsigned(0xFFFFFFFFu, &size.replayTime) ||
             !in.Code(longestReplay, &size.replay)))
            return false;
        if (!in.LineEnd())
            return false;
        records->bySize.push_back(size);
    }
    return true;
}

// Version 2's daily line: the days solved, the last of them and the run
// up to it. Its last day is kept as solved on time, without a score.
bool ReadDailyVersion2(LineReader& in, Records* records)
{
    Uint32 lastDay;
    if (!in.NextLineIs("daily"))
        return true;
    if (!in.Unsigned(0xFFFFFFFFu, &records->daysSolved) || !in.Unsigned(0xFFFFFFFFu, &lastDay) ||
        !in.Unsigned(records->daysSolved, &records->run) || records->daysSolved == 0 ||
        records->run == 0 || !in.LineEnd())
        return false;
    records->daysPlayed = records->daysSolved;
    records->runEnd = lastDay;
    records->longestRun = records->run;
    Records::Day day = NewDay(lastDay);
    day.solved = day.onTime = true;
    records->days.push_back(day);
    return true;
}

bool ReadDaily(LineReader& in, Records* records)
{
    if (in.NextLineIs("daily")) {
        if (!in.Unsigned(0xFFFFFFFFu, &records->daysPlayed) || records->daysPlayed == 0 ||
            !in.Unsigned(records->daysPlayed, &records->daysSolved) ||
            !in.Unsigned(records->daysSolved, &records->run) || !in.Unsigned(0xFFFFFFFFu, &records->runEnd) ||
            (records->run == 0 && records->runEnd != 0) ||
            !in.Unsigned(records->daysSolved, &records->longestRun) || records->longestRun < records->run ||
            !in.LineEnd())
            return false;
    }
    Uint32 solved = 0;
    while (in.NextLineIs("day")) {
        Records::Day day = NewDay(0);
        Uint32 flags;
        if (records->days.size() == (size_t)Records::keptDays || !in.Unsigned(0xFFFFFFFFu, &day.day) ||
            (!records->days.empty() && day.day <= records->days.back().day) ||
            !in.Unsigned(DAY_FLAGS, &flags) || !in.Unsigned(mostPoints, &day.points) ||
            !in.Unsigned(0xFFFFFFFFu, &day.moves) ||
            !in.Unsigned(0xFFFFFFFFu, &day.par) || !in.Unsigned(0xFFFFFFFFu, &day.time))
            return false;
        day.solved = (flags & DAY_SOLVED) != 0;
        day.onTime = (flags & DAY_ON_TIME) != 0;
        day.helped = (flags & DAY_HELPED) != 0;
        day.scored = (flags & DAY_SCORED) != 0;
        // On time and scored only once solved; helped only while not.
        if ((!day.solved && (day.onTime || day.scored)) || (day.solved && day.helped) ||
            (!day.scored && (day.points || day.moves || day.par || day.time)) ||
            (day.scored && day.points < fewestPoints))
            return false;
        if (in.MoreWords() && (!day.scored || !in.Code(longestReplay, &day.replay)))
            return false;
        if (!in.LineEnd())
            return false;
        solved += day.solved ? 1 : 0;
        records->days.push_back(day);
    }
    // The days kept are among those counted.
    if (records->days.size() > records->daysPlayed || solved > records->daysSolved)
        return false;
    return true;
}

} // namespace

bool DecodeRecords(const std::string& body, Uint32 version, Records* records, std::string* why)
{
    *records = Records();
    LineReader in(body);
    if (!Flag(in, "info", &records->showInfo))
        return Fail(why, "no info display setting");
    if (version >= 3 && (!Flag(in, "tap", &records->tapToMove) || !Flag(in, "clock", &records->showClock) ||
                         !in.NextLine() || !in.Word("size") || !in.Unsigned(mostPoints, &records->chosenPoints) ||
                         records->chosenPoints < fewestPoints || !in.LineEnd()))
        return Fail(why, "no settings");
    if (version == 1) {
        // The menu's three sizes, in its order, every one of them.
        static const Uint32 menu[3] = {6, 12, 24};
        for (int i = 0; i < 3; i++) {
            Records::Size size = {0, 0, 0, 0, 0, std::string(), 0};
            if (!in.NextLine() || !in.Word("points") || !in.Unsigned(mostPoints, &size.points) ||
                size.points != menu[i] || !in.Unsigned(0xFFFFFFFFu, &size.solved) ||
                !in.Unsigned(0xFFFFFFFFu, &size.bestTime) ||
                !in.Unsigned(0xFFFFFFFFu, &size.fewestMoves) || !in.LineEnd())
                return Fail(why, "a size's records out of order or out of range");
            if (size.solved > 0)
                records->bySize.push_back(size);
        }
    } else {
        if (!ReadSizes(in, version, records))
            return Fail(why, "a size's records out of order or out of range");
        if (!(version == 2 ? ReadDailyVersion2(in, records) : ReadDaily(in, records)))
            return Fail(why, "daily records out of range");
    }
    if (!in.AtEnd())
        return Fail(why, "more than the records");
    return true;
}
