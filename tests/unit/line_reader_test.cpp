// The strict reader and writer of the saves' lines, held to what
// store/line_reader.h promises: single spaces, a newline closing every
// line, plain decimal or eight lowercase hex digits, finite floats only,
// and a line a body may leave out read only when it is there.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <sstream>
#include <string>

#include "store/line_reader.h"

namespace {

// Runs a script of reads over text and says what each gave, space
// separated: "y" or "n" for a yes or no, a number read or "n".
//   L NextLine   I:w NextLineIs(w)   W:w Word(w)   U:max Unsigned
//   B Bits (hex) F Finite (%g)       E LineEnd     M MoreWords   A AtEnd
//   C:max Code
std::string Script(const std::string& text, const std::string& script)
{
    LineReader in(text);
    std::istringstream steps(script);
    std::string step, out;
    while (steps >> step) {
        std::string arg = step.size() > 2 ? step.substr(2) : "";
        std::string said;
        Uint32 u = 0;
        float f = 0;
        std::string word;
        char number[32];
        switch (step[0]) {
        case 'L': said = in.NextLine() ? "y" : "n"; break;
        case 'I': said = in.NextLineIs(arg.c_str()) ? "y" : "n"; break;
        case 'W': said = in.Word(arg.c_str()) ? "y" : "n"; break;
        case 'U':
            said = in.Unsigned((Uint32)std::stoul(arg), &u) ? std::to_string(u) : "n";
            break;
        case 'B':
            if (in.Bits(&u)) {
                snprintf(number, sizeof number, "%08x", (unsigned)u);
                said = number;
            } else {
                said = "n";
            }
            break;
        case 'F':
            if (in.Finite(&f)) {
                snprintf(number, sizeof number, "%g", (double)f);
                said = number;
            } else {
                said = "n";
            }
            break;
        case 'C': said = in.Code(std::stoul(arg), &word) ? word : "n"; break;
        case 'E': said = in.LineEnd() ? "y" : "n"; break;
        case 'M': said = in.MoreWords() ? "y" : "n"; break;
        case 'A': said = in.AtEnd() ? "y" : "n"; break;
        default: ADD_FAILURE() << "no step " << step;
        }
        out += (out.empty() ? "" : " ") + said;
    }
    return out;
}

TEST(LineReader, ReadsLinesAndWordsStrictly)
{
    const struct {
        const char* what;
        std::string text;
        const char* script;
        const char* gives;
    } cases[] = {
        {"two lines", "a 1\nb 2\n", "A L W:a U:9 E A L W:b U:9 E A L", "n y y 1 y n y y 2 y y n"},
        {"no newline at the end: no line", "a 1", "L", "n"},
        {"a last line without its newline", "a 1\nb", "L W:a U:9 A L", "y y 1 n n"},
        {"an empty line after", "a\n\n", "L W:a A L E A", "y y n y y y"},
        {"nothing", "", "A L", "n n"},
        {"two spaces", "a  b\n", "L W:a W:b", "y y n"},
        {"two spaces between numbers", "1  2\n", "L U:9 U:9", "y 1 n"},
        {"a number past the last", "12\n", "L U:99 U:99", "y 12 n"},
        {"a space at the end", "a b \n", "L W:a W:b E M W:c", "y y y n y n"},
        {"a space first", " a\n", "L W:a", "y n"},
        {"a tab is no space", "a\tb\n", "L W:a", "y n"},
        {"a word only whole", "ab\n", "L W:a", "y n"},
        {"past the last word", "a\n", "L W:a W:a U:9 B F E M", "y y n n n n y n"},
        {"numbers", "0 00 07 4294967295 4294967296 12345678901 1a -1 +1\n",
         "L U:4294967295 U:4294967295 U:4294967295 U:4294967295 U:4294967295 U:4294967295 U:4294967295 "
         "U:4294967295 U:4294967295 E",
         "y 0 n n 4294967295 n n n n n y"},
        {"numbers up to a bound", "128 129 4 10 9\n", "L U:128 U:128 U:3 U:9 U:9", "y 128 n n n 9"},
        {"bits", "0123abcd 0123ABCD 0123abc 0123abcde 3f800000 0000000g\n", "L B B B B B B E",
         "y 0123abcd n n n 3f800000 n y"},
        {"finite floats only", "7f800000 ff800000 7fc00000 7f800001 ff800001 7f7fffff 00000000 80000000\n",
         "L F F F F F F F F E", "y n n n n n 3.40282e+38 0 -0 y"},
        // A line a body may leave out: read when it is there, and the place
        // kept when it is not.
        {"a line left out", "a 1\nb 2\n", "L I:c W:a U:9 I:c E I:b U:9 A I:b", "y n y 1 n y y 2 y n"},
        {"a line left out, mid line", "a 1\nb 2\n", "L W:a I:c U:9 E", "y y n 1 y"},
        {"a line left out before the first", "a\n", "I:b L W:a E A", "n y y y y"},
        {"the first line is the one asked for", "a 5\n", "I:a U:9 E A", "y 5 y y"},
        {"no words before the first line", "a b\n", "E M W:a L W:a", "y n n y y"},
        // Codes: letters, digits, '-' and '_', up to a length.
        {"codes", "az09AZ-_ azAZ09-_x 0 a9 z. .z 9+ a\xc3\xa9\n", "L C:8 C:8 C:8 C:8 C:8 C:8 C:8 C:8 E",
         "y az09AZ-_ n 0 a9 n n n n y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Script(c.text, c.script), c.gives) << c.what << ": " << c.script;
}

TEST(LineReader, WritesTheFormsItReads)
{
    std::string out;
    AppendBits(&out, 1.0f);
    AppendBits(&out, -0.0f);
    AppendUnsigned(&out, 0);
    AppendUnsigned(&out, 4294967295u);
    AppendWord(&out, "word");
    EndLine(&out);
    AppendUnsigned(&out, 7);
    EndLine(&out);
    AppendLine(&out, "seq", 12);
    AppendWord(&out, "x");
    AppendBits(&out, 0.5f);
    EndLine(&out);
    EXPECT_EQ(out, "3f800000 80000000 0 4294967295 word\n7\nseq 12\nx 3f000000\n");
    EXPECT_EQ(Script(out, "L F F U:4294967295 U:4294967295 W:word E L U:9 E L W:seq U:99 E L W:x F E A"),
              "y 1 -0 0 4294967295 y y y 7 y y y 12 y y y 0.5 y y");
}

} // namespace
