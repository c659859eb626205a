// The game's colours (src/rules/palette_colours.h) for what the build
// writes around the game:
//   zarnel_palette OUT            writes the palette to OUT, one colour a
//                                 line as #rrggbb, by index (the icon's
//                                 drawing reads it)
//   zarnel_palette TEMPLATE OUT   copies TEMPLATE to OUT with each marker
//                                 "[colour: N]" written as colour N's
//                                 #rrggbb (the page's CSS, its manifest)
// Fails, writing nothing, on a marker that names no colour.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "rules/palette_colours.h"

namespace {

// "#rrggbb", as CSS and the icon's drawing take it; the alpha is left out.
std::string Hex(unsigned int colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xFFFFFFu);
    return text;
}

// The template with its markers filled in; false, with *problem set, for a
// marker that names no colour.
bool Fill(const std::string& in, std::string* out, std::string* problem)
{
    const std::string open = "[colour: ";
    size_t from = 0;
    for (;;) {
        size_t at = in.find(open, from);
        if (at == std::string::npos)
            break;
        size_t start = at + open.size();
        size_t end = in.find(']', start);
        std::string name = in.substr(start, end == std::string::npos ? end : end - start);
        int index = name.size() == 1 ? name[0] - '0' : -1;
        if (end == std::string::npos || index < 0 || index >= paletteSize) {
            *problem = "no colour '" + name + "' in the palette (0 to " +
                       std::to_string(paletteSize - 1) + ")";
            return false;
        }
        *out += in.substr(from, at - from) + Hex(paletteColours[index]);
        from = end + 1;
    }
    *out += in.substr(from);
    return true;
}

bool Write(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "zarnel_palette: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2) {
        std::string list;
        for (int i = 0; i < paletteSize; i++)
            list += Hex(paletteColours[i]) + "\n";
        return Write(argv[1], list) ? 0 : 1;
    }
    if (argc != 3) {
        std::cerr << "usage: zarnel_palette [TEMPLATE] OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "zarnel_palette: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string out, problem;
    if (!Fill(text.str(), &out, &problem)) {
        std::cerr << "zarnel_palette: " << argv[1] << ": " << problem << "\n";
        return 1;
    }
    return Write(argv[2], out) ? 0 : 1;
}
