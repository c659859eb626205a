// The screens beside the game's own three, reached from the main menu with
// SELECT: More (the daily puzzle, any size, the records, the settings), the
// records in three pages, the settings, and a daily puzzle's result. Built
// from the same panels, labels and buttons as the game's screens, in their
// colours and fonts.
#include <string.h>

#include "app/game.h"
#include "app/input.h"
#include "app/progress.h"
#include "menu/menu.h"
#include "menu/words.h"
#include "rules/daily.h"
#include "rules/limits.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"
#include "store/replay.h"
#include "store/text_line.h"

namespace {

// Button ids, apart from the game's own (0 to 8).
enum {
    ID_MORE_DAILY = 20,
    ID_MORE_POINTS,
    ID_MORE_RECORDS,
    ID_MORE_SETTINGS,
    ID_MORE_BACK,
    // The four ids from here to ID_RECORDS_BACK must stay in this order. ShowRecords makes its
    // tabs by counting up from ID_TAB_SIZES, so the fourth tab is ID_RECORDS_BACK, and
    // ActivateMore gets the RecordsPage by subtracting ID_TAB_SIZES.
    ID_TAB_SIZES,
    ID_TAB_DAILY,
    ID_TAB_DAYS,
    ID_RECORDS_BACK,
    ID_SET_MOVE,
    ID_SET_CLOCK,
    ID_SET_BACK,
    ID_DAY_AGAIN,
    ID_DAY_COPY,
    ID_DAY_BACK,
    ID_DAY_WATCH,
    ID_DAY_PAR,
    // Takes ids 40 to 47 for the eight rows. The id gives the row on the screen, not the size's
    // place in the records; ActivateMore adds sizesFrom to get that.
    ID_SIZE_ROW = 40, // one per size listed, in order
    // Takes ids 60 to 71, where 71 is today. More than 20 size rows would run into this range.
    ID_DAY_CELL = 60  // one per day shown, the oldest first
};

// Sizes listed at once on the records' first page, and days on the third.
const Uint32 sizeRows = 8;
// With the four tabs these make 16 buttons, all that the menu holds. AddButton drops a seventeenth
// without a word, so more cells need larger arrays in Menu and in MenuKept.
const int dayCells = 12;
// Days on the daily page's strip.
const int stripDays = 28;

// The sizes More offers: 4 to 12 one by one, then every fourth up to 128.
Uint32 StepPoints(Uint32 points, int steps)
{
    const Uint32 fewest = fewestChosenPoints, most = mostPoints;
    // 11 steps to 12 and 12 steps to 16, so the steps of four keep to multiples of four.
    for (; steps > 0 && points < most; steps--)
        points = points < 12 ? points + 1 : points + 4;
    // The test includes 12 so that the way down retraces the way up: 16 goes to 12, then 12 to 11.
    // With a plain less-than, 12 would fall straight to 8.
    for (; steps < 0 && points > fewest; steps++)
        points = points <= 12 ? points - 1 : points - 4;
    return points;
}

std::string DateText(Uint32 day)
{
    char text[11];
    DayText((long)day, text);
    return text;
}

// How a kept day went, in words, for a line of a screen: after its date,
// or alone.
std::string DayLine(const Records::Day* kept, Uint32 day, bool dated)
{
    // The order of the tests below matters: no record first, then a solve with its score, then a
    // solve without one, and last a day played but not solved.
    std::string line = dated ? DateText(day) + ": " : std::string();
    if (!kept)
        return line + "not played";
    if (kept->solved && kept->scored) {
        line += MovesText(kept->moves) + " (par " + TextLine().Number(kept->par).Text() + "), " +
                TimeText(kept->time);
        return kept->onTime ? line : line + ", late";
    }
    // A solve whose score is not kept has no moves, par or time worth showing, so the line stops
    // at the bare word.
    if (kept->solved)
        return line + "solved";
    return line + (kept->helped ? "solved with help" : "played, not solved");
}

// The share line of a day solved, if its score is kept.
bool DayShareLine(const Records::Day* kept, Uint32 day, std::string* line)
{
    // On false the caller's line is left untouched. Callers must test the result before they use
    // the line.
    if (!kept || !kept->solved || !kept->scored)
        return false;
    // Puts a Deal and a Score together from the day's record, so that ShareLine words an old day
    // just as it words the puzzle just solved in OfferShare.
    Deal deal;
    deal.size = kept->points;
    deal.daily = true;
    deal.day = day;
    deal.parKnown = true;
    deal.par = kept->par;
    Score score;
    score.moves = kept->moves;
    score.played = kept->time;
    *line = ShareLine(deal, score, kept->replay);
    return true;
}

} // namespace

