#include <SDL.h>
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "render/raster.h"
#include "support/surface.h"

namespace {

// Each entry is x, y and the value stored there, in the surface's raw pixel form rather than as a
// colour to be blended.
typedef std::vector<PixelValue> Pixels;

// Surfaces freed at the end of the test that made them.
class RasterTest : public ::testing::Test {
protected:
    // 32 bits like the screen, or 24 with the same channel layout.
    SDL_Surface* Surface(int w, int h, Uint32 background, int depth = 32)
    {
        // The masks put red, green and blue in the same bits as the 32-bit values used here, so a
        // raw value means the same colour at either depth.
        SDL_Surface* s = depth == 32 ? NewScreenSurface(w, h, background)
                                     : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, depth, 0xFF0000,
                                                            0x00FF00, 0x0000FF, 0);
        // The background goes in as a raw pixel value, without blending. At 24 bits its top byte
        // has nowhere to go and is dropped.
        SDL_FillRect(s, NULL, background);
        // The fixture owns the surface from here on, so a test must not free what this returns.
        owned.push_back(s);
        return s;
    }

    // OnlyPixels for either depth: a 24-bit surface is compared through a
    // 32-bit copy, with the values cut to 24 bits.
    ::testing::AssertionResult Shows(SDL_Surface* s, Uint32 background, Pixels pixels,
                                     const std::string& name)
    {
        // At 32 bits the top byte is part of the check, so a blended pixel expected as 0x00800000
        // must not come back as 0xFF800000.
        if (s->format->BytesPerPixel == 4)
            return OnlyPixels(s, background, pixels, name);
        // Made through Surface, so the temporary copy is freed in TearDown with the rest.
        SDL_Surface* wide = Surface(s->w, s->h, 0);
        // Setting the top byte makes PutPixel store the value as it is. Without it, the three
        // bytes read from a 24-bit surface would count as alpha 0 and the copy would stay black.
        for (int y = 0; y < s->h; y++)
            for (int x = 0; x < s->w; x++)
                PutPixel(x, y, wide, ReadPixel(s, x, y) | 0xFF000000);
        // The expected values get the same opaque top byte as the copy: 0x00800000 becomes
        // 0xFF800000. The list was passed by value, so the caller can use its own again for the
        // next depth.
        for (PixelValue& p : pixels)
            p.value = (p.value & 0x00FFFFFF) | 0xFF000000;
        // The suffix keeps this result's name apart from that of the 32-bit run of the same case.
        return OnlyPixels(wide, background | 0xFF000000, pixels, name + "_24bit");
    }

    // A surface of either depth whose pixels all differ, so that a blend
    // that reads the wrong pixel shows.
    SDL_Surface* Patterned(int w, int h, int depth)
    {
        SDL_Surface* s = Surface(w, h, 0, depth);
        // The sum may pass 24 bits: at (11, 11) it is 0x1564BB8, and the OR turns that into
        // 0xFF564BB8. The top byte is therefore FF throughout, PutPixel stores the value
        // unblended, and both depths start with the same low 24 bits.
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                PutPixel(x, y, s, 0xFF000000 | (Uint32)(x * 0x150B07 + y * 0x0A1321));
        return s;
    }

    // A 32-bit copy holding only the red, green and blue of each pixel.
    SDL_Surface* Colours(SDL_Surface* s)
    {
        SDL_Surface* copy = Surface(s->w, s->h, 0);
        for (int y = 0; y < s->h; y++) {
            // Rows are written directly because PutPixel would take a zero top byte as alpha 0 and
            // keep the old pixel. The pitch counts bytes, hence the step through Uint8 before the
            // cast.
            Uint32* row = (Uint32*)((Uint8*)copy->pixels + y * copy->pitch);
            for (int x = 0; x < s->w; x++)
                row[x] = ReadPixel(s, x, y) & 0x00FFFFFF;
        }
        return copy;
    }

    // googletest calls this after the test body, also when an ASSERT has left the body early, so
    // tests need no clean-up of their own for these surfaces.
    void TearDown() override
    {
        for (SDL_Surface* s : owned)
            SDL_FreeSurface(s);
    }

    // Filled by Surface alone. googletest builds a new fixture for each test, so the list starts
    // empty.
    std::vector<SDL_Surface*> owned;
};

