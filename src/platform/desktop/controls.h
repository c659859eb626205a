#pragma once

#include <string>
#include <vector>

// The desktop's list of controls, read from the control table (its brief
// words): shown by F1 over the game and at the end of --help.
struct ControlLine {
    std::string control; // a key, a gamepad's button, the mouse; empty: a heading
    std::string does;    // what it does, or the heading
};

// Headings (keyboard, gamepad, mouse), each followed by its controls.
std::vector<ControlLine> DesktopControls();

// The list as lines of text for --help: headings, then each control and
// what it does in two columns.
std::string ControlsText();
