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

TEST(GnuRandom, SkipLandsWhereAsManyDrawsDo)
{
    // Nothing, one, around a turn of the 31 words, and far on; from a fresh
    // seed and from a generator already part way.
    const Uint32 counts[] = {0u, 1u, 2u, 3u, 28u, 30u, 31u, 32u, 62u, 1000u, 123457u};
    for (unsigned seed : {1u, 2147483648u}) {
        for (Uint32 before : {0u, 17u}) {
            for (Uint32 count : counts) {
                GnuRandom drawn, skipped;
                drawn.Seed(seed);
                skipped.Seed(seed);
                for (Uint32 i = 0; i < before; i++) {
                    drawn.Next();
                    skipped.Next();
                }
                for (Uint32 i = 0; i < count; i++)
                    drawn.Next();
                skipped.Skip(count);
                ASSERT_EQ(skipped.Drawn(), drawn.Drawn());
                for (int i = 0; i < 100; i++)
                    ASSERT_EQ(skipped.Next(), drawn.Next())
                        << "seed " << seed << ", " << before << " then " << count << ", value " << i;
            }
        }
    }
}