// Rows of a disk as half-widths around the centre, from the top row down.
Pixels DiskPixels(int xc, int yc, const std::vector<int>& halfWidths, Uint32 value)
{
    Pixels p;
    // The list needs an odd length, 2r + 1, for its middle row to fall on yc. {0, 1, 0} gives r =
    // 1 and rows yc - 1 to yc + 1.
    int r = (int)halfWidths.size() / 2;
    // A half-width of 0 still yields one pixel, the centre column, so {0, 1, 0} gives 1 + 3 + 1 =
    // 5 pixels.
    for (int i = 0; i < (int)halfWidths.size(); i++)
        for (int x = xc - halfWidths[i]; x <= xc + halfWidths[i]; x++)
            p.push_back({x, yc - r + i, value});
    return p;
}

TEST_F(RasterTest, PutPixelWritesOpaqueAsIsAndBlendsTheRest)
{
    // In "half", alpha 0x80 over black gives 255 * 128 / 255 = 128, so red is stored as 0x80 and
    // the top byte as 0.
    struct Case {
        const char* name;
        Uint32 background;
        Uint32 colour;
        Uint32 stored;
    } cases[] = {
        {"opaque", 0x00000000, 0xFF102030, 0xFF102030},
        // alpha 0 keeps the channels but the top byte is always cleared
        {"alpha0", 0x00102030, 0x00FFFFFF, 0x00102030},
        {"alpha0_over_opaque", 0xFF102030, 0x00FFFFFF, 0x00102030},
        {"half", 0x00000000, 0x80FF0000, 0x00800000},
    };
    // The target (2, 1) lies off the diagonal, so swapped coordinates would show up as a pixel at
    // (1, 2).
    for (const Case& c : cases) {
        SDL_Surface* s = Surface(4, 3, c.background);
        PutPixel(2, 1, s, c.colour);
        EXPECT_TRUE(OnlyPixels(s, c.background, {{2, 1, c.stored}}, CurrentTestName() + "." + c.name));
    }
}

TEST_F(RasterTest, BlendColourTruncatesEachChannel)
{
    // The weight is the third argument, a fraction from 0 to 1.
    EXPECT_EQ(BlendColour(0x00000000, 0x80FF0000, 128 / 255.0f), 0x00800000u);
    // 255 - 128.00001 truncates to 127
    EXPECT_EQ(BlendColour(0x00FFFFFF, 0x80000000, 128 / 255.0f), 0x007F7F7Fu);
    // The pixel's own top byte takes no part and is not kept.
    EXPECT_EQ(BlendColour(0xFF336699, 0x00FFFFFF, 0.0f), 0x00336699u);
    // With weight 1 the new colour replaces the old even though its own top byte is 0, which shows
    // that the weight does not come from that byte.
    EXPECT_EQ(BlendColour(0x00336699, 0x00ABCDEF, 1.0f), 0x00ABCDEFu);
}

TEST_F(RasterTest, PixelSizesOneToFourAreLittleEndianAndTouchNothingElse)
{
    struct Case {
        int depth;
        Uint32 rmask, gmask, bmask;
        Uint32 stored; // 0xFFA1B2C3 cut to the pixel size
    } cases[] = {
        {8, 0, 0, 0, 0xC3},
        {16, 0xF800, 0x07E0, 0x001F, 0xB2C3},
        {24, 0xFF0000, 0x00FF00, 0x0000FF, 0xA1B2C3},
        {32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFA1B2C3},
    };
    // These surfaces bypass the fixture's helper, since 8 and 16 bits need other masks, and are
    // freed at the end of each turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, c.depth, c.rmask, c.gmask, c.bmask, 0);
        ASSERT_TRUE(s != NULL);
        int size = s->format->BytesPerPixel;
        ASSERT_EQ(size, c.depth / 8);
        Uint8* bytes = (Uint8*)s->pixels;
        int total = s->pitch * s->h;
        // The fill covers the whole pitch of each row, including bytes past the fifth pixel, so a
        // stray write into the padding is noticed too.
        memset(bytes, 0x5A, total);

        PutPixel(3, 2, s, 0xFFA1B2C3);

        EXPECT_EQ(ReadPixel(s, 3, 2), c.stored);
        // The left neighbour must still read as the fill, cut to the pixel size: for 3 bytes the
        // shift is 8 and the value 0x5A5A5A.
        EXPECT_EQ(ReadPixel(s, 2, 2), 0x5A5A5A5Au >> (32 - 8 * size));
        // The pixel's first byte. From there the low byte comes first, so at 24 bits the loop
        // expects C3, B2, A1 and 0x5A elsewhere.
        int at = 2 * s->pitch + 3 * size;
        for (int i = 0; i < total; i++) {
            Uint8 want = (i >= at && i < at + size) ? (Uint8)(c.stored >> (8 * (i - at))) : 0x5A;
            ASSERT_EQ(bytes[i], want) << "byte " << i;
        }
        SDL_FreeSurface(s);
    }
}

