/*
 * Reads the desktop game's arguments into a CommandLine and writes the text for --help. One loop
 * asks getopt_long for an option at a time, checks its value and stores it; options that exclude
 * each other are compared only after the loop. The first error ends the reading with a result made
 * by Fail, so the caller has just the action to look at before using the rest. Nothing is printed
 * here and the process is not ended. The parser's place is kept in the C library's globals, so two
 * calls must not run at the same time.
 */
#include "platform/desktop/command_line.h"

#include "platform/desktop/controls.h"
#include "rules/daily.h"
#include "rules/limits.h"

#include <getopt.h>

#include <cstring>
#include <ctime>

namespace {

// Long options without a short one get values beyond any character.
enum Option { OPT_HELP = 'h', OPT_VERSION = 'V', OPT_FULLSCREEN = 256, OPT_SCALE, OPT_SEED, OPT_POINTS,
              OPT_DAILY, OPT_REPLAY };

// With a null flag getopt_long returns the last field, which the switch in ParseCommandLine
// handles. The entry of zeros ends the table for getopt_long and for the loops below.
const option longOptions[] = {
    {"help", no_argument, nullptr, OPT_HELP},
    {"version", no_argument, nullptr, OPT_VERSION},
    {"fullscreen", no_argument, nullptr, OPT_FULLSCREEN},
    {"scale", required_argument, nullptr, OPT_SCALE},
    {"seed", required_argument, nullptr, OPT_SEED},
    {"points", required_argument, nullptr, OPT_POINTS},
    {"daily", optional_argument, nullptr, OPT_DAILY},
    {"replay", required_argument, nullptr, OPT_REPLAY},
    {nullptr, 0, nullptr, 0},
};

// "+": options end at the first argument that is none, which is then an
// error rather than moved aside; ":": a missing value is told apart.
const char shortOptions[] = "+:hV";

// Starts from a fresh CommandLine, so options read before the error are not carried along.
CommandLine Fail(const std::string& what)
{
    CommandLine result;
    result.action = CommandLine::FAIL;
    result.error = "zarnel: " + what + "; try 'zarnel --help'";
    return result;
}

// Digits only (no sign, no spaces), at most max. False when text is not such
// a number.
bool ParseNumber(const std::string& text, std::uint32_t max, std::uint32_t* value)
{
    // Without this an empty text would pass the loop and count as 0.
    if (text.empty())
        return false;
    // The limit is tested after each digit, so n is at most 4294967295 before the next step and 64
    // bits hold ten times that plus 9. With max 16, "17" goes 1, 17 and is refused; *value is
    // written only on success.
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
        if (n > max)
            return false;
    }
    *value = static_cast<std::uint32_t>(n);
    return true;
}

// The zero entry is never compared, so a value of 0 finds nothing and gives null.
const option* OptionWithValue(int value)
{
    for (const option* o = longOptions; o->name; o++)
        if (o->val == value)
            return o;
    return nullptr;
}

// getopt_long says only that a long option was refused; the argument tells
// whether its name starts several options or none.
CommandLine FailLongOption(const std::string& arg)
{
    // The name lies between "--" and any "=": in "--se=5" the "=" is at 4, so two characters are
    // taken, "se". Without "=" find gives npos, and the length still reaches past the end, which
    // substr cuts to the rest.
    std::string name = arg.substr(2, arg.find('=', 2) - 2);
    int matches = 0;
    // Counts the options that begin with the name: "--s" fits scale and seed, so it is ambiguous,
    // while "--x" fits none. An empty name would be a prefix of every option, so it is kept out
    // and reported as unknown.
    for (const option* o = longOptions; o->name && !name.empty(); o++)
        if (std::strncmp(o->name, name.c_str(), name.size()) == 0)
            matches++;
    if (matches > 1)
        return Fail("option '--" + name + "' is ambiguous");
    return Fail("unknown option '--" + name + "'");
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    return ParseCommandLine(argc, argv, DayOfTime(std::time(nullptr)));
}

