/*
 * Holds the table of controls as constant data and builds the full-length rows from it.
 * ControlRows walks the table once, in order, and folds each continuation into the row its head
 * opened, so an entry's position carries meaning: a continuation moved below another head would
 * join that one's cells. Join adds one entry's words to one cell, and PlacesText puts a row's
 * places into words. The brief and page texts take no part in this and are only stored here.
 */
#include "controls/control_table.h"

namespace {
// Both pointers null, so the list gets no line. It stands ahead of the table because the table's
// initializers copy it, and objects in one file are initialized in the order of their definitions.
const ControlWords none = {0, 0};
} // namespace

// Each control: where it applies; in full (the console's control and what
// it does, the keys, gamepad, pointer); in a few words for F1 (keys,
// gamepad, mouse); for the page (what it does, its keys and gamepad
// buttons, its mouse and touch). Its continuations follow it.
const Control controlTable[] = {
    {ON_ALL, "Direction: up, left, down, right", "arrow keys; keypad 8, 4, 2, 6",
     "d-pad or hat; left stick", 0,
     {"Arrows, keypad", "choose a point; with A, move it"},
     {"D-pad, left stick", "the direction control"}, none,
     "Choose a point, or a menu button",
     "Arrows; keypad 8 4 2 6, 7 1 3 9", "D-pad, left stick", none, none},

    {ON_ALL, "Diagonals: up-left, down-left, down-right, up-right", "keypad 7, 1, 3, 9",
     "d-pad or hat diagonals", 0,
     none, none, none,
     0, 0, 0, none, none},

    {ON_ALL, "A: hold to move the selected point; choose a menu button",
     "Space, Return, keypad Enter, X", "south face button", "press on a point and drag it",
     {"Space, Return, X", "A: hold to move; choose a button"},
     {"South, east, west, north", "A, B, X, Y"}, {"Drag a point", "move it; let go as of A"},
     "Hold to move the point; press a button", "Space, Enter, X",
     "Bottom button (A, Cross)", {"Press on it, drag it, let go", "Move a point"},
     {"Touch it, drag it, lift your finger", "Move a point"}},
    {ON_DESKTOP | ON_PAGE, 0, 0, 0, "move the mouse over a menu button",
     none, none, none,
     0, 0, 0, {"Move over it", "Choose a menu button"}, none},
    {ON_ALL, 0, 0, 0, "click or tap a menu button",
     none, none, {"Click a button", "choose it"},
     0, 0, 0, {"Click it", "Press a menu button"}, {"Tap it", "Press a menu button"}},

    {ON_ALL, "B: undo the last move; on the pause screen, resume; on More's screens, back",
     "Z, Backspace; Ctrl+Z", "east face button", 0,
     {"Z, Backspace, Ctrl+Z", "B: undo; resume; back"}, none, none,
     "Undo; on Pause, resume; back", "Z, Backspace, Ctrl+Z",
     "Right button (B, Circle)", none, {"The Undo button", "Undo the last move"}},

    {ON_ALL, "X: redo the last move undone", "S; Ctrl+Y, Ctrl+Shift+Z", "west face button", 0,
     {"S, Ctrl+Y, Ctrl+Shift+Z", "X: redo"}, none, none,
     "Redo the move undone", "S, Ctrl+Y, Ctrl+Shift+Z", "Left button (X, Square)", none,
     {"The Redo button", "Redo the move undone"}},

    {ON_ALL, "Y: hold with A for fine moves, a quarter of the speed", "A", "north face button", 0,
     {"A", "Y: fine moves; with Up, Down, zoom"}, none, none,
     "Fine moves, a quarter of the speed", "A, held with the move key",
     "Top button (Y, Triangle), held", none, none},

    {ON_ALL, "Y held with up / down (A let go): zoom in / out around the selected point; zoomed in, "
             "the view follows the point selected",
     "A held with Up / Down", "north face button with the d-pad", "the mouse wheel, around the pointer",
     none, none, {"Wheel; drag space", "zoom; pan, zoomed in"},
     "Zoom in / out around the chosen point", "A held with Up / Down", "Top button with the d-pad",
     {"Wheel; drag empty space", "Zoom; pan, zoomed in"},
     {"Pinch; drag empty space", "Zoom; pan, zoomed in"}},
    {ON_PAGE, 0, 0, 0, "a pinch; the page's + and - buttons (browser)",
     none, none, none,
     0, 0, 0, none, {"The + and - buttons", "Zoom in / out"}},
    {ON_DESKTOP | ON_PAGE, 0, 0, 0, "zoomed in, drag empty space to pan",
     none, none, none,
     0, 0, 0, none, none},

    {ON_ALL, "L / R: select the previous / next point clockwise; watching a replay, a move back / on",
     "Q / W", "shoulder buttons", 0,
     {"Q / W", "L / R: point before / after"},
     {"Shoulders, Start, Back", "L, R, START, SELECT"}, none,
     "Previous / next point; in a replay, back / on", "Q / W",
     "Left / right shoulder", none, none},

    {ON_ALL, "L and R together: Solve (with help)", "Q and W together", "both shoulder buttons", 0,
     {"Q and W together", "solve, as one move"}, none, none,
     "Solve with help, as one move", "Q and W together", "Both shoulders together", none,
     {"The Solve button", "Solve with help, as one move"}},

    {ON_ALL, "START: pause; watching a replay, pause or go on", "Escape, P", "Start", 0,
     {"Escape, P", "START: pause"}, none, none,
     "Pause; in a replay, pause or go on", "Esc, P", "Start", none, none},
    {ON_PAGE, 0, 0, 0, "the page's Pause button (browser)",
     none, none, none,
     0, 0, 0, {"The Pause button", "Pause"},
     {"The Pause button", "Pause, to start again or go to the main menu"}},

    {ON_ALL, "SELECT: show or hide the info display (crossings, moves, time); on the main menu, More "
             "(today's daily, any size, the records, the settings); on the solved screen, the records",
     "Tab, right Shift (on the desktop Shift+Tab too)", "Back", 0,
     {"Tab, right Shift", "SELECT: info; More on the menu"}, none, none,
     "Info; on the menu, More; solved, records",
     "Tab, right Shift", "Back, Select", none,
     {"The Info button", "Show or hide crossings, moves and time"}},
    {ON_PAGE, 0, 0, 0, "the page's More button (browser)",
     none, none, none,
     0, 0, 0, {"The More button", "More, on the main menu"}, {"The More button", "More, on the main menu"}},

    {ON_ALL, "Left / right on More's size button: fewer / more points (4 to 12, then every fourth to 128)",
     "left / right arrow keys", "d-pad or hat; left stick", "click or tap its arrows",
     // F1 has no room for it; More shows its arrows.
     none, none, none,
     "On More's size: fewer / more points", "Left / right arrow keys", "D-pad, left stick",
     {"Click its arrows", "Fewer / more points"}, {"Tap its arrows", "Fewer / more points"}},

    {ON_PAGE, "Leave the game for the page's buttons (browser)", "Shift+Tab", 0, 0,
     none, none, none,
     "Leave the game; come back",
     "Shift+Tab; from Pause, Shift+Tab or a click", 0, none, none},

    {ON_DESKTOP, "List of controls (desktop; any key or click closes it)", "F1", 0, 0,
     {"F1", "this list"}, none, none,
     0, 0, 0, none, none},

    {ON_DESKTOP, "Window or fullscreen", "F11, Alt+Enter", 0, 0,
     {"F11, Alt+Enter", "window or fullscreen"}, none, none,
     0, 0, 0, none, none},
};