TEST_F(RasterTest, OtherPixelSizesReadZeroAndAreNotWritten)
{
    SDL_Surface* real = Surface(4, 4, 0x00ABCDEF);
    // The format is copied before it is altered, so the real surface keeps its 4 bytes a pixel and
    // can still be read by the final check.
    SDL_PixelFormat format = *real->format;
    format.BytesPerPixel = 5;
    // A shallow copy that shares the real surface's pixels: a write through it would appear in the
    // original. It lives on the stack and must not be freed through SDL.
    SDL_Surface odd = *real;
    odd.format = &format;

    EXPECT_EQ(ReadPixel(&odd, 0, 0), 0u);
    // One opaque and one blended colour, so that both kinds of write are seen to leave the pixels
    // alone.
    PutPixel(0, 0, &odd, 0xFF112233);
    PutPixel(0, 0, &odd, 0x80112233);
    EXPECT_TRUE(OnlyPixels(real, 0x00ABCDEF, {}, CurrentTestName()));
}

TEST_F(RasterTest, LineIsTheSameBresenhamWhicheverEndComesFirst)
{
    // In "shallow", column 1 lies exactly halfway between rows 0 and 1 and must land on row 0 from
    // either end. Breaking ties by the direction of travel would make the reversed line differ.
    const Uint32 c = 0xFFFFFFFF;
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Pixels pixels;
    } cases[] = {
        {"shallow", 0, 0, 2, 1, {{0, 0, c}, {1, 0, c}, {2, 1, c}}},
        // the first error is -2 (truncated), not -3
        {"five_by_two", 0, 0, 5, 2, {{0, 0, c}, {1, 0, c}, {2, 1, c}, {3, 1, c}, {4, 2, c}, {5, 2, c}}},
        {"rising", 0, 2, 5, 0, {{0, 2, c}, {1, 2, c}, {2, 1, c}, {3, 1, c}, {4, 0, c}, {5, 0, c}}},
        {"steep", 0, 0, 1, 2, {{0, 0, c}, {0, 1, c}, {1, 2, c}}},
        {"point", 3, 4, 3, 4, {{3, 4, c}}},
    };
    // The game's 32-bit screen and any other pixel size draw the same line.
    for (int depth : {32, 24}) {
        for (const Case& k : cases) {
            // Each direction has its own surface; on a shared one, a pixel missed by one pass
            // could be filled in by the other.
            SDL_Surface* forward = Surface(8, 8, 0, depth);
            RasterLine(k.x0, k.y0, k.x1, k.y1, forward, c);
            EXPECT_TRUE(Shows(forward, 0, k.pixels, CurrentTestName() + "." + k.name));
            SDL_Surface* backward = Surface(8, 8, 0, depth);
            RasterLine(k.x1, k.y1, k.x0, k.y0, backward, c);
            EXPECT_TRUE(Shows(backward, 0, k.pixels, CurrentTestName() + "." + k.name + "_reversed"));
        }
    }
}

TEST_F(RasterTest, BlendedLineBlendsEachPixelOnce)
{
    // Red after one blend over black. A second blend of the same pixel would give 128 + 128 * 127
    // / 255, about 191, so a pixel visited twice fails.
    const Uint32 v = 0x00800000;
    for (int depth : {32, 24}) {
        SDL_Surface* s = Surface(8, 8, 0, depth);
        // The two lines share no pixel, so one expected value fits both.
        RasterLine(0, 0, 5, 2, s, 0x80FF0000);
        RasterLine(7, 1, 7, 6, s, 0x80FF0000);
        EXPECT_TRUE(Shows(s, 0,
                          {{0, 0, v}, {1, 0, v}, {2, 1, v}, {3, 1, v}, {4, 2, v}, {5, 2, v},
                           {7, 1, v}, {7, 2, v}, {7, 3, v}, {7, 4, v}, {7, 5, v}, {7, 6, v}},
                          CurrentTestName()));
    }
}