void Menu::AddNote(float cx)
{
    // Height and font match those in Say, so a note put up at once stays in its place when the
    // screen is next built.
    if (!note.empty())
        AddCentredLabel(cx, 0.93f, note.c_str(), 0);
}

void Menu::ShowMore(float cx)
{
    Records& records = owner->progress->records;
    Uint32 today = owner->Today();
    const Records::Day* kept = records.DayOf(today);
    // Zero means that no size has been picked since the menu was made. Later calls keep the
    // stepped size, which matters because UpdateMore shows this screen anew after each step.
    if (!morePoints)
        morePoints = records.chosenPoints;
    float w = 0, h = 0;
    owner->canvas->MeasureText("More", fonts[2], &w, &h);
    AddLabel(cx + (-0.5f * w), 0.09f, "More", 2, owner->palette->Get(1));
    AddButton(cx - 0.4f, cx + 0.4f, 0.27f, 0.27f + 0.08f, 1,
              kept && kept->solved ? "Today's puzzle: solved" : "Today's puzzle", ID_MORE_DAILY);
    // The text of the temporary TextLine lasts until the call returns, and AddButton copies it
    // into the button, so nothing points to it afterwards.
    AddButton(cx - 0.4f, cx + 0.4f, 0.37f, 0.37f + 0.08f, 1, TextLine().Number(morePoints).Add(" Points").Text(),
              ID_MORE_POINTS);
    // The size steps with left and right, as the arrows say.
    Uint32 ink = owner->palette->Get(4);
    // The arrows are only labels, drawn over the button. UpdateMore is what makes the outer 0.1 at
    // each end of the button act as an arrow.
    AddLabel(cx - 0.37f, 0.375f, "<", 1, ink);
    AddLabel(cx + 0.34f, 0.375f, ">", 1, ink);
    AddButton(cx - 0.4f, cx + 0.4f, 0.47f, 0.47f + 0.08f, 1, "Records", ID_MORE_RECORDS);
    AddButton(cx - 0.4f, cx + 0.4f, 0.57f, 0.57f + 0.08f, 1, "Settings", ID_MORE_SETTINGS);
    AddButton(cx - 0.4f, cx + 0.4f, 0.72f, 0.72f + 0.08f, 1, "Back", ID_MORE_BACK);
    // Links are made after the buttons, since LinkButtons does nothing when it cannot find both
    // ids. Each call sets the way back up as well.
    LinkButtons(ID_MORE_DAILY, ID_MORE_POINTS, MENU_DOWN);
    LinkButtons(ID_MORE_POINTS, ID_MORE_RECORDS, MENU_DOWN);
    LinkButtons(ID_MORE_RECORDS, ID_MORE_SETTINGS, MENU_DOWN);
    LinkButtons(ID_MORE_SETTINGS, ID_MORE_BACK, MENU_DOWN);
    AddPanel(cx - 0.45f, cx + 0.45f, 0.05f, 0.84f);
    AddNote(cx);
}

void Menu::ShowSettings(float cx)
{
    Records& records = owner->progress->records;
    float w = 0, h = 0;
    owner->canvas->MeasureText("Settings", fonts[2], &w, &h);
    AddLabel(cx + (-0.5f * w), 0.14f, "Settings", 2, owner->palette->Get(1));
    // The captions tell the present state, not what A will do. They are fixed when the screen is
    // built, so ActivateMore builds it again after a change.
    AddButton(cx - 0.4f, cx + 0.4f, 0.32f, 0.32f + 0.08f, 1,
              records.tapToMove ? "Tap A to pick up and put down" : "Hold A to move", ID_SET_MOVE);
    AddButton(cx - 0.4f, cx + 0.4f, 0.42f, 0.42f + 0.08f, 1,
              records.showClock ? "Clock shown" : "Clock hidden", ID_SET_CLOCK);
    AddButton(cx - 0.4f, cx + 0.4f, 0.60f, 0.60f + 0.08f, 1, "Back", ID_SET_BACK);
    LinkButtons(ID_SET_MOVE, ID_SET_CLOCK, MENU_DOWN);
    LinkButtons(ID_SET_CLOCK, ID_SET_BACK, MENU_DOWN);
    AddCentredLabel(cx, 0.52f, "A changes a setting", 0);
    AddPanel(cx - 0.45f, cx + 0.45f, 0.1f, 0.73f);
}

