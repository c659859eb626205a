/*
 * Picks the desktop's entries out of the shared control table, section by section, and lays them
 * out as text for --help.
 */
#include "platform/desktop/controls.h"

#include "controls/control_table.h"

namespace {

// The member pointer chooses which words of each Control are read, so one loop serves all three
// sections.
void AddSection(std::vector<ControlLine>* lines, const char* heading,
                ControlWords Control::*words)
{
    // Its control stays empty, which is how ControlsText tells a heading.
    ControlLine line;
    line.does = heading;
    lines->push_back(line);
    for (int i = 0; i < controlTableSize; i++) {
        const Control& c = controlTable[i];
        const ControlWords& w = c.*words;
        if (!(c.places & ON_DESKTOP) || !w.control)
            continue;
        line.control = w.control;
        line.does = w.does;
        lines->push_back(line);
    }
}

} // namespace

std::vector<ControlLine> DesktopControls()
{
    std::vector<ControlLine> lines;
    AddSection(&lines, "Keyboard", &Control::briefKeys);
    AddSection(&lines, "Gamepad", &Control::briefGamepad);
    AddSection(&lines, "Mouse", &Control::briefMouse);
    return lines;
}

std::string ControlsText()
{
    std::string text;
    std::vector<ControlLine> lines = DesktopControls();
    for (size_t i = 0; i < lines.size(); i++) {
        const ControlLine& line = lines[i];
        if (line.control.empty()) {
            text += line.does + ":\n";
            continue;
        }
        std::string control = "  " + line.control;
        // Pads to column 28 but also cuts: after the indent, 26 characters of control remain.
        control.resize(28, ' ');
        text += control + line.does + "\n";
    }
    return text;
}
