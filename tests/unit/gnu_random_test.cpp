// The browser's rand() against this machine's own (the GNU C library's),
// seed by seed: the same second must deal the same puzzle everywhere.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "app/gnu_random.h"

TEST(GnuRandom, MatchesTheCLibraryForATableOfSeeds)
{
    // Zero (taken as one), small seeds, the edges of the 16807 step
    // (127773), of a signed word (2^31 - 1, 2^31) and of an unsigned one,
    // and seconds of this century.
    const unsigned seeds[] = {0u,          1u,          2u,          42u,         127772u,
                              127773u,     127774u,     2147483646u, 2147483647u, 2147483648u,
                              3000000000u, 4294967295u, 1767225600u, 1798761599u, 2000000000u};
    for (unsigned seed : seeds) {
        GnuRandom g;
        g.Seed(seed);
        srand(seed);
        for (int i = 0; i < 2000; i++) {
            int expected = rand();
            ASSERT_EQ(g.Next(), expected) << "seed " << seed << ", value " << i;
        }
    }
}

TEST(GnuRandom, StartsAsIfSeededWithOneAndReseedsFromScratch)
{
    GnuRandom fresh, reseeded;
    for (int i = 0; i < 100; i++)
        reseeded.Next();
    reseeded.Seed(1);
    srand(1);
    for (int i = 0; i < 100; i++) {
        int expected = rand();
        EXPECT_EQ(fresh.Next(), expected);
        EXPECT_EQ(reseeded.Next(), expected);
    }
}