// Builds the tabs and then just the page that recordsPage picks. The first two pages return early,
// and the code after them is the days page.
void Menu::ShowRecords(float cx)
{
    Records& records = owner->progress->records;
    Palette* palette = owner->palette;
    Uint32 light = palette->Get(1);
    // Four tabs along the top: the pages, and Back.
    static const char* tabs[4] = {"Sizes", "Daily", "Days", "Back"};
    // Four tabs of 0.285 with three gaps of 0.02 make 1.2, from cx - 0.6 to cx + 0.6, which leaves
    // 0.02 of the panel on either side.
    const float left = cx - 0.6f, width = 0.285f, gap = 0.02f;
    for (int i = 0; i < 4; i++) {
        float x = left + (width + gap) * (float)i;
        AddButton(x, x + width, 0.05f, 0.05f + 0.08f, 1, tabs[i], ID_TAB_SIZES + i);
        if (i > 0)
            LinkButtons(ID_TAB_SIZES + i - 1, ID_TAB_SIZES + i, MENU_RIGHT);
    }
    // The page shown is marked under its tab.
    float marked = left + (width + gap) * (float)recordsPage;
    AddBox(marked, marked + width, 0.145f, 0.155f, 0);
    AddPanel(cx - 0.62f, cx + 0.62f, 0.03f, 0.97f);

    if (recordsPage == RECORDS_SIZES) {
        if (records.bySize.empty()) {
            AddCentredLabel(cx, 0.3f, "No puzzle solved yet");
            return;
        }
        // sizesFrom outlives the screen, so it is checked against the list as it is now before it
        // is used as an index.
        if (sizesFrom >= records.bySize.size())
            sizesFrom = 0;
        AddCentredLabel(cx, 0.18f, "Points, solves, best time, fewest moves, at par", 0);
        // The first row is linked under the Sizes tab and each later row under the one before it,
        // so up from the first row returns to that tab.
        int above = ID_TAB_SIZES;
        for (Uint32 i = sizesFrom; i < records.bySize.size() && i < sizesFrom + sizeRows; i++) {
            const Records::Size& size = records.bySize[i];
            TextLine caption;
            caption.Number(size.points).Add(":  ").Number(size.solved).Add(" solved,  ");
            caption.Add(TimeText(size.bestTime).c_str()).Add(",  ").Add(MovesText(size.fewestMoves).c_str());
            caption.Add(",  ").Number(size.underPar).Add(" at par");
            // The eighth row begins at 0.80 and ends at 0.87, just above the hint at 0.875.
            // Another row would cover the hint.
            float top = 0.24f + 0.08f * (float)(i - sizesFrom);
            int id = ID_SIZE_ROW + (int)(i - sizesFrom);
            AddButton(cx - 0.58f, cx + 0.58f, top, top + 0.07f, 0, caption.Text(), id);
            LinkButtons(above, id, MENU_DOWN);
            above = id;
        }
        AddCentredLabel(cx, 0.875f,
                        records.bySize.size() > sizeRows ? "A watches a size's best solve; up and down for more sizes"
                                                         : "A on a size watches its best solve",
                        0);
        return;
    }

    Uint32 today = owner->Today();
    if (recordsPage == RECORDS_DAILY) {
        TextLine line;
        line.Add("Played ").Number(records.daysPlayed).Add(",  solved ").Number(records.daysSolved);
        line.Add(",  run ").Number(records.RunOn(today)).Add(",  longest ").Number(records.longestRun);
        AddCentredLabel(cx, 0.19f, line.Text());
        // The days solved, by moves against par: a bar each, its count over
        // it and its name under it.
        static const char* names[7] = {"2+ under", "1 under", "Par", "1 over", "2 over", "3 over", "4+ over"};
        Uint32 counts[7] = {0, 0, 0, 0, 0, 0, 0};
        Uint32 most = 0;
        for (size_t i = 0; i < records.days.size(); i++) {
            const Records::Day& d = records.days[i];
            // Without a solve and a kept score there is no result to set against par, so the day
            // counts in no bar.
            if (!d.solved || !d.scored)
                continue;
            // The casts come before the subtraction so that a result under par is negative: 7
            // moves against a par of 8 must give -1.
            long against = (long)d.moves - (long)d.par;
            // Everything beyond the ends goes into the end bars, and adding 2 makes the index. 5
            // moves over par becomes 4 and slot 6; 3 under becomes -2 and slot 0.
            long bucket = against < -2 ? -2 : against > 4 ? 4 : against;
            Uint32& count = counts[bucket + 2];
            count++;
            if (count > most)
                most = count;
        }
        const float barWidth = 0.12f, pitch = 0.16f, floor = 0.68f, tallest = 0.3f;
        for (int i = 0; i < 7; i++) {
            float x = cx - 0.56f + pitch * (float)i;
            // Bars are scaled to the fullest one: with a highest count of 4, a count of 1 is 0.075
            // high. When nothing has been counted, most is 0 and the test avoids dividing by it.
            float height = most ? tallest * (float)counts[i] / (float)most : 0.0f;
            if (counts[i])
                AddBox(x, x + barWidth, floor - height, floor, 1);
            // The base line is drawn for an empty bar too, so that its name and its 0 still stand
            // under and over something.
            AddBox(x, x + barWidth, floor, floor + 0.005f, 2);
            AddCentredLabel(x + barWidth * 0.5f, floor - height - 0.05f, TextLine().Number(counts[i]).Text(), 0);
            AddCentredLabel(x + barWidth * 0.5f, floor + 0.01f, names[i], 0);
        }
        // The last four weeks, today last: solved on its day, solved late,
        // played, not played.
        for (int i = 0; i < stripDays; i++) {
            // Runs from 27 days ago at i = 0 to today at i = 27.
            Uint32 day = today - (Uint32)(stripDays - 1 - i);
            const Records::Day* d = records.DayOf(day);
            int colour = !d ? 4 : d->solved ? (d->onTime ? 0 : 1) : 2;
            float x = cx - 0.588f + 0.042f * (float)i;
            // The strip's 28 boxes, up to 14 for the bars and the tab's mark come to 43 of the 48
            // boxes a menu holds. A much longer strip would lose its last days.
            AddBox(x, x + 0.036f, 0.8f, 0.85f, colour);
        }
        // This is the page's sixteenth label, after the summary, seven counts and seven names. The
        // label array is then full, and one more would be dropped.
        AddCentredLabel(cx, 0.87f, "Last 28 days: white solved, light solved late, grey not solved", 0);
        return;
    }

    // The last days, today last, two rows: A plays one.
    for (int i = 0; i < dayCells; i++) {
        // Cell 0 is eleven days ago and cell 11 is today. ActivateMore and RefreshDays work the
        // day out from the cell in the same way, so the three must change together.
        Uint32 day = today - (Uint32)(dayCells - 1 - i);
        int year, month, date;
        DateOfDay((long)day, &year, &month, &date);
        TextLine caption;
        caption.Number((unsigned long)date);
        // Six cells to a row: cell 7 is column 1 of row 1, at cx - 0.38 and 0.41.
        float x = cx - 0.57f + 0.19f * (float)(i % 6);
        float y = 0.24f + 0.17f * (float)(i / 6);
        AddButton(x, x + 0.17f, y, y + 0.13f, 1, caption.Text(), ID_DAY_CELL + i);
        const Records::Day* d = records.DayOf(day);
        // The mark lies inside the foot of the cell and shows because boxes are drawn after
        // buttons. A day without a record gets none.
        if (d)
            AddBox(x + 0.03f, x + 0.14f, y + 0.105f, y + 0.12f, d->solved ? (d->onTime ? 4 : 3) : 2);
        // The first cell of a row is not linked to its left, so right from cell 5 does not wrap
        // round to cell 6.
        if (i % 6)
            LinkButtons(ID_DAY_CELL + i - 1, ID_DAY_CELL + i, MENU_RIGHT);
        if (i >= 6)
            LinkButtons(ID_DAY_CELL + i - 6, ID_DAY_CELL + i, MENU_DOWN);
    }
    // Down from the tabs goes to the first day.
    MenuButton* first = FindButton(ID_DAY_CELL);
    // The links are set by hand because LinkButtons would also set the first cell's way up on each
    // pass, and it would end at the last tab, Back.
    for (int i = 0; i < 4; i++) {
        MenuButton* tab = FindButton(ID_TAB_SIZES + i);
        if (tab && first)
            tab->links[MENU_DOWN] = first;
    }
    if (first)
        first->links[MENU_UP] = FindButton(ID_TAB_DAYS);
    // The selected day, in words: RefreshDays keeps it up to date.
    infoLabel = (int)labelCount;
    // infoLabel took labelCount just before this call, so it is the index of this label. No label
    // may be added between the two. The text starts empty and is written in place.
    AddLabel(cx - 0.57f, 0.6f, "", 1, light);
    AddCentredLabel(cx, 0.72f, "A plays the day selected; the last twelve days", 0);
    AddCentredLabel(cx, 0.77f, "A dark mark: solved on the day; light: late; grey: played", 0);
}

