#pragma once

#include <SDL.h>

// A line of words and numbers built in place, one piece after another, as
// sprintf would write it but without printf's code (the browser downloads
// every byte of it) and without allocating (the info display writes its
// lines every frame). A line is cut at 95 characters.
class TextLine {
public:
    TextLine();

    TextLine& Add(const char* words);
    // Decimal digits, at least width of them with zeros before: "%0*lu".
    TextLine& Number(unsigned long value, int width = 1);
    // Eight lowercase hexadecimal digits: "%08lx".
    TextLine& Hex(Uint32 value);

    // The line so far, ended by a zero; valid while the line lives.
    const char* Text() const { return text; }

private:
    void Put(char c);

    char text[96];
    int length;
};
