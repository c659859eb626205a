#pragma once

#include <string>
#include <vector>

// Every control of every flavour, written once. The desktop's F1 list and
// --help read it as they run; at build time tools/controls.cpp writes the
// man page's section, the page's Controls panel and the console package's
// list from it; a unit test holds the README's table of controls to it.

// Where a control applies.
enum ControlPlaces {
    ON_DESKTOP = 1,
    ON_PAGE = 2,
    ON_CONSOLE = 4,
    ON_ALL = ON_DESKTOP | ON_PAGE | ON_CONSOLE
};

// One line of a list: the control, and what it does. A null control: the
// list has no line for it (another line covers it).
struct ControlWords {
    const char* control;
    const char* does;
};

struct Control {
    int places; // ControlPlaces
    // In full, as the README's table has them: the console's control and
    // what it does, then the keys, the gamepad, and the mouse or touch; null
    // where there is none. A null action continues the control above: its
    // words join the same cells, after a "; ".
    const char* action;
    const char* keys;
    const char* gamepad;
    const char* pointer;
    // In a few words, for the desktop's F1 list (a 320x240 panel) and
    // --help, by section: keyboard, gamepad, mouse.
    ControlWords briefKeys;
    ControlWords briefGamepad;
    ControlWords briefMouse;
    // The page's Controls panel: what it does, then its keys and gamepad
    // buttons (the Keyboard and Gamepad tabs); its Mouse and Touch tabs say
    // what it does in their own words. Short: each tab fits a phone's screen
    // without scrolling, upright and on its side.
    const char* pageDoes;
    const char* pageKeys;
    const char* pageGamepad;
    ControlWords pageMouse;
    ControlWords pageTouch;
};

extern const Control controlTable[];
extern const int controlTableSize;

// A control with its continuations joined, as one row of the README's table.
struct ControlRow {
    int places;
    std::string action;
    std::string keys;
    std::string gamepad;
    std::string pointer;
};

// The table's rows that apply in any of places, each joined with those of
// its continuations that do.
std::vector<ControlRow> ControlRows(int places);

// Where a row applies, as the README's table says it: "all", or some of
// "desktop, page, console".
std::string PlacesText(int places);