void Menu::ShowDay(float cx)
{
    Records& records = owner->progress->records;
    const Records::Day* kept = records.DayOf(dayShown);
    std::string title = "Daily " + DateText(dayShown);
    float w = 0, h = 0;
    owner->canvas->MeasureText(title.c_str(), fonts[2], &w, &h);
    AddLabel(cx + (-0.5f * w), 0.17f, title.c_str(), 2, owner->palette->Get(1));
    AddCentredLabel(cx, 0.33f, kept && kept->scored ? ("Solved: " + DayLine(kept, dayShown, false)).c_str() : "Solved");
    // The run is counted up to today, even when the result shown is that of an earlier day.
    Uint32 run = records.RunOn(owner->Today());
    AddCentredLabel(cx, 0.40f, RunText(run).c_str());
    AddButton(cx - 0.4f, cx + 0.4f, 0.50f, 0.50f + 0.08f, 1, "Play again", ID_DAY_AGAIN);
    int above = ID_DAY_AGAIN;
    float y = 0.60f;
    // The solve kept, and the par's own plan of the day's deal, side by side.
    bool watch = kept && !kept->replay.empty();
    // A replay and a score are tested apart, so the row may hold both buttons, either one at full
    // width, or neither.
    bool par = kept && kept->scored;
    if (watch || par) {
        float split = watch && par ? cx : cx + 0.4f;
        if (watch)
            AddButton(cx - 0.4f, watch && par ? split - 0.01f : cx + 0.4f, y, y + 0.08f, 1, "Watch", ID_DAY_WATCH);
        if (par)
            AddButton(watch ? split + 0.01f : cx - 0.4f, cx + 0.4f, y, y + 0.08f, 1, "Watch the par", ID_DAY_PAR);
        int first = watch ? ID_DAY_WATCH : ID_DAY_PAR;
        LinkButtons(above, first, MENU_DOWN);
        if (watch && par) {
            LinkButtons(ID_DAY_WATCH, ID_DAY_PAR, MENU_RIGHT);
            // Only the par button's own link is set. LinkButtons would also turn the down link of
            // "Play again" away from "Watch".
            FindButton(ID_DAY_PAR)->links[MENU_UP] = FindButton(above);
        }
        above = first;
        // y moves on only when a row was added, so the buttons below close up and the panel ends
        // under the last of them.
        y += 0.1f;
    }
    if (platform::CanCopy()) {
        AddButton(cx - 0.4f, cx + 0.4f, y, y + 0.08f, 1, "Copy result", ID_DAY_COPY);
        LinkButtons(above, ID_DAY_COPY, MENU_DOWN);
        above = ID_DAY_COPY;
        y += 0.1f;
    }
    AddButton(cx - 0.4f, cx + 0.4f, y, y + 0.08f, 1, "Back", ID_DAY_BACK);
    // Back's way up leads to one button only, the last in the chain. The par button beside "Watch"
    // is outside that chain, so its way down is set separately below.
    LinkButtons(above, ID_DAY_BACK, MENU_DOWN);
    // From the par's button too, down leads on.
    if (watch && par)
        FindButton(ID_DAY_PAR)->links[MENU_DOWN] = FindButton(above == ID_DAY_WATCH ? ID_DAY_BACK : above);
    // With every row present y is 0.80 and the panel ends at 0.92, just above the note at 0.93.
    AddPanel(cx - 0.45f, cx + 0.45f, 0.12f, y + 0.12f);
    AddNote(cx);
    // The page offers to copy it; the desktop's terminal shows it.
    std::string share;
    if (DayShareLine(kept, dayShown, &share)) {
        platform::ShareResult(share.c_str());
        sharing = true;
    }
}