// Counted here, where the array's bound is known: the header declares the array without one, so
// sizeof would not compile elsewhere. An entry added to the table is counted by itself.
const int controlTableSize = sizeof controlTable / sizeof controlTable[0];

namespace {

// Adds words to the end of a cell. Null leaves the cell as it was, with no separator; an empty
// string is not null and would still add one after other words.
void Join(std::string* cell, const char* words)
{
    if (!words)
        return;
    // A separator goes only between words. The START head has no pointer words, so on the page its
    // continuation starts that cell, without a leading "; ".
    if (!cell->empty())
        *cell += "; ";
    *cell += words;
}

} // namespace

// Places is a mask, and an entry applies when it shares at least one bit with it. Rows come out in
// table order; a mask of 0 gives none.
std::vector<ControlRow> ControlRows(int places)
{
    std::vector<ControlRow> rows;
    // True only after a head has been pushed, which is what makes rows.back() below valid.
    // Starting false, it also drops a continuation that had no head before it.
    bool open = false; // the last head applies: its continuations join it
    for (int i = 0; i < controlTableSize; i++) {
        const Control& c = controlTable[i];
        if (c.action) {
            // Set for every head, also one left out, so that the continuations of a head left out
            // do not join the row before it.
            open = (c.places & places) != 0;
            if (!open)
                continue;
            ControlRow row;
            // The head's own places, not cut down to those asked for: a row asked for with ON_PAGE
            // can still say ON_ALL. Continuations do not change it either.
            row.places = c.places;
            row.action = c.action;
            rows.push_back(row);
        } else if (!open || !(c.places & places)) {
            // For ON_CONSOLE the A row skips the entry about moving the mouse over a button, which
            // is for desktop and page, but takes the next one: its pointer cell reads "press on a
            // point and drag it; click or tap a menu button".
            continue;
        }
        // Heads and continuations both fill their cells here. The reference is taken afresh each
        // time round, since a later push_back may move the rows.
        ControlRow& row = rows.back();
        Join(&row.keys, c.keys);
        Join(&row.gamepad, c.gamepad);
        Join(&row.pointer, c.pointer);
    }
    return rows;
}

// Names come in the order of the bits, whatever the mask: ON_DESKTOP | ON_PAGE gives "desktop,
// page", and 0 gives an empty string.
std::string PlacesText(int places)
{
    if (places == ON_ALL)
        return "all";
    std::string text;
    static const char* const names[] = {"desktop", "page", "console"};
    for (int i = 0; i < 3; i++) {
        // Bit i belongs to names[i], so the names must keep the order of ControlPlaces: 1, 2, 4. A
        // further place needs its name there and a higher loop bound.
        if (!(places & (1 << i)))
            continue;
        if (!text.empty())
            text += ", ";
        text += names[i];
    }
    return text;
}
