#include <stdio.h>
#include <stdlib.h>

#include "app/game.h"
#include "app/input.h"
#include "menu/menu.h"
#include "rules/daily.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "app/progress.h"
#include "menu/words.h"
#include "store/replay.h"

// Button ids, unique across the screens.
enum {
    ID_6_POINTS = 0,
    ID_12_POINTS = 1,
    ID_24_POINTS = 2,
    ID_EXIT = 3,
    ID_RESUME = 4,
    ID_RESET = 5,
    ID_PAUSE_MAIN_MENU = 6,
    ID_NEW_GAME = 7,
    ID_SOLVED_MAIN_MENU = 8,
    // Beside the game's own: the daily's result to the clipboard.
    ID_SOLVED_COPY = 9,
    // The par's own plan of the deal, watched.
    ID_SOLVED_PAR = 10,
    // The end of a replay watched.
    ID_WATCHED_NEW = 11,
    ID_WATCHED_MAIN_MENU = 12
};

void Menu::Show(int screen)
{
    // The result offered to share goes with the screen that showed it, and
    // stays while the records show over the solved screen.
    if (sharing && !(shown == SCREEN_SOLVED && screen == SCREEN_RECORDS)) {
        platform::ShareResult(0);
        platform::ShareReplay(0);
        sharing = false;
    }
    bool watching = screen == SCREEN_NONE && owner->puzzle && owner->puzzle->watching;
    platform::ScreenShown(watching ? (int)platform::SHOWN_WATCHING : screen, owner->puzzle ? owner->puzzle->deals : 0);
    // The end of a replay watched says how it ended, as the solved screen
    // does.
    if (screen == SCREEN_WATCHED)
        platform::Announce(owner->puzzle->watchSolved ? "Well Done!" : "Not solved");
    Reset();
    selected = 0;
    shown = screen;
    infoLabel = -1;

    // Every button is centred, 0.8 wide and 0.08 high, in the 12-point font;
    // every panel is 0.9 wide.
    float cx = 0;
    if (screen != SCREEN_NONE)
        cx = (1 / ScreenAspect) * 0.5f;
    Palette* palette = owner->palette;

    switch (screen) {
    case SCREEN_MAIN: {
        float w = 0, h = 0;
        owner->canvas->MeasureText("V E D I D I", fonts[2], &w, &h);
        float y1 = (0.05f + h) + 0.2f;
        float y2 = y1 + 0.1f;
        float y3 = y2 + 0.1f;
        float y4 = y3 + 0.15f;
        // The title is "V E D I D I", not the game's name: the main screen
        // has always shown it so.
        AddLabel(cx + (-0.5f * w), 0.2f, "V E D I D I", 2, palette->Get(1));
        AddButton(cx - 0.4f, cx + 0.4f, y1, y1 + 0.08f, 1, "6 Points", ID_6_POINTS);
        AddButton(cx - 0.4f, cx + 0.4f, y2, y2 + 0.08f, 1, "12 Points", ID_12_POINTS);
        AddButton(cx - 0.4f, cx + 0.4f, y3, y3 + 0.08f, 1, "24 Points", ID_24_POINTS);
        AddButton(cx - 0.4f, cx + 0.4f, y4, y4 + 0.08f, 1, "Exit", ID_EXIT);
        LinkButtons(ID_6_POINTS, ID_12_POINTS, MENU_DOWN);
        LinkButtons(ID_12_POINTS, ID_24_POINTS, MENU_DOWN);
        LinkButtons(ID_24_POINTS, ID_EXIT, MENU_DOWN);
        AddPanel(cx - 0.45f, cx + 0.45f, 0.15f, y4 + 0.12f);
        break;
    }
    case SCREEN_PAUSE:
        // 0.25 + 0.08 in single precision is 0.32999998.
        AddButton(cx - 0.4f, cx + 0.4f, 0.25f, 0.25f + 0.08f, 1, "Resume Game", ID_RESUME);
        AddButton(cx - 0.4f, cx + 0.4f, 0.35f, 0.35f + 0.08f, 1, "Reset", ID_RESET);
        AddButton(cx - 0.4f, cx + 0.4f, 0.45f, 0.45f + 0.08f, 1, "Main Menu", ID_PAUSE_MAIN_MENU);
        LinkButtons(ID_RESUME, ID_RESET, MENU_DOWN);
        LinkButtons(ID_RESET, ID_PAUSE_MAIN_MENU, MENU_DOWN);
        AddPanel(cx - 0.45f, cx + 0.45f, 0.2f, 0.57f);
        AddNote(cx);
        break;
    case SCREEN_SOLVED: {
        float w = 0, h = 0;
        owner->canvas->MeasureText("Well Done!", fonts[2], &w, &h);
        AddLabel(cx + (-0.5f * w), 0.25f, "Well Done!", 2, palette->Get(1));
        AddButton(cx - 0.4f, cx + 0.4f, 0.45f, 0.45f + 0.08f, 1, "New game", ID_NEW_GAME);
        AddButton(cx - 0.4f, cx + 0.4f, 0.55f, 0.55f + 0.08f, 1, "Main Menu", ID_SOLVED_MAIN_MENU);
        LinkButtons(ID_NEW_GAME, ID_SOLVED_MAIN_MENU, MENU_DOWN);
        Puzzle* puzzle = owner->puzzle;
        // The daily's result, solved without help, for the player to share,
        // and to copy where the machine has a clipboard.
        bool share = puzzle->deal.daily && !puzzle->score.helped;
        bool copy = share && platform::CanCopy();
        // Where the result says how the moves went against the par, the
        // par's own plan may be watched.
        Replay dealt;
        bool par = !puzzle->deal.daily && puzzle->deal.parKnown && puzzle->deal.par > 0 &&
                   puzzle->TakeReplay(&dealt);
        if (puzzle->showInfo || puzzle->deal.daily) {
            // With the info display on, and always for the daily puzzle:
            // how this puzzle went, under the buttons, on a longer panel.
            float last = AddResult(cx);
            if (copy || par) {
                float top = last + 0.085f;
                int id = copy ? ID_SOLVED_COPY : ID_SOLVED_PAR;
                AddButton(cx - 0.2f, cx + 0.2f, top, top + 0.05f, 0, copy ? "Copy result" : "Watch the par", id);
                LinkButtons(ID_SOLVED_MAIN_MENU, id, MENU_DOWN);
                last += 0.06f;
            }
            AddPanel(cx - 0.45f, cx + 0.45f, 0.2f, last + 0.09f);
            if (last + 0.09f < 0.9f)
                AddNote(cx);
        } else {
            // One single-precision step above the float nearest 0.7, on purpose.
            AddPanel(cx - 0.45f, cx + 0.45f, 0.2f, 0.70000005f);
            AddNote(cx);
        }
        OfferShare();
        break;
    }
    case SCREEN_WATCHED: {
        // The plain solved screen's layout, so that a solve watched ends on
        // the very frame the player's did.
        const char* title = owner->puzzle->watchSolved ? "Well Done!" : "Not solved";
        float w = 0, h = 0;
        owner->canvas->MeasureText(title, fonts[2], &w, &h);
        AddLabel(cx + (-0.5f * w), 0.25f, title, 2, palette->Get(1));
        AddButton(cx - 0.4f, cx + 0.4f, 0.45f, 0.45f + 0.08f, 1, "New game", ID_WATCHED_NEW);
        AddButton(cx - 0.4f, cx + 0.4f, 0.55f, 0.55f + 0.08f, 1, "Main Menu", ID_WATCHED_MAIN_MENU);
        LinkButtons(ID_WATCHED_NEW, ID_WATCHED_MAIN_MENU, MENU_DOWN);
        AddPanel(cx - 0.45f, cx + 0.45f, 0.2f, 0.70000005f);
        AddNote(cx);
        break;
    }
    case SCREEN_MORE:
        ShowMore(cx);
        break;
    case SCREEN_RECORDS:
        ShowRecords(cx);
        break;
    case SCREEN_SETTINGS:
        ShowSettings(cx);
        break;
    case SCREEN_DAY:
        ShowDay(cx);
        break;
    default:
        break;
    }

    if (buttonCount > 0)
        selected = &buttons[0];
    // A pointer in use that rests over the new screen picks the button under
    // it, as moving there would: the button highlighted is the one a click
    // activates.
    Input* input = owner->input;
    if (input && input->pointer.used) {
        MenuButton* under = ButtonAt(input->pointer.x, input->pointer.y);
        if (under)
            selected = under;
    }
    RefreshDays();
    if (screen == SCREEN_PAUSE)
        owner->progress->Paused();
}