// A solved day opens its result instead of a new deal. A day not yet solved is dealt again at the
// size in its record, or at dailyPoints when it has none.
void Menu::OpenDaily(Uint32 day)
{
    const Records::Day* kept = owner->progress->records.DayOf(day);
    if (kept && kept->solved) {
        // When a result is already shown, backTo stays as it was; otherwise Back would lead from
        // the result to itself.
        backTo = shown == SCREEN_DAY ? backTo : shown;
        // Must be set before Show, since ShowDay reads it.
        dayShown = day;
        Show(SCREEN_DAY);
        return;
    }
    DealDaily(day, kept && kept->points ? kept->points : (Uint32)dailyPoints);
}

void Menu::DealDaily(Uint32 day, Uint32 points)
{
    Puzzle* puzzle = owner->puzzle;
    puzzle->pointCount = points;
    puzzle->dailyNext = true;
    puzzle->dayNext = day;
    owner->SetMode(MODE_PLAY);
}

void Menu::Back()
{
    switch (shown) {
    case SCREEN_MORE:
        Show(SCREEN_MAIN);
        break;
    case SCREEN_RECORDS:
    case SCREEN_SETTINGS: {
        // Back on More, the button that led here stays selected.
        int from = shown == SCREEN_RECORDS ? ID_MORE_RECORDS : ID_MORE_SETTINGS;
        // Both tests are needed: backTo can still name the solved screen after ShowKept has used
        // up the copy, and then there is nothing to bring back.
        if (backTo == SCREEN_SOLVED && keptScreen.shown == SCREEN_SOLVED) {
            ShowKept();
            break;
        }
        Show(SCREEN_MORE);
        if (shown == SCREEN_MORE && FindButton(from))
            selected = FindButton(from);
        break;
    }
    case SCREEN_DAY:
        // backTo may hold a screen that this result cannot return to by building it, such as the
        // solved one. All but More and the records lead to the main menu.
        Show(backTo == SCREEN_MORE || backTo == SCREEN_RECORDS ? backTo : SCREEN_MAIN);
        break;
    default:
        break;
    }
}

