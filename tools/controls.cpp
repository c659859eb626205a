// zarnel_controls TEMPLATE OUT: copies TEMPLATE to OUT with each marker
// line filled in from the control table (src/controls/control_table.cpp).
// A marker is a line holding "[controls: LIST]", replaced by LIST's lines
// at the marker's indentation:
//   man             the man page's controls, as troff (the desktop's)
//   page keyboard   the page's Controls panel, one <table> per tab
//   page mouse
//   page touch
//   page gamepad
//   console         the console package's README, plain text
// Fails, writing nothing, on a marker it does not know.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/control_table.h"

namespace {

typedef std::vector<std::string> Lines;

// troff: a backslash is written \e, and a line must not start with a
// control character.
std::string Troff(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out = "\\&" + out;
    return out;
}

std::string Html(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string Sentence(const std::string& text)
{
    return text.empty() || text[text.size() - 1] == '.' ? text : text + ".";
}

// Each desktop control as a tagged paragraph: its keys, then the console's
// control and what it does, the gamepad's and the mouse's.
Lines Man()
{
    Lines lines;
    for (const ControlRow& row : ControlRows(ON_DESKTOP)) {
        lines.push_back(".TP");
        lines.push_back(".B \"" + Troff(row.keys) + "\"");
        lines.push_back(Troff(Sentence(row.action)));
        if (!row.gamepad.empty())
            lines.push_back(Troff("Gamepad: " + Sentence(row.gamepad)));
        if (!row.pointer.empty())
            lines.push_back(Troff("Mouse: " + Sentence(row.pointer)));
    }
    return lines;
}

Lines PageTable(const std::vector<std::pair<std::string, std::string>>& rows)
{
    Lines lines;
    lines.push_back("<table>");
    for (const auto& row : rows)
        lines.push_back("  <tr><th>" + Html(row.first) + "</th><td>" + Html(row.second) +
                        "</td></tr>");
    lines.push_back("</table>");
    return lines;
}

bool Page(const std::string& tab, Lines* lines)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < controlTableSize; i++) {
        const Control& c = controlTable[i];
        if (!(c.places & ON_PAGE))
            continue;
        if (tab == "keyboard" && c.pageKeys)
            rows.push_back(std::make_pair(c.pageDoes, c.pageKeys));
        else if (tab == "gamepad" && c.pageGamepad)
            rows.push_back(std::make_pair(c.pageDoes, c.pageGamepad));
        else if (tab == "mouse" && c.pageMouse.control)
            rows.push_back(std::make_pair(c.pageMouse.does, c.pageMouse.control));
        else if (tab == "touch" && c.pageTouch.control)
            rows.push_back(std::make_pair(c.pageTouch.does, c.pageTouch.control));
    }
    if (rows.empty())
        return false;
    *lines = PageTable(rows);
    return true;
}

// text as lines of at most width characters, broken at spaces; the lines
// after the first start with indent.
Lines Wrap(const std::string& text, size_t width, const std::string& indent)
{
    Lines lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line = indent;
        } else if (!line.empty() && line != indent) {
            line += " ";
        }
        line += word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The console's controls, what each does, then its touchscreen.
Lines Console()
{
    Lines lines;
    std::string touch;
    for (const ControlRow& row : ControlRows(ON_CONSOLE)) {
        for (const std::string& line : Wrap(row.action, 76, "    "))
            lines.push_back(line);
        if (!row.pointer.empty())
            touch += (touch.empty() ? "" : "; ") + row.pointer;
    }
    if (!touch.empty())
        for (const std::string& line : Wrap("Touchscreen: " + touch, 76, "    "))
            lines.push_back(line);
    return lines;
}

bool List(const std::string& name, Lines* lines)
{
    if (name == "man") {
        *lines = Man();
        return true;
    }
    if (name == "console") {
        *lines = Console();
        return true;
    }
    if (name.compare(0, 5, "page ") == 0)
        return Page(name.substr(5), lines);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zarnel_controls TEMPLATE OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "zarnel_controls: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string out, line;
    const std::string open = "[controls: ";
    while (std::getline(in, line)) {
        size_t at = line.find(open);
        size_t end = at == std::string::npos ? at : line.find(']', at);
        if (end == std::string::npos) {
            out += line + "\n";
            continue;
        }
        std::string name = line.substr(at + open.size(), end - at - open.size());
        std::string indent = line.substr(0, line.find_first_not_of(" \t"));
        Lines lines;
        if (!List(name, &lines)) {
            std::cerr << "zarnel_controls: " << argv[1] << ": no list of controls '" << name
                      << "'\n";
            return 1;
        }
        for (const std::string& l : lines)
            out += (l.empty() ? "" : indent) + l + "\n";
    }
    std::ofstream file(argv[2]);
    file << out;
    file.close();
    if (!file) {
        std::cerr << "zarnel_controls: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