// The 32-bit screen's lines step a pointer, two pixels a turn, with a loop
// of their own for rows and columns; every other depth goes through
// PutPixel pixel by pixel. Both must draw the same pixels with the same
// values: every octant, odd and even lengths, rows, columns, diagonals, a
// point, ends on the surface's edges, opaque, blended and dashed.
TEST_F(RasterTest, ScreenDepthDrawsWhatEveryOtherDepthDraws)
{
    // Even and odd count the steps along the longer axis: "shallow_even" goes from x 1 to 9, 8
    // steps and 9 pixels. Coordinates stay within 0 to 11, the size of the surfaces.
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
    } cases[] = {
        {"shallow_even", 1, 2, 9, 5},     {"shallow_odd", 1, 2, 10, 6},
        {"shallow_rising", 1, 9, 10, 3},  {"shallow_gentle", 0, 6, 11, 7},
        {"steep_even", 2, 1, 6, 11},      {"steep_odd", 2, 1, 7, 10},
        {"steep_leftward", 9, 1, 3, 10},  {"diagonal", 1, 1, 10, 10},
        {"antidiagonal", 0, 11, 11, 0},   {"row_even", 1, 4, 11, 4},
        {"row_odd", 0, 4, 9, 4},          {"column_odd", 5, 0, 5, 11},
        {"column_even", 11, 1, 11, 11},   {"two_pixels", 3, 3, 4, 4},
        {"point", 6, 6, 6, 6},
    };
    const Uint32 colours[] = {0xFF3E606F, 0x803E606F};
    for (const Case& k : cases) {
        // Swapping the ends also covers the opposite direction of each slope without more entries
        // in the table.
        for (int reversed = 0; reversed < 2; reversed++) {
            int x0 = reversed ? k.x1 : k.x0, y0 = reversed ? k.y1 : k.y0;
            int x1 = reversed ? k.x0 : k.x1, y1 = reversed ? k.y0 : k.y1;
            std::string name = CurrentTestName() + "." + k.name + (reversed ? "_reversed" : "");
            for (Uint32 colour : colours) {
                SDL_Surface* screen = Patterned(12, 12, 32);
                SDL_Surface* other = Patterned(12, 12, 24);
                RasterLine(x0, y0, x1, y1, screen, colour);
                RasterLine(x0, y0, x1, y1, other, colour);
                // The top bytes are stripped first because they differ by design: the 32-bit
                // surface stores one and the 24-bit surface has none.
                EXPECT_TRUE(SurfacesMatch(Colours(screen), Colours(other), name, kExact)) << std::hex << colour;
            }
            for (int dash : {1, 2, 3}) {
                SDL_Surface* screen = Patterned(12, 12, 32);
                SDL_Surface* other = Patterned(12, 12, 24);
                // Red and blue share no channel, so a dash that starts or ends on a different
                // pixel at one depth cannot pass as equal.
                RasterLineDashed(x0, y0, x1, y1, screen, 0xFFFF0000, 0xFF0000FF, dash);
                RasterLineDashed(x0, y0, x1, y1, other, 0xFFFF0000, 0xFF0000FF, dash);
                EXPECT_TRUE(SurfacesMatch(Colours(screen), Colours(other), name + "_dashed", kExact))
                    << "dash " << dash;
            }
        }
    }
}

// A line and its copy drawn in one pass: the pixels of drawing the two one
// after the other, for every line between points of a grid, copies across
// the run and along it, dashed or not, opaque or blended.
TEST_F(RasterTest, LinePairDrawsWhatTwoDashedLinesDraw)
{
    const int offsets[][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {0, 0}};
    const Uint32 colours[][2] = {{0xFFFF0000, 0xFF0000FF}, {0xFFFF0000, 0x800000FF}, {0x80FF0000, 0xFF0000FF}};
    SDL_Surface* paired = Patterned(12, 12, 32);
    SDL_Surface* twice = Patterned(12, 12, 32);
    size_t bytes = (size_t)paired->pitch * paired->h;
    for (int from = 0; from < 100; from++) {
        for (int to = 0; to < 100; to++) {
            int x0 = 1 + from % 10, y0 = 1 + from / 10, x1 = 1 + to % 10, y1 = 1 + to / 10;
            for (const auto& o : offsets) {
                for (int dash : {0, 1, 4}) {
                    for (const auto& c : colours) {
                        memcpy(paired->pixels, twice->pixels, bytes);
                        RasterLinePair(x0, y0, x1, y1, o[0], o[1], paired, c[0], c[1], dash);
                        RasterLineDashed(x0, y0, x1, y1, twice, c[0], c[1], dash);
                        RasterLineDashed(x0 + o[0], y0 + o[1], x1 + o[0], y1 + o[1], twice, c[0], c[1], dash);
                        ASSERT_EQ(memcmp(paired->pixels, twice->pixels, bytes), 0)
                            << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << "), copy "
                            << o[0] << ", " << o[1] << ", dash " << dash << ", colour " << std::hex << c[0];
                    }
                }
            }
        }
    }
}