void Menu::ActivateMore(int id)
{
    Records& records = owner->progress->records;
    Puzzle* puzzle = owner->puzzle;
    if (id >= ID_DAY_CELL && id < ID_DAY_CELL + dayCells) {
        // The reverse of the layout in ShowRecords: id 71 gives today and id 60 gives eleven days
        // ago.
        OpenDaily(owner->Today() - (Uint32)(dayCells - 1 - (id - ID_DAY_CELL)));
        return;
    }
    if (id >= ID_SIZE_ROW && id < ID_SIZE_ROW + (int)sizeRows) {
        size_t row = sizesFrom + (size_t)(id - ID_SIZE_ROW);
        if (row >= records.bySize.size())
            return;
        const Records::Size& size = records.bySize[row];
        if (size.replay.empty()) {
            Say(TextLine().Add("No solve of ").Number(size.points).Add(" points is kept to watch").Text());
            return;
        }
        // Copied because WatchCode takes a reference, and the string should not depend on the
        // record staying unchanged while the replay starts.
        std::string code = size.replay;
        WatchCode(code);
        return;
    }
    switch (id) {
    case ID_MORE_DAILY:
        OpenDaily(owner->Today());
        break;
    case ID_MORE_POINTS:
        records.chosenPoints = morePoints;
        owner->progress->SettingsChanged();
        puzzle->pointCount = morePoints;
        // Clears the flag that DealDaily sets, so that an ordinary deal is not taken for a daily
        // one.
        puzzle->dailyNext = false;
        owner->SetMode(MODE_PLAY);
        break;
    case ID_MORE_RECORDS:
        // Written on each way into the records, because the solved screen leads there too and sets
        // a different value.
        backTo = SCREEN_MORE;
        Show(SCREEN_RECORDS);
        break;
    case ID_MORE_SETTINGS:
        backTo = SCREEN_MORE;
        Show(SCREEN_SETTINGS);
        break;
    // All four Back buttons share one action, as Back decides by the screen shown and not by the
    // button.
    case ID_MORE_BACK:
    case ID_RECORDS_BACK:
    case ID_SET_BACK:
    case ID_DAY_BACK:
        Back();
        break;
    case ID_TAB_SIZES:
    case ID_TAB_DAILY:
    case ID_TAB_DAYS:
        recordsPage = id - ID_TAB_SIZES;
        Show(SCREEN_RECORDS);
        // The tab stays selected, so that its neighbours are a step away.
        selected = FindButton(id);
        break;
    case ID_SET_MOVE:
    case ID_SET_CLOCK:
        if (id == ID_SET_MOVE)
            records.tapToMove = !records.tapToMove;
        else
            records.showClock = !records.showClock;
        owner->progress->SettingsChanged();
        Show(SCREEN_SETTINGS);
        // Show selects the first button of the new screen, so the selection is put back
        // afterwards. Without this, changing the clock would leave the cursor on the move setting.
        selected = FindButton(id);
        break;
    case ID_DAY_AGAIN: {
        // Played again, it counts in no record: the day is solved.
        const Records::Day* kept = records.DayOf(dayShown);
        DealDaily(dayShown, kept && kept->points ? kept->points : (Uint32)dailyPoints);
        break;
    }
    case ID_DAY_WATCH: {
        const Records::Day* kept = records.DayOf(dayShown);
        if (kept && !kept->replay.empty()) {
            std::string code = kept->replay;
            WatchCode(code);
        }
        break;
    }
    case ID_DAY_PAR: {
        const Records::Day* kept = records.DayOf(dayShown);
        if (kept && kept->scored) {
            // Only what identifies the deal is filled in. WatchPar plays the par's plan and needs
            // no moves.
            Replay deal;
            deal.size = kept->points;
            deal.daily = true;
            deal.day = (long)dayShown;
            WatchPar(deal);
        }
        break;
    }
    case ID_DAY_COPY: {
        std::string share;
        if (DayShareLine(records.DayOf(dayShown), dayShown, &share))
            Copied(share);
        break;
    }
    default:
        break;
    }
}

