#pragma once

#include <SDL.h>

#include <stddef.h>

#include <string>

// Reads the text of a save line by line and word by word, strictly: words
// are separated by single spaces, every line ends with a newline, numbers
// are plain decimal digits or exactly eight lowercase hex digits. Anything
// else is refused, so a damaged file never half-reads.
class LineReader {
public:
    // Reads text, which must outlive the reader.
    explicit LineReader(const std::string& text);

    // Moves to the next line; false at the end of the text, or when the last
    // line has no newline.
    bool NextLine();
    // Moves to the next line and past its first word if that word is word;
    // otherwise stays where it is. For lines a body may leave out.
    bool NextLineIs(const char* word);
    // The line's next word is exactly word.
    bool Word(const char* word);
    // The next word is a decimal number from 0 to max.
    bool Unsigned(Uint32 max, Uint32* value);
    // The next word is eight lowercase hex digits: a float's bits.
    bool Bits(Uint32* value);
    // The next word is a float's bits, and the float is finite.
    bool Finite(float* value);
    // The next word is 1 to maxLength URL-safe characters (letters, digits,
    // '-' and '_'): a replay code.
    bool Code(size_t maxLength, std::string* value);
    // The line has no words left.
    bool LineEnd();
    // True when a word is left on the line.
    bool MoreWords();
    // Nothing follows the current line.
    bool AtEnd();

private:
    // The next word, from pos to the space or newline after it.
    bool NextWord(const char** word, size_t* length);

    const std::string& text;
    size_t lineStart; // the current line's first character
    size_t lineEnd;   // its newline
    size_t pos;       // the next word's first character, or lineEnd
    bool started;
};

// Writing the same forms: each appends one word, after a space unless it
// starts the line.
void AppendWord(std::string* out, const char* word);
void AppendUnsigned(std::string* out, Uint32 value);
void AppendBits(std::string* out, float value);
void EndLine(std::string* out);
// A whole line of a word and one number: "<word> <value>\n".
void AppendLine(std::string* out, const char* word, Uint32 value);

// A reader's refusal: sets *why to what was wrong and returns false.
bool Fail(std::string* why, const char* what);
