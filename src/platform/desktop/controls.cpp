#include "platform/desktop/controls.h"

const ControlLine desktopControls[] = {
    {0, "Keyboard"},
    {"Arrows, keypad", "choose a point; with A, move it"},
    {"Space, Return, X", "A: hold to move; choose a button"},
    {"Z, Backspace", "B: undo; resume from pause"},
    {"S", "X: redo"},
    {"A", "Y: with A held, fine moves"},
    {"Q / W", "L / R: previous / next point"},
    {"Q and W together", "solve, as one move"},
    {"Escape, P", "START: pause"},
    {"Tab, right Shift", "SELECT: crossings, moves, time"},
    {"F11, Alt+Enter", "window or fullscreen"},
    {"F1", "this list"},
    {0, "Gamepad"},
    {"D-pad, left stick", "the direction control"},
    {"South, east, west, north", "A, B, X, Y"},
    {"Shoulders, Start, Back", "L, R, START, SELECT"},
    {0, "Mouse"},
    {"Drag a point", "move it; let go as of A"},
    {"Click a button", "choose it"},
};

const int desktopControlCount = sizeof desktopControls / sizeof desktopControls[0];

std::string ControlsText()
{
    std::string text;
    for (int i = 0; i < desktopControlCount; i++) {
        const ControlLine& line = desktopControls[i];
        if (!line.control) {
            text += std::string(line.does) + ":\n";
            continue;
        }
        std::string control = std::string("  ") + line.control;
        control.resize(28, ' ');
        text += control + line.does + "\n";
    }
    return text;
}