TEST_F(RasterTest, AntiAliasedLineWeightsPairsAndFlipsTheLowBit)
{
    // Blue on black: each blended pixel's blue is its alpha.
    const Uint32 end = 0xFF0000FF;
    // From (0, 0) to (4, 1) the step is 65536 / 4 = 16384, whose high byte is 64. The nearer pixel
    // gets 255 - 64 = 191 and the other 64 with its low bit flipped, 65. In "wrapping" the high
    // byte is first 170, giving 85 and 171, then 85, giving 170 and 84.
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Pixels pixels;
    } cases[] = {
        {"x_major", 0, 0, 4, 1,
         {{0, 0, end}, {1, 0, 191}, {1, 1, 65}, {2, 0, 127}, {2, 1, 129}, {3, 0, 63}, {3, 1, 193}, {4, 1, end}}},
        // drawn downward whichever end is given first
        {"x_major_upward", 4, 1, 0, 0,
         {{0, 0, end}, {1, 0, 191}, {1, 1, 65}, {2, 0, 127}, {2, 1, 129}, {3, 0, 63}, {3, 1, 193}, {4, 1, end}}},
        {"x_major_leftward", 4, 0, 0, 1,
         {{4, 0, end}, {3, 0, 191}, {3, 1, 65}, {2, 0, 127}, {2, 1, 129}, {1, 0, 63}, {1, 1, 193}, {0, 1, end}}},
        {"y_major", 0, 0, 1, 4,
         {{0, 0, end}, {0, 1, 191}, {1, 1, 65}, {0, 2, 127}, {1, 2, 129}, {0, 3, 63}, {1, 3, 193}, {1, 4, end}}},
        // adj 43690: the second step wraps the accumulator and moves down a row
        {"wrapping", 0, 0, 3, 2, {{0, 0, end}, {1, 0, 85}, {1, 1, 171}, {2, 1, 170}, {2, 2, 84}, {3, 2, end}}},
    };
    for (const Case& k : cases) {
        SDL_Surface* s = Surface(320, 240, 0);
        RasterLineAA(k.x0, k.y0, k.x1, k.y1, s, 0xFF0000FF);
        EXPECT_TRUE(OnlyPixels(s, 0, k.pixels, CurrentTestName() + "." + k.name));
    }
}

TEST_F(RasterTest, AntiAliasedStraightLinesAreOpaqueWithBothEnds)
{
    // The colour's own alpha is replaced: these lines are written opaque.
    const Uint32 colour = 0x400000FF;
    // Were the alpha of 0x40 honoured, black would turn into 0x00000040 instead of this opaque
    // blue.
    const Uint32 v = 0xFF0000FF;
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Pixels pixels;
    } cases[] = {
        {"horizontal", 2, 5, 5, 5, {{2, 5, v}, {3, 5, v}, {4, 5, v}, {5, 5, v}}},
        {"horizontal_leftward", 5, 5, 2, 5, {{2, 5, v}, {3, 5, v}, {4, 5, v}, {5, 5, v}}},
        {"vertical_upward", 4, 6, 4, 3, {{4, 3, v}, {4, 4, v}, {4, 5, v}, {4, 6, v}}},
        {"diagonal", 1, 1, 4, 4, {{1, 1, v}, {2, 2, v}, {3, 3, v}, {4, 4, v}}},
        {"antidiagonal", 4, 1, 1, 4, {{4, 1, v}, {3, 2, v}, {2, 3, v}, {1, 4, v}}},
        {"point", 7, 7, 7, 7, {{7, 7, v}}},
    };
    for (const Case& k : cases) {
        SDL_Surface* s = Surface(320, 240, 0);
        RasterLineAA(k.x0, k.y0, k.x1, k.y1, s, colour);
        EXPECT_TRUE(OnlyPixels(s, 0, k.pixels, CurrentTestName() + "." + k.name));
    }
}

