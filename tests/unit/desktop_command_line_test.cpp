/*
 * Checks how the desktop game's arguments become a CommandLine: the action to take, the settings
 * that go with it and the text of an error. Lists of arguments go through Parse, which puts the
 * program name in front and calls ParseCommandLine; the tests then compare the returned fields or
 * look for part of the message. A setting that was not asked for shows in its value or in a flag
 * beside it, such as 0 points or hasSeed false. Where today's date matters, ParseCommandLine is
 * called directly with the day number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/command_line.h"

namespace {

// Takes args by value, so the program name goes into a copy. The array lacks the null pointer that
// ends main's argv, so the parser may go only by the count.
CommandLine Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "zarnel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(DesktopCommandLine, AcceptedOptions)
{
    const struct {
        std::vector<const char*> args;
        CommandLine::Action action;
        bool fullscreen;
        // 0 when no scale was asked for. It cannot be mistaken for a choice: 1 and 16 are
        // accepted, 0 and 17 are refused in the test of errors.
        int scale;
        // Needed beside seed because 0 is a seed like another: --seed=0 gives true and 0, no
        // option gives false and 0.
        bool hasSeed;
        std::uint32_t seed;
    } cases[] = {
        {{}, CommandLine::RUN, false, 0, false, 0},
        {{"--fullscreen"}, CommandLine::RUN, true, 0, false, 0},
        {{"--scale", "2"}, CommandLine::RUN, false, 2, false, 0},
        {{"--scale=16"}, CommandLine::RUN, false, 16, false, 0},
        {{"--scale", "1"}, CommandLine::RUN, false, 1, false, 0},
        {{"--seed", "42"}, CommandLine::RUN, false, 0, true, 42},
        {{"--seed=0"}, CommandLine::RUN, false, 0, true, 0},
        {{"--seed", "4294967295"}, CommandLine::RUN, false, 0, true, 4294967295u},
        {{"--seed", "007"}, CommandLine::RUN, false, 0, true, 7},
        // A value that looks like an option is still the value.
        {{"--seed", "5", "--seed", "6"}, CommandLine::RUN, false, 0, true, 6},
        // Unambiguous abbreviations, as getopt_long takes them.
        {{"--full", "--sc", "4", "--see=9"}, CommandLine::RUN, true, 4, true, 9},
        {{"--fullscreen", "--"}, CommandLine::RUN, true, 0, false, 0},
        // --help and --version act at once, whatever follows.
        {{"--help"}, CommandLine::HELP, false, 0, false, 0},
        {{"--h"}, CommandLine::HELP, false, 0, false, 0},
        {{"-h"}, CommandLine::HELP, false, 0, false, 0},
        {{"-hV"}, CommandLine::HELP, false, 0, false, 0},
        {{"-V"}, CommandLine::VERSION, false, 0, false, 0},
        {{"--seed=3", "-Vh"}, CommandLine::VERSION, false, 0, true, 3},
        {{"--help", "--bogus"}, CommandLine::HELP, false, 0, false, 0},
        {{"--version"}, CommandLine::VERSION, false, 0, false, 0},
        {{"--fullscreen", "--version", "--seed"}, CommandLine::VERSION, true, 0, false, 0},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const char* arg : c.args)
            line += std::string(" ") + arg;
        SCOPED_TRACE("zarnel" + line);
        CommandLine parsed = Parse(c.args);
        // Options read before --help or --version still show in the result: --seed=3 -Vh gives
        // VERSION with seed 3. In --fullscreen --version --seed the last one is never reached, so
        // its missing value is no error.
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.fullscreen, c.fullscreen);
        EXPECT_EQ(parsed.scale, c.scale);
        EXPECT_EQ(parsed.hasSeed, c.hasSeed);
        EXPECT_EQ(parsed.seed, c.seed);
        EXPECT_EQ(parsed.error, "");
    }
}

// The first fault decides: --bogus before --help fails, though --help before --bogus shows the
// help. A required value is the next argument whatever it looks like, so --seed --fullscreen is a
// bad seed, not a missing one.
TEST(DesktopCommandLine, ErrorsAreOneLineWithTheHint)
{
    const struct {
        std::vector<const char*> args;
        const char* says; // part of the message
    } cases[] = {
        // Unknown options and arguments.
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--fullscreenx"}, "unknown option '--fullscreenx'"},
        {{"-f"}, "unknown option '-f'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-xh"}, "unknown option '-x'"},
        {{"-H"}, "unknown option '-H'"},
        {{"--=3"}, "unknown option '--'"},
        {{"--s", "3"}, "option '--s' is ambiguous"},
        {{"--s=3"}, "option '--s' is ambiguous"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"-"}, "unexpected argument '-'"},
        {{""}, "unexpected argument ''"},
        {{"--", "--help"}, "unexpected argument '--help'"},
        {{"--bogus", "--help"}, "unknown option '--bogus'"},
        // Values missing or where none belongs.
        {{"--seed"}, "option '--seed' needs a value"},
        {{"--scale"}, "option '--scale' needs a value"},
        {{"--fullscreen", "--sc"}, "option '--scale' needs a value"},
        {{"--fullscreen=yes"}, "option '--fullscreen' takes no value"},
        {{"--help=1"}, "option '--help' takes no value"},
        {{"--vers=1"}, "option '--version' takes no value"},
        // Bad numbers.
        {{"--seed="}, "bad seed ''"},
        {{"--seed", "-1"}, "bad seed '-1'"},
        {{"--seed", "+1"}, "bad seed '+1'"},
        {{"--seed", " 1"}, "bad seed ' 1'"},
        {{"--seed", "1 "}, "bad seed '1 '"},
        {{"--seed", "0x10"}, "bad seed '0x10'"},
        {{"--seed", "1e3"}, "bad seed '1e3'"},
        {{"--seed", "4294967296"}, "bad seed '4294967296'"},
        {{"--seed", "99999999999999999999999"}, "bad seed '99999999999999999999999'"},
        {{"--seed", "--fullscreen"}, "bad seed '--fullscreen'"},
        {{"--scale", "0"}, "bad scale '0'"},
        {{"--scale", "17"}, "bad scale '17'"},
        {{"--scale", "2.5"}, "bad scale '2.5'"},
        {{"--scale", "-2"}, "bad scale '-2'"},
        {{"--scale="}, "bad scale ''"},
        {{"--points", "3"}, "bad number of points '3': a whole number from 4 to 128"},
        {{"--points", "129"}, "bad number of points '129'"},
        {{"--points="}, "bad number of points ''"},
        {{"--points"}, "option '--points' needs a value"},
        {{"--daily=2026-02-30"}, "bad day '2026-02-30': a date YYYY-MM-DD"},
        {{"--daily=1969-12-31"}, "bad day '1969-12-31'"},
        {{"--daily", "--seed", "4"}, "--daily deals the day's puzzle, which --seed would change"},
        // A replay deals its own puzzle; its code the game checks.
        {{"--replay"}, "option '--replay' needs a value"},
        {{"--replay="}, "option '--replay' needs a code"},
        {{"--replay", "AS4", "--seed", "1"}, "--replay deals the replay's own puzzle, which --seed would change"},
        {{"--points", "6", "--replay=AS4"}, "which --points would change"},
        {{"--daily", "--rep", "AS4"}, "which --daily would change"},
    };
    for (const auto& c : cases) {
        // The quotes keep an empty argument, or the blank in ' 1', visible in a failure's trace.
        std::string line;
        for (const char* arg : c.args)
            line += std::string(" '") + arg + "'";
        SCOPED_TRACE("zarnel" + line);
        CommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.action, CommandLine::FAIL);
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(parsed.error.rfind("zarnel: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find("try 'zarnel --help'"), std::string::npos) << parsed.error;
        // Not even at its end does the message carry a newline, so whoever prints it has to add
        // one.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(DesktopCommandLine, PointsAndTheDaily)
{
    CommandLine points = Parse({"--points", "128", "--seed=5"});
    EXPECT_EQ(points.action, CommandLine::RUN);
    EXPECT_EQ(points.points, 128);
    EXPECT_TRUE(points.hasSeed);
    EXPECT_FALSE(points.daily);
    // --daily takes a date only after =, so --po=4 is read as the next option, short for --points.
    // 4 is the smallest count accepted, as 128 above is the largest.
    CommandLine today = Parse({"--daily", "--po=4"});
    EXPECT_EQ(today.action, CommandLine::RUN);
    EXPECT_TRUE(today.daily);
    EXPECT_EQ(today.day, -1) << "today's, as the game starts";
    EXPECT_EQ(today.points, 4);
    CommandLine named = Parse({"--daily=2026-12-16"});
    EXPECT_TRUE(named.daily);
    // Days count from 1970-01-01 as 0: 56 years of 365 days and 14 leap days make 20454 for
    // 2026-01-01, and 349 more reach December 16.
    EXPECT_EQ(named.day, 20803);
    CommandLine empty = Parse({"--daily="});
    EXPECT_EQ(empty.action, CommandLine::RUN);
    EXPECT_TRUE(empty.daily);
    EXPECT_EQ(empty.day, -1) << "nothing after = is today's";
    // No daily of a day to come: refused as a bad date is.
    const char* args[] = {"zarnel", "--daily=2026-12-17"};
    // The third argument is today's day number. 2026-12-17 is day 20804, so it passes when today
    // is 20804 and fails when today is 20803, which pins the limit to the day.
    EXPECT_EQ(ParseCommandLine(2, args, 20804).day, 20804) << "today's is no day to come";
    CommandLine ahead = ParseCommandLine(2, args, 20803);
    EXPECT_EQ(ahead.action, CommandLine::FAIL);
    EXPECT_NE(ahead.error.find("bad day '2026-12-17': a date YYYY-MM-DD from 1970-01-01 to today"),
              std::string::npos) << ahead.error;
    EXPECT_EQ(Parse({}).points, 0);
}

TEST(DesktopCommandLine, AReplayCodeIsTakenAsGiven)
{
    // Not read here: the game decodes it, and refuses it, before its window.
    EXPECT_EQ(Parse({"--replay", "not a code!"}).replay, "not a code!");
    // The - and _ come through as part of the code, and the option behind it disturbs neither code
    // nor action.
    CommandLine abbreviated = Parse({"--rep=AS4-_", "--fullscreen"});
    EXPECT_EQ(abbreviated.action, CommandLine::RUN);
    EXPECT_EQ(abbreviated.replay, "AS4-_");
    EXPECT_EQ(Parse({}).replay, "");
}

// The last of an option given twice wins; and the parser itself prints
// nothing: the one line is the caller's to print.
TEST(DesktopCommandLine, TheLastOfTwoWinsAndTheParserPrintsNothing)
{
    // The bare --daily has to clear the date stored by the first one, or day would stay 20803.
    CommandLine named = Parse({"--daily=2026-12-16", "--daily"});
    EXPECT_TRUE(named.daily);
    EXPECT_EQ(named.day, -1) << "today's, as the last one says";
    for (std::vector<const char*> args : std::vector<std::vector<const char*>>{
             {"--bogus"}, {"-x"}, {"--seed"}, {"--fullscreen=yes"}, {"--s=3"}}) {
        // getopt_long reports such errors on stderr by itself unless opterr is 0, so several kinds
        // are tried with stderr captured. GetCapturedStderr also ends the capture, which must
        // happen before the next round starts another.
        testing::internal::CaptureStderr();
        CommandLine parsed = Parse(args);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << args[0];
        EXPECT_EQ(parsed.action, CommandLine::FAIL) << args[0];
    }
}

TEST(DesktopCommandLine, UsageListsEveryOption)
{
    std::string usage = CommandLineUsage();
    // The names are looked for with their value signs, so losing the brackets that mark the date
    // of --daily as optional fails here too.
    for (const char* option : {"--fullscreen", "--scale N", "--seed N", "--points N", "--daily[=DAY]",
                               "--replay CODE", "-h, --help", "-V, --version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
