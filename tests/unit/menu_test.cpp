#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/web/web_font.h"
#include "menu/words.h"
#include "rules/daily.h"
#include "support/game_harness.h"

// The menu of a real game, on its main screen.
class MenuModel : public ::testing::Test {
protected:
    MenuModel() : menu(h.game->menu) {}

    // Has to stay above menu: members are initialised in declaration order, and the constructor
    // reads h.game to set the pointer.
    GameHarness h;
    Menu* menu;
};

// The game tells the platform its screen by the menu's own number: the
// seam's names for them must be the same numbers.
TEST(MenuScreens, TheSeamNamesTheMenusScreensByTheirNumbers)
{
    EXPECT_EQ(platform::SHOWN_PLAY, SCREEN_NONE);
    EXPECT_EQ(platform::SHOWN_MAIN_MENU, SCREEN_MAIN);
    EXPECT_EQ(platform::SHOWN_PAUSE, SCREEN_PAUSE);
    EXPECT_EQ(platform::SHOWN_SOLVED, SCREEN_SOLVED);
}

TEST_F(MenuModel, FullArraysIgnoreFurtherRecords)
{
    menu->Reset();
    // Twenty rounds go past all three limits, 4 panels, 16 labels and 16 buttons, in the same
    // loop.
    for (int i = 0; i < 20; i++) {
        menu->AddPanel(0, 1, 0, 1);
        menu->AddLabel(0, 0, "label", 2, 0xFF000000);
        menu->AddButton(0, 1, 0, 0.1f, 1, "button", 100 + i);
    }
    EXPECT_EQ(menu->panelCount, 4u);
    EXPECT_EQ(menu->labelCount, 16u);
    EXPECT_EQ(menu->buttonCount, 16u);
    // Ids start at 100, so 115 belongs to the sixteenth button, the last that fits, and 116 to the
    // first one dropped.
    EXPECT_NE(menu->FindButton(115), nullptr);
    EXPECT_EQ(menu->FindButton(116), nullptr);
}

TEST_F(MenuModel, LongTextsAreCutToSixtyThreeCharacters)
{
    menu->Reset();
    std::string text(80, 'x');
    menu->AddButton(0, 1, 0, 0.1f, 1, text.c_str(), 1);
    menu->AddLabel(0, 0, text.c_str(), 2, 0);
    // The 80 characters are cut to 63, and strlen also shows that the terminating zero is in
    // place.
    EXPECT_EQ(strlen(menu->buttons[0].caption), 63u);
    EXPECT_EQ(strlen(menu->labels[0].text), 63u);
}

TEST_F(MenuModel, LinkButtonsSetsOnePairAndNeedsBothIds)
{
    menu->Reset();
    menu->AddButton(0, 1, 0, 0.1f, 1, "a", 10);
    menu->AddButton(0, 1, 0.2f, 0.3f, 1, "b", 11);
    MenuButton* a = menu->FindButton(10);
    MenuButton* b = menu->FindButton(11);

    // No button has id 99. It stands in for the target first and for the source next, and neither
    // call may leave half a pair behind.
    menu->LinkButtons(10, 99, MENU_DOWN);
    menu->LinkButtons(99, 11, MENU_DOWN);
    for (int d = 0; d < 4; d++) {
        EXPECT_EQ(a->links[d], nullptr);
        EXPECT_EQ(b->links[d], nullptr);
    }

    // One call sets both ways: down from a leads to b, and up from b leads back to a.
    menu->LinkButtons(10, 11, MENU_DOWN);
    EXPECT_EQ(a->links[MENU_DOWN], b);
    EXPECT_EQ(b->links[MENU_UP], a);
    EXPECT_EQ(a->links[MENU_UP], nullptr);
    EXPECT_EQ(b->links[MENU_DOWN], nullptr);
    EXPECT_EQ(a->links[MENU_LEFT], nullptr);
    EXPECT_EQ(a->links[MENU_RIGHT], nullptr);

    menu->LinkButtons(10, 11, MENU_RIGHT);
    EXPECT_EQ(a->links[MENU_RIGHT], b);
    EXPECT_EQ(b->links[MENU_LEFT], a);
    EXPECT_EQ(a->links[MENU_DOWN], b); // earlier links stay
}

TEST_F(MenuModel, ShowingAScreenAgainRebuildsItFromItsFirstButton)
{
    menu->Navigate(MENU_DOWN);
    menu->Navigate(MENU_DOWN);
    // Proves that the selection has left the first button; otherwise the check after Show could
    // pass without any reset.
    ASSERT_STREQ(menu->selected->caption, "24 Points");
    menu->Show(SCREEN_MAIN);
    EXPECT_EQ(menu->selected, &menu->buttons[0]);
    EXPECT_EQ(menu->buttonCount, 4u);
    EXPECT_EQ(menu->labelCount, 1u);
    EXPECT_EQ(menu->panelCount, 1u);
}

