#pragma once

#include <string>

// The desktop's controls, written once: shown by F1 over the game and at the
// end of --help.
struct ControlLine {
    const char* control; // a key, a gamepad's button, the mouse; null: a heading
    const char* does;    // what it does, or the heading
};

extern const ControlLine desktopControls[];
extern const int desktopControlCount;

// The list as lines of text for --help: headings, then each control and
// what it does in two columns.
std::string ControlsText();