void Menu::AddCentredLabel(float cx, float y, const char* text)
{
    AddCentredLabel(cx, y, text, 1);
}

void Menu::AddCentredLabel(float cx, float y, const char* text, int font)
{
    float w = 0, h = 0;
    owner->canvas->MeasureText(text, fonts[font], &w, &h);
    AddLabel(cx + (-0.5f * w), y, text, font, owner->palette->Get(1));
}

float Menu::AddResult(float cx)
{
    Puzzle* puzzle = owner->puzzle;
    const Deal& deal = puzzle->deal;
    const Score& score = puzzle->score;
    std::string line;
    float y = 0.66f;
    line = "Time " + TimeText(score.played) + ", " + MovesText(score.moves);
    // The daily's day on the same line: the screen keeps room for one more.
    if (deal.daily) {
        char day[11];
        DayText((long)deal.day, day);
        line = std::string("Daily ") + day + ": " + TimeText(score.played) + ", " + MovesText(score.moves);
    }
    AddCentredLabel(cx, y, line.c_str());

    if (score.helped) {
        AddCentredLabel(cx, y + 0.07f, "Solved with help");
        return y + 0.07f;
    }
    if (deal.parKnown) {
        // The moves against the par: a solution known to exist.
        y += 0.07f;
        AddCentredLabel(cx, y, ParText(score.moves, deal.par).c_str());
    }
    // Against the records before this solve, which the game counts once
    // this screen is up.
    Records& records = owner->progress->records;
    if (deal.daily) {
        // The run as it will stand once this solve counts; a day solved
        // before, or late, leaves it alone.
        const Records::Day* kept = records.DayOf(deal.day);
        std::string text;
        if (kept && kept->solved) {
            text = "Played again: counted nowhere";
        } else if (!puzzle->OnItsDay()) {
            text = "Solved late: not in the run";
        } else {
            Records after = records;
            after.Solved(deal, score, true, std::string());
            text = RunText(after.RunOn(owner->Today()));
        }
        y += 0.07f;
        AddCentredLabel(cx, y, text.c_str());
        return y;
    }
    Records::Size* best = records.For(deal.size);
    bool first = !best || best->solved == 0;
    bool faster = first || score.played < best->bestTime;
    bool fewer = first || score.moves < best->fewestMoves;
    if (faster && fewer)
        line = "New best time and moves!";
    else if (faster)
        line = "New best time!";
    else if (fewer)
        line = "Fewest moves yet!";
    else
        line = "Best " + TimeText(best->bestTime) + ", " + MovesText(best->fewestMoves);
    y += 0.07f;
    AddCentredLabel(cx, y, line.c_str());
    return y;
}

