// Which saved game a start gives back: one rule for every way to start.
#include <gtest/gtest.h>

#include "app/start_choice.h"
#include "store/deal.h"

namespace {

// Zero points stand for no size chosen, while a seed of 0 is a real seed, so seeded has to say
// whether one was asked for. The day matters to the cases below only where daily is true.
StartChoice Choose(bool seeded, unsigned seed, Uint32 points, bool daily, Uint32 day)
{
    StartChoice choice;
    choice.seeded = seeded;
    choice.seed = seed;
    choice.points = points;
    choice.daily = daily;
    choice.day = day;
    return choice;
}

// The order differs from Choose: the size comes first here, and seedKnown false goes with a seed
// of 0 that must not be read as the game's seed.
Deal Saved(Uint32 size, bool seedKnown, Uint32 seed, bool daily, Uint32 day)
{
    Deal deal;
    deal.size = size;
    deal.seedKnown = seedKnown;
    deal.seed = seed;
    deal.daily = daily;
    deal.day = day;
    return deal;
}

} // namespace

// Everything asked for must match at once, and asking for nothing takes any game. With seed 5 and
// size 40 chosen, a 40-point game from seed 4 is refused, and so is a 24-point game from seed 5. A
// size chosen without the daily also refuses a daily of that very size.
TEST(StartChoice, AStartGivesBackOnlyAGameDealtAsItAsks)
{
    // The rows need equality with this day alone: 20803 matches itself, and d - 1, 20802, is
    // refused.
    const Uint32 d = 20803;
    const struct {
        const char* what;
        StartChoice choice;
        Deal deal;
        bool back;
    } cases[] = {
        {"nothing chosen: any game", Choose(false, 0, 0, false, 0), Saved(12, true, 5, false, 0), true},
        {"nothing chosen: a daily too", Choose(false, 0, 0, false, 0), Saved(24, true, 9, true, d), true},
        {"nothing chosen: an old game", Choose(false, 0, 0, false, 0), Saved(6, false, 0, false, 0), true},
        {"the seed it came from", Choose(true, 5, 0, false, 0), Saved(12, true, 5, false, 0), true},
        {"another seed", Choose(true, 5, 0, false, 0), Saved(12, true, 6, false, 0), false},
        {"a seed unknown", Choose(true, 0, 0, false, 0), Saved(12, false, 0, false, 0), false},
        {"the size", Choose(false, 0, 40, false, 0), Saved(40, true, 5, false, 0), true},
        {"another size", Choose(false, 0, 40, false, 0), Saved(24, true, 5, false, 0), false},
        {"the size, but a daily", Choose(false, 0, 24, false, 0), Saved(24, true, 5, true, d), false},
        {"the daily of the day", Choose(false, 0, 0, true, d), Saved(24, true, 5, true, d), true},
        {"the daily of another day", Choose(false, 0, 0, true, d), Saved(24, true, 5, true, d - 1), false},
        {"not a daily", Choose(false, 0, 0, true, d), Saved(24, true, 5, false, 0), false},
        {"the daily of another size", Choose(false, 0, 0, true, d), Saved(12, true, 5, true, d), false},
        {"the daily of the size chosen", Choose(false, 0, 12, true, d), Saved(12, true, 5, true, d), true},
        {"the daily's own size, another chosen", Choose(false, 0, 12, true, d), Saved(24, true, 5, true, d), false},
        {"the seed and the size", Choose(true, 5, 40, false, 0), Saved(40, true, 5, false, 0), true},
        {"the size but not the seed", Choose(true, 5, 40, false, 0), Saved(40, true, 4, false, 0), false},
        {"the seed but not the size", Choose(true, 5, 40, false, 0), Saved(24, true, 5, false, 0), false},
        {"the daily but not the seed", Choose(true, 5, 0, true, d), Saved(24, true, 4, true, d), false},
    };
    // EXPECT rather than ASSERT lets the rows after a failed one still run, and what tells which
    // row it was.
    for (const auto& c : cases)
        EXPECT_EQ(StartTakesBack(c.choice, c.deal), c.back) << c.what;
}

TEST(StartChoice, TheDailyDealsItsOwnSizeUnlessAnotherIsChosen)
{
    EXPECT_FALSE(Choose(true, 5, 0, false, 0).Deals()) << "a seed alone shows the main menu";
    EXPECT_EQ(Choose(true, 5, 0, false, 0).DealtPoints(), 0u) << "and deals no size";
    EXPECT_TRUE(Choose(false, 0, 40, false, 0).Deals());
    // With no size chosen the daily falls back to 24 points, which is why the table refuses a
    // 12-point daily there.
    EXPECT_EQ(Choose(false, 0, 0, true, 1).DealtPoints(), 24u);
    EXPECT_EQ(Choose(false, 0, 6, true, 1).DealtPoints(), 6u);
}
