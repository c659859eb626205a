#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "app/notice.h"

class Game;

enum MenuScreen {
    SCREEN_NONE = 0,
    SCREEN_MAIN = 1,
    SCREEN_PAUSE = 2,
    SCREEN_SOLVED = 3
};

// Not the puzzle's numbering.
enum MenuDirection {
    MENU_UP = 0,
    MENU_DOWN = 1,
    MENU_LEFT = 2,
    MENU_RIGHT = 3
};

// Boxes are normalised screen coordinates, stored left, right, top, bottom.
struct MenuButton {
    float left;
    float right;
    float top;
    float bottom;
    int font;            // font slot 0..2 of the caption
    char caption[64];
    int id;              // action, see Menu::Activate
    MenuButton* links[4]; // neighbour per MenuDirection, or null
};

struct MenuLabel {
    float x; // top-left corner of the text
    float y;
    char text[64];
    int font;
    Uint32 colour; // a colour word, read from the palette when added
};

struct MenuPanel {
    float left;
    float right;
    float top;
    float bottom;
};

// One menu screen at a time over the puzzle. While a screen is shown the
// menu consumes every key. All records live in the fixed arrays below;
// additions beyond them are ignored.
class Menu {
public:
    // Starts SDL_ttf and opens Vera.ttf at 8, 12 and 24 points; exits with
    // status 1 if either fails. Shows no screen.
    explicit Menu(Game* owner);
    // Closes the fonts and shuts SDL_ttf down.
    ~Menu();

    // Removes every button, label and panel; the shown screen stays.
    void Reset();
    void AddPanel(float left, float right, float top, float bottom);
    void AddLabel(float x, float y, const char* text, int font, Uint32 colour);
    void AddButton(float left, float right, float top, float bottom, int font,
                   const char* caption, int id);
    // The first button added with this id, or null.
    MenuButton* FindButton(int id);
    // Makes b the neighbour of a in the direction and a that of b in the
    // opposite one.
    void LinkButtons(int a, int b, int direction);
    // Follows the selected button's link, if set.
    void Navigate(int direction);

    // Per frame: A activates, then at most one direction navigates, then all
    // keys are cleared. Does nothing while no screen is shown.
    void Update();
    // Panels, then buttons with centred captions, then labels.
    void Draw();

    // The pointer on a shown screen, after the keys: moving over a button
    // selects it, a press on a button selects and activates it.
    void UpdatePointer();
    // The button drawn over the screen pixel, borders included, or null.
    MenuButton* ButtonAt(int px, int py);

    // Rebuilds the menu as the given screen with its first button selected.
    void Show(int screen);
    // Runs the selected button's action.
    void Activate();
    // The solved screen's lines with the info display on, or for the daily
    // puzzle: its day, the time and the moves of the puzzle, the moves
    // against par, and the size's best or a new best (the days in a row
    // for the daily). Returns the last line's top.
    float AddResult(float cx);
    // A label in the captions' font, centred on cx.
    void AddCentredLabel(float cx, float y, const char* text);
    // Something the player should know about the files: the line on
    // standard error, and a note for the screens.
    void Tell(const Notice& notice);

    Game* owner; // borrowed: the game that created this object
    TTF_Font* fonts[3]; // owned: 8, 12 and 24 points
    int shown;          // a MenuScreen
    MenuButton buttons[16];
    Uint32 buttonCount;
    MenuButton* selected; // one of buttons, or null
    MenuLabel labels[16];
    Uint32 labelCount;
    MenuPanel panels[4];
    Uint32 panelCount;
    // The latest of what the game told the player (Tell), for the screens
    // that show it; empty while there is nothing.
    std::string note;

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Menu(const Menu&);
    Menu& operator=(const Menu&);
};
