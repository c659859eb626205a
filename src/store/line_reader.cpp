/*
 * Splits text into lines and checked words, and writes words in matching forms. NextLine sets the
 * bounds of a line and puts pos at its start; the typed readers then each take one word through
 * NextWord, which leaves pos at the word's end. A word that fails its check has still been passed
 * over; only NextLineIs steps back. The append functions decide on a separating space from the
 * last character already written, so they need no state of their own.
 */
#include "store/line_reader.h"

#include <string.h>

LineReader::LineReader(const std::string& body)
    : text(body), lineStart(0), lineEnd(0), pos(0), started(false)
{
}

bool LineReader::NextLine()
{
    // lineEnd is 0 both before the first call and on an empty first line, so started tells the two
    // apart.
    size_t start = started ? lineEnd + 1 : 0;
    started = true;
    if (start >= text.size()) {
        // With all three positions at the end, the word readers fail from here on, and another
        // NextLine fails too.
        lineStart = lineEnd = pos = text.size();
        return false;
    }
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
        lineStart = lineEnd = pos = text.size();
        return false;
    }
    lineStart = start;
    lineEnd = end;
    pos = start;
    return true;
}

bool LineReader::NextLineIs(const char* word)
{
    // All four fields are saved because NextLine and Word both move them, even when the word turns
    // out to be another.
    size_t start = lineStart, end = lineEnd, at = pos;
    bool wasStarted = started;
    if (NextLine() && Word(word))
        return true;
    lineStart = start;
    lineEnd = end;
    pos = at;
    started = wasStarted;
    return false;
}

bool LineReader::NextWord(const char** word, size_t* length)
{
    if (pos >= lineEnd)
        return false;
    // Words after the first follow exactly one space.
    if (pos != lineStart) {
        // Away from the line's start, pos rests on the space that ended the last word.
        if (text[pos] != ' ')
            return false;
        pos++;
    }
    size_t start = pos;
    while (pos < lineEnd && text[pos] != ' ')
        pos++;
    // An empty word means a leading, doubled or trailing space, which is refused.
    if (pos == start)
        return false;
    *word = text.data() + start;
    *length = pos - start;
    return true;
}

bool LineReader::Word(const char* expected)
{
    const char* word;
    size_t length;
    return NextWord(&word, &length) && length == strlen(expected) &&
           memcmp(word, expected, length) == 0;
}

bool LineReader::Unsigned(Uint32 max, Uint32* value)
{
    const char* word;
    size_t length;
    // Ten digits are enough for the largest Uint32, 4294967295.
    if (!NextWord(&word, &length) || length > 10)
        return false;
    // No leading zeros but for 0 itself: one spelling per number.
    if (length > 1 && word[0] == '0')
        return false;
    Uint32 n = 0;
    for (size_t i = 0; i < length; i++) {
        if (word[i] < '0' || word[i] > '9')
            return false;
        Uint32 digit = (Uint32)(word[i] - '0');
        // Tests n * 10 + digit against max without computing it, so nothing can overflow. With max
        // 25 and n 2, digit 5 passes as (25 - 5) / 10 is 2, but 6 fails as 19 / 10 is 1. Checking
        // digit > max first keeps the subtraction from wrapping.
        if (digit > max || n > (max - digit) / 10)
            return false;
        n = n * 10 + digit;
    }
    *value = n;
    return true;
}

bool LineReader::Bits(Uint32* value)
{
    const char* word;
    size_t length;
    if (!NextWord(&word, &length) || length != 8)
        return false;
    Uint32 n = 0;
    for (size_t i = 0; i < 8; i++) {
        char c = word[i];
        Uint32 digit;
        if (c >= '0' && c <= '9')
            digit = (Uint32)(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = (Uint32)(c - 'a' + 10);
        else
            return false;
        n = n << 4 | digit;
    }
    *value = n;
    return true;
}

bool LineReader::Finite(float* value)
{
    Uint32 bits;
    if (!Bits(&bits))
        return false;
    float f;
    // Copying the bytes keeps the exact bit pattern, where a cast would convert the number's
    // value.
    memcpy(&f, &bits, sizeof f);
    // NaN and the infinities have every exponent bit set.
    if ((bits & 0x7F800000u) == 0x7F800000u)
        return false;
    *value = f;
    return true;
}

bool LineReader::Code(size_t maxLength, std::string* value)
{
    const char* word;
    size_t length;
    if (!NextWord(&word, &length) || length > maxLength)
        return false;
    for (size_t i = 0; i < length; i++) {
        char c = word[i];
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
        if (!safe)
            return false;
    }
    value->assign(word, length);
    return true;
}

bool LineReader::LineEnd()
{
    return pos == lineEnd;
}

bool LineReader::MoreWords()
{
    return pos < lineEnd;
}

bool LineReader::AtEnd()
{
    // The newline of the current line is the last character, so even one more empty line makes
    // this false.
    return started && lineEnd + 1 >= text.size();
}

// Whether a word written now needs a space before it.
static bool MidLine(const std::string* out)
{
    return !out->empty() && (*out)[out->size() - 1] != '\n';
}

void AppendWord(std::string* out, const char* word)
{
    if (MidLine(out))
        out->push_back(' ');
    out->append(word);
}

// Digits are written by hand, each number with its space in one append: a
// save with a long history writes tens of thousands of numbers, where
// sprintf would cost more than the write.
void AppendUnsigned(std::string* out, Uint32 value)
{
    // Room for ten digits and the space before them, filled from the back because the lowest digit
    // comes out first. The do loop runs once for 0 as well, which gives "0".
    char digits[11];
    int n = (int)sizeof digits;
    do {
        digits[--n] = (char)('0' + value % 10);
        value /= 10;
    } while (value);
    if (MidLine(out))
        digits[--n] = ' ';
    out->append(digits + n, sizeof digits - (size_t)n);
}

void AppendBits(std::string* out, float value)
{
    static const char hex[] = "0123456789abcdef";
    Uint32 bits;
    memcpy(&bits, &value, sizeof bits);
    char digits[9];
    for (int i = 8; i >= 1; i--) {
        digits[i] = hex[bits & 0xF];
        bits >>= 4;
    }
    digits[0] = ' ';
    // digits[0] is the space; at a line's start the append begins one character later and leaves
    // it out.
    int first = MidLine(out) ? 0 : 1;
    out->append(digits + first, sizeof digits - (size_t)first);
}

void EndLine(std::string* out)
{
    out->push_back('\n');
}

void AppendLine(std::string* out, const char* word, Uint32 value)
{
    AppendWord(out, word);
    AppendUnsigned(out, value);
    EndLine(out);
}

bool Fail(std::string* why, const char* what)
{
    *why = what;
    return false;
}
