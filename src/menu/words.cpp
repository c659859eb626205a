/*
 * Turns numbers, a solved deal and notices about the player's files into English text. Counts and
 * times are made as fragments, which the share line joins in one fixed order. The two notice
 * functions switch on the same notice.what: one gives a full line with room for the detail, the
 * other a short note without it. Both take their nouns and verbs from one table, so singular and
 * plural agree in either. Apart from that constant table no state is kept.
 */
#include "menu/words.h"

#include "rules/daily.h"
#include "rules/limits.h"
#include "store/deal.h"
#include "store/score.h"
#include "store/text_line.h"

namespace {

std::string Number(unsigned long n)
{
    return TextLine().Number(n).Text();
}

// How the lines name a kind of file, and its grammar.
struct Kind {
    // In lower case, for the middle of a sentence; Capital() makes the form that opens one.
    const char* what;
    const char* was;
    const char* it;
    const char* itIs;
};

const Kind& KindOf(const Notice& notice)
{
    // Static, so that the reference handed back stays valid after the call.
    static const Kind game = {"the saved game", "was", "it", "it is"};
    static const Kind records = {"the records", "were", "them", "they are"};
    return notice.records ? records : game;
}

// " (detail)" where the player sees the files' names.
std::string Detail(const Notice& notice)
{
    return notice.detail.empty() ? std::string() : " (" + notice.detail + ")";
}

std::string Capital(const char* text)
{
    std::string s = text;
    // Only an ASCII small letter changes; an empty text stays empty.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = (char)(s[0] - 'a' + 'A');
    return s;
}

} // namespace

std::string MovesText(unsigned long moves)
{
    return Number(moves) + (moves == 1 ? " move" : " moves");
}

std::string TimeText(Uint32 ms)
{
    // Part seconds are dropped and minutes never roll over into hours: 3665999 ms is 3665 s, which
    // gives 61 and 5, shown as "61:05".
    unsigned long seconds = ms / 1000;
    return TextLine().Number(seconds / 60).Add(":").Number(seconds % 60, 2).Text();
}

std::string ParText(unsigned long moves, unsigned long par)
{
    // The larger count is found first because an unsigned difference would wrap below zero: 13
    // moves against a par of 15 take 15 - 13, "2 under par".
    if (moves < par)
        return Number(par - moves) + " under par";
    if (moves > par)
        return Number(moves - par) + " over par";
    return "Par";
}

std::string RunText(unsigned long days)
{
    return Number(days) + (days == 1 ? " day in a row" : " days in a row");
}

std::string ShareLine(const Deal& deal, const Score& score, const std::string& replay)
{
    // Ten characters of YYYY-MM-DD and the closing zero.
    char day[11];
    DayText((long)deal.day, day);
    std::string line = std::string("Zarnel daily ") + day;
    // The daily's own size goes without saying.
    if (deal.size != (Uint32)dailyPoints)
        line += ", " + Number(deal.size) + " points";
    line += ": " + MovesText(score.moves);
    if (deal.parKnown)
        line += " (par " + Number(deal.par) + ")";
    line += ", " + TimeText(score.played);
    if (!replay.empty())
        line += " \xC2\xB7 replay " + replay; // U+00B7 MIDDLE DOT
    return line;
}

std::string NoticeLine(const Notice& notice)
{
    const Kind& kind = KindOf(notice);
    std::string line = "zarnel: ";
    switch (notice.what) {
    case Notice::ANOTHER_COPY:
        return line + "another copy of Zarnel is running; this one plays without saving";
    case Notice::CANNOT_SAVE:
        return line + "cannot save (" + notice.detail + "); play goes on without saving";
    case Notice::UNREADABLE:
    case Notice::NEWER:
        // Records from a newer version read: "the records were saved by a newer version of Zarnel;
        // they are left as they are and not saved over this run".
        return line + kind.what + " " +
               (notice.what == Notice::NEWER ? std::string(kind.was) + " saved by a newer version of Zarnel"
                                             : std::string("cannot be read now")) +
               "; " + kind.itIs + " left as " + kind.itIs + " and not saved over this run" + Detail(notice);
    case Notice::DAMAGED:
        return line + kind.what + " " + kind.was + " damaged" + (notice.setAside ? " and set aside" : "") + "; " +
               (notice.olderUsed ? std::string("the copy before is used")
                                 : std::string("starting without ") + kind.it) +
               Detail(notice);
    case Notice::CHANGED_ELSEWHERE:
        return line + "another copy of Zarnel changed " + kind.what + " since; this one no longer saves " +
               kind.it + Detail(notice);
    case Notice::LAST_SAVE_LOST:
        return line + "the last save did not finish within " + Number(notice.seconds) + " s and may be lost";
    }
    // Only a value without a case above gets here, and yields the bare prefix; NoticeNote gives an
    // empty string for it.
    return line;
}

std::string NoticeNote(const Notice& notice)
{
    const Kind& kind = KindOf(notice);
    switch (notice.what) {
    case Notice::ANOTHER_COPY:
        return "Zarnel runs twice: this copy does not save";
    case Notice::CANNOT_SAVE:
        return "Cannot save: play goes on without saving";
    case Notice::UNREADABLE:
        return Capital(kind.what) + " cannot be read now: kept as " + kind.itIs;
    case Notice::NEWER:
        return Capital(kind.what) + " " + kind.was + " saved by a newer Zarnel";
    case Notice::DAMAGED:
        return Capital(kind.what) + " " + kind.was + " damaged: " +
               (notice.olderUsed ? std::string("the copy before is used") : std::string("started anew"));
    case Notice::CHANGED_ELSEWHERE:
        return "Another Zarnel changed " + std::string(kind.what) + ": not saved";
    case Notice::LAST_SAVE_LOST:
        return "The last save may be lost";
    }
    return std::string();
}