// Update calls this after A has acted and before the directions. True makes it skip navigation for
// the frame, though UpdatePointer still runs; false leaves the keys to the usual navigation.
bool Menu::UpdateMore()
{
    Input* input = owner->input;
    // The end of a replay watched: B goes back to where it started, L a
    // move back into it.
    if (shown == SCREEN_WATCHED) {
        if (input->WasPressed(KEY_B))
            owner->puzzle->StopWatching();
        else if (input->WasPressed(KEY_L))
            owner->puzzle->WatchBack();
        else
            return false;
        return true;
    }
    if (shown == SCREEN_MAIN && input->WasPressed(KEY_SELECT)) {
        Show(SCREEN_MORE);
        return true;
    }
    if (shown == SCREEN_SOLVED && input->WasPressed(KEY_SELECT)) {
        backTo = SCREEN_SOLVED;
        // Must come before Show, which builds the records in the same arrays.
        Keep();
        Show(SCREEN_RECORDS);
        return true;
    }
    // Relies on the numbering in MenuScreen: the screens handled from here on are those from
    // SCREEN_MORE up.
    if (shown < SCREEN_MORE)
        return false;
    if (input->WasPressed(KEY_B)) {
        Back();
        return true;
    }
    bool left = input->WasPressed(KEY_LEFT), right = input->WasPressed(KEY_RIGHT);
    // The pointer steps the size on its arrows, at the button's two ends,
    // and deals it in between.
    Pointer& pointer = input->pointer;
    MenuButton* pressed = pointer.pressed ? ButtonAt(pointer.pressX, pointer.pressY) : 0;
    if (shown == SCREEN_MORE && pressed && pressed->id == ID_MORE_POINTS) {
        // Compared in pixels because the pointer gives pixels. The button is 0.8 wide, so each
        // arrow takes an eighth of it.
        int arrow = ToPixelX(pressed->left + 0.1f);
        if (pointer.pressX < arrow || pointer.pressX > ToPixelX(pressed->right - 0.1f)) {
            selected = pressed;
            left = pointer.pressX < arrow;
            right = !left;
            // The press is used up here. Update calls UpdatePointer next, which would otherwise
            // activate the button and deal a puzzle instead of only stepping the size.
            pointer.pressed = false;
        }
    }
    if (shown == SCREEN_MORE && selected && selected->id == ID_MORE_POINTS && (left || right)) {
        // Right wins if both are pressed. At either end of the range the size stays as it is, and
        // the key still counts as taken.
        morePoints = StepPoints(morePoints, right ? 1 : -1);
        Show(SCREEN_MORE);
        selected = FindButton(ID_MORE_POINTS);
        return true;
    }
    // The list of sizes scrolls past its ends.
    bool up = input->WasPressed(KEY_UP), down = input->WasPressed(KEY_DOWN);
    if (shown == SCREEN_RECORDS && recordsPage == RECORDS_SIZES && selected && (up || down)) {
        Uint32 sizes = (Uint32)owner->progress->records.bySize.size();
        // A selected tab gives a negative row, for example 25 - 40 = -15, which matches neither
        // end, so the key goes on to navigation.
        int row = selected->id - ID_SIZE_ROW;
        // With 9 sizes and sizesFrom at 0, down on row 7 passes as 0 + 8 < 9 and the list moves by
        // one. The next down fails, as 1 + 8 is not below 9.
        if (down && row == (int)sizeRows - 1 && sizesFrom + sizeRows < sizes) {
            sizesFrom++;
        } else if (up && row == 0 && sizesFrom > 0) {
            sizesFrom--;
        } else {
            return false;
        }
        Show(SCREEN_RECORDS);
        // The same row is selected again while the list has moved under it, so the cursor now
        // stands on the next size.
        selected = FindButton(ID_SIZE_ROW + row);
        return true;
    }
    return false;
}

void Menu::Keep()
{
    keptScreen.shown = shown;
    // The links are copied as they are and still point into buttons, not into the copy. The copy
    // can be used only by writing it back to the same array.
    memcpy(keptScreen.buttons, buttons, sizeof buttons);
    keptScreen.buttonCount = buttonCount;
    keptScreen.selected = selected ? (int)(selected - buttons) : -1;
    memcpy(keptScreen.labels, labels, sizeof labels);
    keptScreen.labelCount = labelCount;
    memcpy(keptScreen.panels, panels, sizeof panels);
    keptScreen.panelCount = panelCount;
}

void Menu::ShowKept()
{
    // Reset also removes the boxes of the records' charts. The copy holds no boxes, so they would
    // otherwise stay on the restored screen.
    Reset();
    // The index belonged to the days page. Left set, it would point at one of the restored labels.
    infoLabel = -1;
    // The links point into buttons, which the kept copy fills again as it was.
    shown = keptScreen.shown;
    memcpy(buttons, keptScreen.buttons, sizeof buttons);
    buttonCount = keptScreen.buttonCount;
    selected = keptScreen.selected >= 0 ? &buttons[keptScreen.selected] : 0;
    memcpy(labels, keptScreen.labels, sizeof labels);
    labelCount = keptScreen.labelCount;
    memcpy(panels, keptScreen.panels, sizeof panels);
    panelCount = keptScreen.panelCount;
    // The copy serves once. Back and AfterWatching test this field, so a stale solved screen
    // cannot return later.
    keptScreen.shown = SCREEN_NONE;
}