TEST_F(RasterTest, AntiAliasedLineNeedsAllEndsOnTheFixedScreen)
{
    // Each entry has a single coordinate just out of range, at the first or the second end.
    // Straight and slanted lines both occur.
    struct Case {
        int x0, y0, x1, y1;
    } off[] = {
        {320, 5, 10, 5}, {10, 5, 320, 5}, {-1, 5, 10, 5}, {10, 5, -1, 6},
        {5, 240, 5, 10}, {5, 10, 5, 240}, {5, -1, 8, 10}, {5, 10, 8, -1},
    };
    // A surface larger than the screen: the bounds are the screen's.
    SDL_Surface* s = Surface(400, 300, 0);
    // One surface serves all entries since none may leave a pixel. The lines must be dropped
    // whole, not clipped: columns 10 to 319 of the first one stay blank as well.
    for (const Case& k : off)
        RasterLineAA(k.x0, k.y0, k.x1, k.y1, s, 0xFFFFFFFF);
    EXPECT_TRUE(OnlyPixels(s, 0, {}, CurrentTestName() + ".off"));

    // The last valid column and row, 319 and 239, and the first, 0 and 0, are still drawn.
    SDL_Surface* edge = Surface(320, 240, 0);
    RasterLineAA(319, 239, 319, 237, edge, 0xFFFFFFFF);
    RasterLineAA(0, 0, 0, 0, edge, 0xFFFFFFFF);
    EXPECT_TRUE(OnlyPixels(edge, 0,
                           {{319, 237, 0xFFFFFFFF}, {319, 238, 0xFFFFFFFF}, {319, 239, 0xFFFFFFFF},
                            {0, 0, 0xFFFFFFFF}},
                           CurrentTestName() + ".edge"));
}

TEST_F(RasterTest, DiskIsTheExactMidpointShape)
{
    const Uint32 c = 0xFF00FF00;
    // Radius 2 gives rows of 1, 5, 5, 5 and 1 pixels: the tips are single pixels and the sides are
    // flat.
    struct Case {
        int r;
        std::vector<int> halfWidths; // top row to bottom row
    } cases[] = {
        {1, {0, 1, 0}},
        {2, {0, 2, 2, 2, 0}},
        {3, {0, 2, 3, 3, 3, 2, 0}},
    };
    for (int depth : {32, 24}) {
        for (const Case& k : cases) {
            SDL_Surface* s = Surface(21, 21, 0, depth);
            RasterDisk(10, 10, k.r, s, c);
            EXPECT_TRUE(Shows(s, 0, DiskPixels(10, 10, k.halfWidths, c),
                              CurrentTestName() + ".r" + std::to_string(k.r)));
        }
    }
    // Radius 0 draws nothing at all, not even the centre pixel.
    SDL_Surface* none = Surface(21, 21, 0);
    for (int r : {0, -1, -5})
        RasterDisk(10, 10, r, none, c);
    EXPECT_TRUE(OnlyPixels(none, 0, {}, CurrentTestName() + ".nonpositive"));
}

// The midpoint loop as first written, each span a RasterLine along its row
// in the loop's order.
void MidpointDisk(Sint16 xc, Sint16 yc, Sint16 r, SDL_Surface* surface, Uint32 colour)
{
    Sint16 cx = 0, cy = r, lastCx = -1, lastCy = -1;
    Sint16 df = (Sint16)(1 - r), dE = 3, dSE = (Sint16)(5 - 2 * r);
    do {
        if (cy != lastCy) {
            RasterLine(xc - cx, yc + cy, xc + cx, yc + cy, surface, colour);
            RasterLine(xc - cx, yc - cy, xc + cx, yc - cy, surface, colour);
            lastCy = cy;
        }
        if (cx != lastCx) {
            if (cx != cy) {
                if (cx > 0) {
                    RasterLine(xc - cy, yc - cx, xc + cy, yc - cx, surface, colour);
                    RasterLine(xc - cy, yc + cx, xc + cy, yc + cx, surface, colour);
                } else {
                    RasterLine(xc - cy, yc, xc + cy, yc, surface, colour);
                }
            }
            lastCx = cx;
        }
        if (df < 0) {
            df = (Sint16)(df + dE);
            dE = (Sint16)(dE + 2);
            dSE = (Sint16)(dSE + 2);
        } else {
            df = (Sint16)(df + dSE);
            dE = (Sint16)(dE + 2);
            dSE = (Sint16)(dSE + 4);
            cy = (Sint16)(cy - 1);
        }
        cx = (Sint16)(cx + 1);
    } while (cx <= cy);
}

