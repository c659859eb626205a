#pragma once

#include <cstdint>
#include <string>

// The desktop game's options, GNU style as the C library's getopt_long reads
// them: long names, "--name value" or "--name=value", unambiguous
// abbreviations, -h and -V for --help and --version, "--" ends the options.
// The game takes no other arguments.
struct CommandLine {
    enum Action {
        RUN,     // start the game with the options below
        HELP,    // print Usage() on standard output, exit 0
        VERSION, // print the version, exit 0
        FAIL,    // print error on standard error, exit 2
    };
    Action action = RUN;
    bool fullscreen = false;
    int scale = 0;       // window scale, 1..maxScale; 0 when not given
    bool hasSeed = false;
    std::uint32_t seed = 0;
    int points = 0;      // deal this many points at once, fewestChosenPoints..mostPoints
                         // (rules/limits.h); 0 when not given
    bool daily = false;  // deal the daily puzzle of day
    long day = -1;       // days since 1970-01-01 UTC; -1 for today's
    std::string replay;  // a replay code to watch, as given; empty when not given
    std::string error;   // one line, no newline, with the hint to --help

    static const int maxScale = 16;
};

// Reads argv[1..argc-1]; argv[0] is not read. Stops at the first error, at
// --help and at --version, whichever comes first. A daily of a day after
// today (days since 1970-01-01 UTC; the machine's clock's unless given) is
// refused, as no player has it yet.
CommandLine ParseCommandLine(int argc, const char* const* argv);
CommandLine ParseCommandLine(int argc, const char* const* argv, long today);

// The text --help prints.
std::string CommandLineUsage();