void Menu::RefreshDays()
{
    if (shown != SCREEN_RECORDS || recordsPage != RECORDS_DAYS || infoLabel < 0)
        return;
    MenuLabel& info = labels[infoLabel];
    // Any button but a day cell gives an index outside 0 to 11, and the text then stays empty,
    // which blanks the line while a tab is selected.
    int cell = selected ? selected->id - ID_DAY_CELL : -1;
    std::string text;
    if (cell >= 0 && cell < dayCells) {
        Uint32 day = owner->Today() - (Uint32)(dayCells - 1 - cell);
        text = DayLine(owner->progress->records.DayOf(day), day, true);
    }
    strncpy(info.text, text.c_str(), sizeof info.text - 1);
    // strncpy adds no terminating zero when the text fills the space, so the last character is set
    // here.
    info.text[sizeof info.text - 1] = 0;
}

void Menu::Copied(const std::string& line)
{
    // When the line has no separator, find returns npos and substr keeps the whole line.
    if (platform::CopyText(line.c_str())) {
        platform::Announce("Copied");
        // The screen's font has no middle dot, and the code would not fit:
        // the result alone.
        Say("Copied: " + line.substr(0, line.find(" \xC2\xB7 ")));
    } else {
        Say("Could not copy");
    }
}

void Menu::Say(const std::string& line)
{
    // Stored even when there is no room for a label, so that a later screen can show it through
    // AddNote.
    note = line;
    // The note shows at once, on the screen as it is.
    if (labelCount < 16) {
        float w = 0, h = 0;
        // Coordinates run from 0 to 1 down the screen and from 0 to 1 / ScreenAspect across, so
        // this is the middle.
        float cx = (1 / ScreenAspect) * 0.5f;
        owner->canvas->MeasureText(note.c_str(), fonts[0], &w, &h);
        AddLabel(cx + (-0.5f * w), 0.93f, note.c_str(), 0, owner->palette->Get(1));
    }
}

void Menu::OfferShare()
{
    Puzzle* puzzle = owner->puzzle;
    std::string code;
    // A failed call leaves no part of a code behind: a daily is then shared without one, and
    // another puzzle is not offered at all.
    if (!puzzle->ReplayCode(&code))
        code.clear();
    if (puzzle->deal.daily) {
        // The daily's line carries its code; a solve with help is no result.
        if (puzzle->score.helped)
            return;
        platform::ShareResult(ShareLine(puzzle->deal, puzzle->score, code).c_str());
        sharing = true;
    } else if (!code.empty()) {
        platform::ShareReplay(code.c_str());
        sharing = true;
    }
}

void Menu::WatchCode(const std::string& code)
{
    Replay replay;
    std::string why;
    // On failure only the note changes: the screen stays and watchButton keeps its value.
    if (!DecodeReplay(code, &replay, &why)) {
        Say("This replay cannot be watched: " + why);
        return;
    }
    // Noted before Watch, which may replace the screen and its selection. The id is kept rather
    // than the pointer, since the buttons may be built anew by then.
    watchButton = selected ? selected->id : -1;
    owner->puzzle->Watch(replay, false, shown);
}

void Menu::WatchPar(const Replay& deal)
{
    watchButton = selected ? selected->id : -1;
    // Read before Watch is called, so that the screen handed over is the one the player came from.
    int from = shown;
    // The solved screen comes back as it was, its words against the records
    // before the solve.
    if (shown == SCREEN_SOLVED)
        Keep();
    owner->puzzle->Watch(deal, true, from);
}

void Menu::AfterWatching(int from)
{
    int button = watchButton;
    // Cleared at once, so that an old id cannot move the selection after a later replay.
    watchButton = -1;
    if (from == SCREEN_SOLVED && keptScreen.shown == SCREEN_SOLVED) {
        ShowKept();
        OfferShare();
    } else if (from == SCREEN_RECORDS || from == SCREEN_DAY || from == SCREEN_MORE) {
        // These screens are built anew from dayShown, recordsPage, sizesFrom and morePoints, which
        // the menu still holds, so the same page comes back.
        Show(from);
    } else if (owner->mode == MODE_MENU && shown != SCREEN_MAIN) {
        Show(SCREEN_MAIN);
    }
    // Comes last, because showing a screen sets its own selection. If the button is not on this
    // screen, that selection stands.
    if (button >= 0 && FindButton(button))
        selected = FindButton(button);
}