// Here today only bounds a day given with --daily=DAY; a plain --daily leaves day at -1 for the
// caller to resolve.
CommandLine ParseCommandLine(int argc, const char* const* argv, long today)
{
    CommandLine result;
    // The C library's parser keeps its place in globals: 0 starts afresh.
    optind = 0;
    // Keeps getopt_long from printing messages of its own; the wording comes from Fail.
    opterr = 0;
    // With "+" getopt_long reorders nothing, so argv stays as it was given.
    char* const* args = const_cast<char* const*>(argv);
    for (;;) {
        // -1 comes at the end of the arguments, after "--", or at the first argument that is no
        // option; optind then stands at the first one not read.
        int found = getopt_long(argc, args, shortOptions, longOptions, nullptr);
        if (found == -1)
            break;
        std::uint32_t number;
        switch (found) {
        case OPT_HELP:
            result.action = CommandLine::HELP;
            return result;
        case OPT_VERSION:
            result.action = CommandLine::VERSION;
            return result;
        case OPT_FULLSCREEN:
            result.fullscreen = true;
            break;
        case OPT_SCALE:
            // The order of the two tests matters: number is set only once ParseNumber has
            // succeeded.
            if (!ParseNumber(optarg, CommandLine::maxScale, &number) || number < 1)
                return Fail(std::string("bad scale '") + optarg + "': a whole number from 1 to "
                            + std::to_string(CommandLine::maxScale));
            result.scale = static_cast<int>(number);
            break;
        case OPT_SEED:
            if (!ParseNumber(optarg, 0xFFFFFFFFu, &number))
                return Fail(std::string("bad seed '") + optarg + "': a whole number from 0 to 4294967295");
            result.hasSeed = true;
            result.seed = number;
            break;
        case OPT_POINTS:
            if (!ParseNumber(optarg, mostPoints, &number) || number < fewestChosenPoints)
                return Fail(std::string("bad number of points '") + optarg + "': a whole number from " +
                            std::to_string(fewestChosenPoints) + " to " + std::to_string(mostPoints));
            result.points = static_cast<int>(number);
            break;
        case OPT_DAILY:
            // "--daily=" with nothing after it is today's, as "--daily" is.
            result.daily = true;
            // Resets the day of an earlier --daily, so the last one given counts. An optional
            // value must be joined with "="; in "--daily 2026-12-22" the date is left over as an
            // unexpected argument.
            result.day = -1;
            if (optarg && optarg[0] && (!ParseDayText(optarg, &result.day) || result.day > today))
                return Fail(std::string("bad day '") + optarg + "': a date YYYY-MM-DD from 1970-01-01 to today");
            break;
        case OPT_REPLAY:
            // The game reads the code itself, before its window opens.
            if (!*optarg)
                return Fail("option '--replay' needs a code");
            result.replay = optarg;
            break;
        // Only long options take values, so optopt holds a value from the table and the lookup
        // finds its entry.
        case ':':
            return Fail(std::string("option '--") + OptionWithValue(optopt)->name + "' needs a value");
        default: // '?'
            // Three refusals share '?'. In "--help=x" optopt is the value of a known option; for a
            // wrong short option it is that letter; for an unknown or ambiguous long name it is 0,
            // and optind has already moved past the argument, hence the - 1 below.
            if (const option* refused = OptionWithValue(optopt))
                return Fail(std::string("option '--") + refused->name + "' takes no value");
            if (optopt != 0)
                return Fail(std::string("unknown option '-") + static_cast<char>(optopt) + "'");
            return FailLongOption(argv[optind - 1]);
        }
    }
    // From here on the checks see all options together, so their order on the command line makes
    // no difference.
    if (optind < argc)
        return Fail(std::string("unexpected argument '") + argv[optind] + "'");
    // The daily puzzle is the day's deal for every player: no seed of one's own.
    if (result.daily && result.hasSeed)
        return Fail("--daily deals the day's puzzle, which --seed would change: choose one");
    // A replay deals its own deal.
    if (!result.replay.empty() && (result.daily || result.hasSeed || result.points))
        return Fail(std::string("--replay deals the replay's own puzzle, which --") +
                    (result.daily ? "daily" : result.hasSeed ? "seed" : "points") + " would change: choose one");
    return result;
}

// The limits for points come from the constants the parser checks, but the scale's 1 to 16 and
// default 3 are written out and must be changed along with maxScale and the default.
std::string CommandLineUsage()
{
    return "Usage: zarnel [OPTION]...\n"
           "Untangle a graph: move its points until no two edges cross.\n"
           "\n"
           "  --fullscreen   start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --scale N      open the window N times 320x240 (1 to 16, at most what\n"
           "                 the screen holds), instead of SDL12COMPAT_WINDOW_SCALING\n"
           "                 or the default 3\n"
           "  --seed N       deal from seed N (0 to 4294967295) instead of the time;\n"
           "                 the same seed and the same moves give the same puzzles;\n"
           "                 a game saved from seed N is offered back\n"
           "  --points N     deal N points (" + std::to_string(fewestChosenPoints) + " to " +
           std::to_string(mostPoints) + ") at once; Reset deals N again\n"
           "  --daily[=DAY]  deal the daily puzzle of today (UTC), or of an earlier\n"
           "                 DAY (YYYY-MM-DD): the same deal for every player; " +
           std::to_string(dailyPoints) + "\n"
           "                 points, or N with --points; a day solved shows its result\n"
           "  --replay CODE  watch a replay: the deal and the moves of a solve, as the\n"
           "                 game prints them when a puzzle is solved (a daily's line\n"
           "                 ends with its code); START pauses, R and L step a move,\n"
           "                 B ends it\n"
           "  -h, --help     show this help and exit\n"
           "  -V, --version  show the version and exit\n"
           "\n"
           "The font Vera.ttf is looked for in the working directory, then beside\n"
           "the game, then as the system's Bitstream Vera Sans (fontconfig).\n"
           "\n"
           "Controls (F1 in the game shows them too):\n" +
           ControlsText();
}