// Disks drawn from their rows' table, or row by row on the screen's 4
// bytes: the pixels and values of the midpoint loop, for every radius up to
// past the table's last, opaque and blended, on a patterned surface of
// each kind.
TEST_F(RasterTest, DiskDrawsWhatTheMidpointLoopDraws)
{
    std::vector<int> radii;
    for (int r = 1; r <= 70; r++)
        radii.push_back(r);
    for (int r : {100, 254, 255, 256, 300})
        radii.push_back(r);
    for (int depth : {32, 24}) {
        for (int r : radii) {
            for (Uint32 colour : {0xFF3E606Fu, 0x803E606Fu}) {
                int size = 2 * r + 3;
                SDL_Surface* drawn = Patterned(size, size, depth);
                SDL_Surface* looped = Patterned(size, size, depth);
                RasterDisk((Sint16)(r + 1), (Sint16)(r + 1), (Sint16)r, drawn, colour);
                MidpointDisk((Sint16)(r + 1), (Sint16)(r + 1), (Sint16)r, looped, colour);
                ASSERT_EQ(memcmp(drawn->pixels, looped->pixels, (size_t)drawn->pitch * size), 0)
                    << "radius " << r << ", depth " << depth << ", colour " << std::hex << colour;
            }
        }
    }
}

TEST_F(RasterTest, BlendedDiskBlendsEveryPixelOnce)
{
    // Red 0x33 is 51, and 51 * 127 / 255 + 128 = 153.4, cut to 0x99. A second blend would raise it
    // to 0xCC.
    const Uint32 background = 0x00336699;
    // 0x80FFFFFF over the background once; a second pass would give more.
    const Uint32 once = 0x0099B2CC;
    // At radius 50 around 55 the disk spans 5 to 105, inside the 111 pixels, so no edge of the
    // surface affects the shape.
    for (int r = 1; r <= 50; r++) {
        // The opaque disk defines which pixels the blended one must cover. The background is never
        // 0xFFFFFFFF, so equality with it picks out exactly the drawn pixels.
        SDL_Surface* shape = Surface(111, 111, background);
        RasterDisk(55, 55, r, shape, 0xFFFFFFFF);
        Pixels covered;
        for (int y = 0; y < 111; y++)
            for (int x = 0; x < 111; x++)
                if (ReadPixel(shape, x, y) == 0xFFFFFFFF)
                    covered.push_back({x, y, once});

        for (int depth : {32, 24}) {
            SDL_Surface* s = Surface(111, 111, background, depth);
            RasterDisk(55, 55, r, s, 0x80FFFFFF);
            ASSERT_TRUE(Shows(s, background, covered, CurrentTestName() + ".r" + std::to_string(r)));
        }
    }
}

TEST_F(RasterTest, DiskIsRejectedOnlyWhenWhollyOutsideTheClipRect)
{
    const Uint32 c = 0xFFFFFFFF;
    const std::vector<int> r3 = {0, 2, 3, 3, 3, 2, 0};
    // Clip rect columns and rows 10-29.
    struct Case {
        const char* name;
        int xc, yc;
        bool drawn;
    } cases[] = {
        {"left_out", 6, 20, false},  {"left_touch", 7, 20, true},
        {"right_out", 33, 20, false}, {"right_touch", 32, 20, true},
        {"top_out", 20, 6, false},   {"top_touch", 20, 7, true},
        {"bottom_out", 20, 33, false}, {"bottom_touch", 20, 32, true},
    };
    for (const Case& k : cases) {
        SDL_Surface* s = Surface(40, 40, 0);
        SDL_Rect clip = {10, 10, 20, 20};
        // Set after Surface has filled the background, because SDL_FillRect keeps to the clip rect
        // and would leave the rest unfilled.
        SDL_SetClipRect(s, &clip);
        RasterDisk(k.xc, k.yc, 3, s, c);
        // Partly outside is drawn whole, past the clip rect too.
        EXPECT_TRUE(OnlyPixels(s, 0, k.drawn ? DiskPixels(k.xc, k.yc, r3, c) : Pixels(),
                               CurrentTestName() + "." + k.name));
    }
}

} // namespace
