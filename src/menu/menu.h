#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "app/notice.h"

class Game;
struct Replay;

enum MenuScreen {
    SCREEN_NONE = 0,
    SCREEN_MAIN = 1,
    SCREEN_PAUSE = 2,
    SCREEN_SOLVED = 3,
    // What the main menu leaves out, reached from it with SELECT
    // (menu/more_screens.cpp).
    SCREEN_MORE = 4,
    SCREEN_RECORDS = 5,
    SCREEN_SETTINGS = 6,
    SCREEN_DAY = 7, // a daily puzzle's result, once solved
    // The end of a replay watched: the solved screen's own layout, with
    // "Not solved" for moves that leave a crossing.
    SCREEN_WATCHED = 8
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

// A filled box without edges in a palette colour, drawn over the buttons
// and under the labels: the bars and marks of the records' charts. The
// game's own screens have none.
struct MenuBox {
    float left;
    float right;
    float top;
    float bottom;
    int colour; // palette index
};

// A screen as it was built, kept aside while another is shown over it.
struct MenuKept {
    int shown;
    MenuButton buttons[16];
    Uint32 buttonCount;
    int selected; // index into buttons, or -1
    MenuLabel labels[16];
    Uint32 labelCount;
    MenuPanel panels[4];
    Uint32 panelCount;
};

// The records screen's pages.
enum RecordsPage {
    RECORDS_SIZES = 0,
    RECORDS_DAILY = 1,
    RECORDS_DAYS = 2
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
    // Ignored when 48 exist.
    void AddBox(float left, float right, float top, float bottom, int colour);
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
    // The same in font slot font.
    void AddCentredLabel(float cx, float y, const char* text, int font);
    // The note of what the game told the player, if any, in the small font
    // at the foot of the screen.
    void AddNote(float cx);

    // The screens of more_screens.cpp, built by Show and acted on by
    // Activate and Update.
    void ShowMore(float cx);
    void ShowRecords(float cx);
    void ShowSettings(float cx);
    void ShowDay(float cx);
    void ActivateMore(int id);
    // The keys these screens read beyond A and the directions: SELECT, B,
    // left and right on a button that steps; true when a key was taken.
    bool UpdateMore();
    // Plays the daily puzzle of a day, or shows its result if it is solved.
    void OpenDaily(Uint32 day);
    // Deals the daily puzzle of a day at a size.
    void DealDaily(Uint32 day, Uint32 points);
    // The records' days page: the selected day in words.
    void RefreshDays();
    // Copies a line to the clipboard, and says so on the screen.
    void Copied(const std::string& line);
    // Puts a line in the note, and shows it at once on the screen shown.
    void Say(const std::string& line);
    // Offers the solved puzzle's result and replay to share: the daily's
    // line (with its code) or the code alone (platform::ShareResult,
    // platform::ShareReplay).
    void OfferShare();
    // Watches a replay code kept in the records, from the screen shown
    // (puzzle/watching.cpp); a code that cannot be watched is told in the
    // note instead.
    void WatchCode(const std::string& code);
    // Watches the par's plan of a deal (a replay's deal, its moves left
    // aside), from the screen shown.
    void WatchPar(const Replay& deal);
    // The screen a replay watched goes back to, shown again with the button
    // that started it selected; the solved screen kept aside as it was.
    void AfterWatching(int from);
    // The menu's screens that one came from: where "Back" goes.
    void Back();
    // Keeps the screen shown aside, and shows it again as it was, without
    // building it anew (the solved screen under the records: its words
    // compare with the records before the solve).
    void Keep();
    void ShowKept();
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
    MenuBox boxes[48];
    Uint32 boxCount;
    // The latest of what the game told the player (Tell), for the screens
    // that show it; empty while there is nothing.
    std::string note;
    // The More screen's size, stepped with left and right.
    Uint32 morePoints;
    // The records page shown, and the first size of its list.
    int recordsPage;
    Uint32 sizesFrom;
    // The daily whose result SCREEN_DAY shows, and where Back goes from
    // the screens of more_screens.cpp.
    Uint32 dayShown;
    int backTo;
    int infoLabel; // the label RefreshDays writes, or -1
    MenuKept keptScreen;
    bool sharing;  // a result is offered to share (platform::ShareResult)
    int watchButton; // the id of the button that started watching, or -1

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Menu(const Menu&);
    Menu& operator=(const Menu&);
};