TEST_F(MenuModel, NoScreenMeansNoNavigationNoDrawingNoKeyHandling)
{
    menu->Show(SCREEN_NONE);
    EXPECT_EQ(menu->buttonCount, 0u);
    EXPECT_EQ(menu->selected, nullptr);
    menu->Navigate(MENU_DOWN);
    EXPECT_EQ(menu->selected, nullptr);

    // Set beforehand so that a change of space made by Draw would show.
    h.game->canvas->SetSpace(SPACE_WORLD);
    menu->Draw();
    EXPECT_EQ(h.game->canvas->space, SPACE_WORLD);

    // Keys are left for the puzzle.
    PushButton(BUTTON_A, true);
    // The pushed event becomes a key press only once it is polled, so this comes before Update.
    h.game->input->Poll();
    menu->Update();
    EXPECT_TRUE(h.game->input->WasPressed(KEY_A));
}

TEST_F(MenuModel, ScreensStackTheirButtonsInsideTheirPanel)
{
    for (int screen : {SCREEN_MAIN, SCREEN_PAUSE, SCREEN_SOLVED}) {
        SCOPED_TRACE(testing::Message() << "screen " << screen);
        // The same menu is reused for all three screens, so the counts below also show that
        // nothing remains from the screen before.
        menu->Show(screen);
        ASSERT_EQ(menu->panelCount, 1u);
        ASSERT_GE(menu->buttonCount, 2u);
        const MenuPanel& panel = menu->panels[0];
        for (Uint32 i = 0; i < menu->buttonCount; i++) {
            const MenuButton& b = menu->buttons[i];
            EXPECT_LT(b.left, b.right);
            EXPECT_LT(b.top, b.bottom);
            // Buttons must lie strictly inside the panel, while neighbouring buttons may touch.
            EXPECT_GT(b.left, panel.left);
            EXPECT_LT(b.right, panel.right);
            EXPECT_GT(b.top, panel.top);
            EXPECT_LT(b.bottom, panel.bottom);
            if (i > 0) {
                // Below the one before, which leads down to it.
                EXPECT_LE(menu->buttons[i - 1].bottom, b.top);
                EXPECT_EQ(menu->buttons[i - 1].links[MENU_DOWN], &b);
            }
        }
    }
}

// The page's 24-point Vera holds the titles' characters and no others
// (platform/web/web_font.h): every text a screen shows at 24 points is made
// of them, and the titles together use every one. Each screen is walked,
// past the last one so that a screen added later is walked too, the end of
// a replay both ways, the records on each page, and the daily's result on
// days whose dates hold every digit.
TEST_F(MenuModel, TheTitlesUseExactlyTheCharactersThePagesLargeFontHolds)
{
    std::vector<std::string> titles;
    auto collect = [&]() {
        for (Uint32 i = 0; i < menu->labelCount; i++) {
            if (menu->labels[i].font == 2)
                titles.push_back(menu->labels[i].text);
        }
        for (Uint32 i = 0; i < menu->buttonCount; i++) {
            if (menu->buttons[i].font == 2)
                titles.push_back(menu->buttons[i].caption);
        }
    };
    for (int screen = SCREEN_MAIN; screen < 16; screen++) {
        for (bool solved : {false, true}) {
            h.game->puzzle->watchSolved = solved;
            for (int page : {RECORDS_SIZES, RECORDS_DAILY, RECORDS_DAYS}) {
                menu->recordsPage = page;
                menu->Show(screen);
                collect();
            }
        }
    }
    for (long day : {DayOfDate(2026, 12, 16), DayOfDate(1989, 7, 5), DayOfDate(2034, 8, 30)}) {
        menu->dayShown = (Uint32)day;
        menu->Show(SCREEN_DAY);
        collect();
    }

    const std::string held = webTitleCharacters;
    std::set<char> used;
    for (const std::string& title : titles) {
        for (char c : title) {
            EXPECT_NE(held.find(c), std::string::npos) << "'" << c << "' of \"" << title << "\"";
            used.insert(c);
        }
    }
    EXPECT_EQ(std::string(used.begin(), used.end()), held);
    for (const char* title : {"V E D I D I", "Well Done!", "Not solved", "More", "Settings", "Daily 1989-07-05"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
}

// The daily's result in one line: the size when it is not the daily's own,
// the moves, one or many, the par when it is known, the time in minutes and
// seconds, and the replay's code when there is one.
TEST(Words, TheDailysShareLine)
{
    const struct {
        Uint32 points, moves;
        bool parKnown;
        Uint32 par;
        Uint32 played; // milliseconds
        const char* replay;
        const char* line;
    } cases[] = {
        {24, 1, true, 3, 59999, "", "Zarnel daily 2026-12-16: 1 move (par 3), 0:59"},
        {24, 0, true, 0, 60000, "", "Zarnel daily 2026-12-16: 0 moves (par 0), 1:00"},
        {24, 2, false, 0, 3600000, "", "Zarnel daily 2026-12-16: 2 moves, 60:00"},
        {6, 17, true, 15, 754999, "AbC-_", "Zarnel daily 2026-12-16, 6 points: 17 moves (par 15), 12:34 \xC2\xB7 replay AbC-_"},
    };
    for (const auto& c : cases) {
        Deal deal;
        deal.size = c.points;
        deal.daily = true;
        deal.day = 20803; // 2026-12-16
        deal.parKnown = c.parKnown;
        deal.par = c.par;
        Score score;
        score.moves = c.moves;
        score.played = c.played;
        EXPECT_EQ(ShareLine(deal, score, c.replay), c.line);
    }
}
