#include "platform/desktop/command_line.h"

#include <cstring>
#include <vector>

namespace {

enum Option { OPT_HELP, OPT_VERSION, OPT_FULLSCREEN, OPT_SCALE, OPT_SEED };

struct OptionSpec {
    const char* name;
    Option option;
    bool takesValue;
};

const OptionSpec options[] = {
    {"help", OPT_HELP, false},
    {"version", OPT_VERSION, false},
    {"fullscreen", OPT_FULLSCREEN, false},
    {"scale", OPT_SCALE, true},
    {"seed", OPT_SEED, true},
};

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
    if (text.empty())
        return false;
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

// The option a long name stands for: the exact name, or the one option that
// starts with it. Null with *ambiguous set when several do.
const OptionSpec* FindOption(const std::string& name, bool* ambiguous)
{
    *ambiguous = false;
    const OptionSpec* found = 0;
    int matches = 0;
    for (const OptionSpec& spec : options) {
        if (name == spec.name)
            return &spec;
        if (!name.empty() && std::strncmp(spec.name, name.c_str(), name.size()) == 0) {
            found = &spec;
            matches++;
        }
    }
    if (matches > 1) {
        *ambiguous = true;
        return 0;
    }
    return found;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine result;
    bool optionsEnded = false;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-')
            return Fail("unexpected argument '" + arg + "'");
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg[1] != '-')
            return Fail("unknown option '" + arg + "'");

        std::string::size_type equals = arg.find('=');
        std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        bool ambiguous;
        const OptionSpec* spec = FindOption(name, &ambiguous);
        if (ambiguous)
            return Fail("option '--" + name + "' is ambiguous");
        if (!spec)
            return Fail("unknown option '--" + name + "'");
        std::string option = std::string("--") + spec->name;

        std::string value;
        if (equals != std::string::npos) {
            if (!spec->takesValue)
                return Fail("option '" + option + "' takes no value");
            value = arg.substr(equals + 1);
        } else if (spec->takesValue) {
            if (i + 1 >= argc)
                return Fail("option '" + option + "' needs a value");
            value = argv[++i];
        }

        std::uint32_t number;
        switch (spec->option) {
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
            if (!ParseNumber(value, CommandLine::maxScale, &number) || number < 1)
                return Fail("bad scale '" + value + "': a whole number from 1 to "
                            + std::to_string(CommandLine::maxScale));
            result.scale = static_cast<int>(number);
            break;
        case OPT_SEED:
            if (!ParseNumber(value, 0xFFFFFFFFu, &number))
                return Fail("bad seed '" + value + "': a whole number from 0 to 4294967295");
            result.hasSeed = true;
            result.seed = number;
            break;
        }
    }
    return result;
}

std::string CommandLineUsage()
{
    return "Usage: zarnel [OPTION]...\n"
           "Untangle a graph: move its points until no two edges cross.\n"
           "\n"
           "  --fullscreen  start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --scale N     open the window N times 320x240 (1 to 16), instead of\n"
           "                SDL12COMPAT_WINDOW_SCALING or the default 3\n"
           "  --seed N      deal from seed N (0 to 4294967295) instead of the time;\n"
           "                the same seed and the same moves give the same puzzles\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "The font Vera.ttf is looked for in the working directory, then beside\n"
           "the game, then as the system's Bitstream Vera Sans (fontconfig).\n";
}
