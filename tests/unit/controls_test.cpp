#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "controls/control_table.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/help_panel.h"

namespace {

std::string Trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The cells of a Markdown table's line "| a | b |".
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    size_t at = line.find('|');
    while (at != std::string::npos) {
        size_t next = line.find('|', at + 1);
        if (next == std::string::npos)
            break;
        cells.push_back(Trim(line.substr(at + 1, next - at - 1)));
        at = next;
    }
    return cells;
}

// The rows of the first table under the README's heading, header and
// separator left out.
std::vector<std::vector<std::string>> ReadmeTable(const std::string& heading)
{
    std::ifstream in(ZARNEL_SOURCE_DIR "/README.md");
    EXPECT_TRUE(in.good()) << "no " ZARNEL_SOURCE_DIR "/README.md";
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool under = false, inTable = false;
    while (std::getline(in, line)) {
        if (line.compare(0, 3, "## ") == 0) {
            if (under)
                break;
            under = line == heading;
            continue;
        }
        if (!under)
            continue;
        if (line.compare(0, 1, "|") != 0) {
            if (inTable)
                break;
            continue;
        }
        inTable = true;
        rows.push_back(Cells(line));
    }
    if (rows.size() >= 2)
        rows.erase(rows.begin(), rows.begin() + 2);
    return rows;
}

// The README's table of controls says what the control table says, row for
// row, so that it cannot drift from what F1, --help, the man page and the
// page's panel show.
TEST(Controls, TheReadmeTableIsTheControlTable)
{
    std::vector<std::vector<std::string>> readme = ReadmeTable("## Controls");
    std::vector<ControlRow> table = ControlRows(ON_ALL);
    const char* const columns[] = {"console control", "keyboard", "gamepad", "mouse or touch",
                                   "where"};
    for (size_t i = 0; i < readme.size() || i < table.size(); i++) {
        if (i >= table.size()) {
            ADD_FAILURE() << "README.md's controls, row " << i + 1 << " (" << readme[i][0]
                          << "): the control table has no such row";
            continue;
        }
        const ControlRow& row = table[i];
        if (i >= readme.size()) {
            ADD_FAILURE() << "README.md's controls have no row " << i + 1 << ": the control "
                          << "table has \"" << row.action << "\"";
            continue;
        }
        std::string expected[] = {row.action, row.keys, row.gamepad, row.pointer,
                                  PlacesText(row.places)};
        const std::vector<std::string>& cells = readme[i];
        if (cells.size() != 5) {
            ADD_FAILURE() << "README.md's controls, row " << i + 1 << " (" << cells[0] << "): "
                          << cells.size() << " cells, not 5";
            continue;
        }
        for (int c = 0; c < 5; c++)
            if (cells[c] != expected[c])
                ADD_FAILURE() << "README.md's controls, row " << i + 1 << " (" << cells[0]
                              << "): its " << columns[c] << " is \"" << cells[c]
                              << "\"; the control table has \"" << expected[c] << "\"";
    }
}

// A continuation joins the control above it only where it applies itself,
// and a control that does not apply there takes its continuations along.
TEST(Controls, ContinuationsJoinOnlyWhereTheyApply)
{
    const char* const a = "A: hold to move the selected point; choose a menu button";
    const struct {
        int places;
        const char* action;
        const char* pointer; // null: no such row there
    } cases[] = {
        {ON_ALL, "START: pause", "the page's Pause button (browser)"},
        {ON_DESKTOP, "START: pause", ""},
        {ON_CONSOLE, a, "press on a point and drag it; click or tap a menu button"},
        {ON_DESKTOP, a,
         "press on a point and drag it; move the mouse over a menu button; click or tap a menu "
         "button"},
        {ON_PAGE | ON_CONSOLE, "List of controls (desktop; any key or click closes it)", 0},
        {ON_DESKTOP | ON_CONSOLE, "Leave the game for the page's buttons (browser)", 0},
    };
    for (const auto& c : cases) {
        std::vector<ControlRow> rows = ControlRows(c.places);
        const ControlRow* found = 0;
        for (const ControlRow& row : rows)
            if (row.action == c.action)
                found = &row;
        if (!c.pointer) {
            EXPECT_EQ(found, nullptr) << c.action << " in places " << c.places;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.action << " in places " << c.places;
        EXPECT_EQ(found->pointer, c.pointer) << c.action << " in places " << c.places;
    }
}

// Every line of F1's list fits its column of the 320x240 panel, and the
// whole list, with the line that says how to close it, fits the panel.
TEST(Controls, TheF1ListFitsItsPanel)
{
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* small = TTF_OpenFont("Vera.ttf", 8);
    ASSERT_TRUE(small != NULL) << "Vera.ttf must be in the working directory";
    std::vector<ControlLine> lines = DesktopControls();
    int gap = 4; // between a control and what it does
    int y = help_panel::firstLine;
    for (size_t i = 0; i < lines.size(); i++) {
        int w = 0, h = 0;
        if (lines[i].control.empty()) {
            TTF_SizeText(small, lines[i].does.c_str(), &w, &h);
            EXPECT_LE(help_panel::headingColumn + w, help_panel::faceRight) << lines[i].does;
        } else {
            TTF_SizeText(small, lines[i].control.c_str(), &w, &h);
            EXPECT_LE(help_panel::controlColumn + w + gap, help_panel::doesColumn)
                << lines[i].control;
            TTF_SizeText(small, lines[i].does.c_str(), &w, &h);
            EXPECT_LE(help_panel::doesColumn + w, help_panel::faceRight) << lines[i].does;
        }
        y += TTF_FontLineSkip(small);
    }
    EXPECT_LE(y + 2 + TTF_FontHeight(small), help_panel::faceBottom)
        << lines.size() << " lines are too many for the panel";
    TTF_CloseFont(small);
    TTF_Quit();
}

// F1 and --help list the same controls, undo and redo by their Ctrl keys too.
TEST(Controls, HelpListsWhatF1Lists)
{
    std::string text = ControlsText();
    std::vector<ControlLine> lines = DesktopControls();
    for (size_t i = 0; i < lines.size(); i++) {
        std::string wanted = lines[i].control.empty() ? lines[i].does + ":" : lines[i].control;
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    }
    for (const char* key : {"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "F1", "Q and W together"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

} // namespace