void Menu::Tell(const Notice& notice)
{
    // The terminal's line stays for those who started the game from one;
    // the game's own screens show the note to everyone else.
    fputs((NoticeLine(notice) + "\n").c_str(), stderr);
    if (notice.what != Notice::LAST_SAVE_LOST)
        note = NoticeNote(notice);
}

void Menu::Activate()
{
    if (shown == SCREEN_NONE || !selected)
        return;
    Puzzle* puzzle = owner->puzzle;
    int id = selected->id;
    switch (shown) {
    case SCREEN_MAIN:
        // The count is set first: SetMode(MODE_PLAY) deals with it.
        if (id == ID_6_POINTS || id == ID_12_POINTS || id == ID_24_POINTS) {
            static const Uint32 counts[3] = {6, 12, 24};
            puzzle->pointCount = counts[id];
            owner->SetMode(MODE_PLAY);
        } else if (id == ID_EXIT) {
            owner->SetMode(MODE_QUIT);
        }
        break;
    case SCREEN_PAUSE:
        if (id == ID_RESUME) {
            Show(SCREEN_NONE);
        } else if (id == ID_RESET) {
            puzzle->NewPuzzle();
            Show(SCREEN_NONE);
        } else if (id == ID_PAUSE_MAIN_MENU) {
            owner->progress->GaveUp();
            owner->SetMode(MODE_MENU);
        }
        break;
    case SCREEN_SOLVED:
        if (id == ID_NEW_GAME) {
            puzzle->NewPuzzle();
            Show(SCREEN_NONE);
        } else if (id == ID_SOLVED_MAIN_MENU) {
            // Finds nothing left to discard once SetMode(MODE_MENU) would
            // have; kept, as the solved screen has always done it.
            puzzle->SetActive(false);
            owner->SetMode(MODE_MENU);
        } else if (id == ID_SOLVED_COPY) {
            std::string code;
            if (!puzzle->ReplayCode(&code))
                code.clear();
            Copied(ShareLine(puzzle->deal, puzzle->score, code));
        } else if (id == ID_SOLVED_PAR) {
            Replay dealt;
            if (puzzle->TakeReplay(&dealt))
                WatchPar(dealt);
        }
        break;
    case SCREEN_WATCHED:
        if (id == ID_WATCHED_NEW) {
            // A deal of the size watched, the player's own from now on.
            Uint32 points = puzzle->pointCount;
            puzzle->LeaveWatching();
            puzzle->pointCount = points;
            puzzle->dailyNext = false;
            owner->SetMode(MODE_PLAY);
        } else if (id == ID_WATCHED_MAIN_MENU) {
            puzzle->LeaveWatching();
            owner->SetMode(MODE_MENU);
        }
        break;
    default:
        ActivateMore(id);
        break;
    }
}
