// A deal before anything is dealt: what the saved game and the screens
// start from.
#include <gtest/gtest.h>

#include <string.h>

#include <new>

#include "rules/limits.h"
#include "store/deal.h"

TEST(Deal, ANewDealHoldsNothingAndItsOutlineInSlotOrder)
{
    const Deal deal;
    EXPECT_EQ(deal.size, 0u);
    EXPECT_FALSE(deal.seedKnown);
    EXPECT_EQ(deal.seed, 0u);
    EXPECT_FALSE(deal.drawnKnown);
    EXPECT_EQ(deal.drawn, 0u);
    EXPECT_FALSE(deal.daily);
    EXPECT_EQ(deal.day, 0u);
    EXPECT_FALSE(deal.parKnown);
    EXPECT_EQ(deal.par, 0u);
    for (int i = 0; i < mostPoints; i++)
        EXPECT_EQ(deal.outline[i], i) << i;
}

// Making a deal writes nothing past its outline's last slot.
TEST(Deal, AMadeDealWritesOnlyItself)
{
    alignas(Deal) unsigned char storage[sizeof(Deal) + 16];
    memset(storage, 0xA5, sizeof storage);
    new (storage) Deal();
    for (size_t i = sizeof(Deal); i < sizeof storage; i++)
        EXPECT_EQ(storage[i], 0xA5) << "byte " << i - sizeof(Deal) << " past the deal";
}
