// The body of a saved game, on small games made by hand: every field comes
// back as it went, at the ends of its range, and a body is refused for
// each thing wrong with it alone, as a game the puzzle cannot play.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "store/history_lines.h"
#include "store/saved_game.h"

namespace {

void SetOutline(Deal* deal, std::initializer_list<int> slots)
{
    std::copy(slots.begin(), slots.end(), deal->outline);
}

// A triangle, every field set away from its default, two steps in its
// history (the second of two joined moves) and the first undone.
SavedGame Triangle()
{
    SavedGame game;
    game.deal.size = 3;
    game.x = {0.0f, 0.3f, -10.0f};
    game.y = {0.3f, -0.0f, 10.0f};
    game.links = {{1, 2}, {2, 0}, {0, 1}};
    game.selected = 2;
    game.offsetX = 0.125f;
    game.offsetY = -0.25f;
    game.targetX = 10.0f;
    game.targetY = -10.0f;
    Move one = {0, 0.0f, 0.3f, 0.1f, 0.2f, false};
    Move two = {1, 0.3f, 0.0f, 0.5f, 0.5f, false};
    Move three = {2, -1.0f, 1.0f, -10.0f, 10.0f, true};
    game.history = {one, two, three};
    game.done = 1;
    game.score.played = 0xFFFFFFFFu;
    game.score.moves = 0xFFFFFFFFu;
    game.showInfo = true;
    game.score.helped = true;
    SetOutline(&game.deal, {2, 0, 1});
    game.deal.seedKnown = true;
    game.deal.seed = 0xFFFFFFFFu;
    game.deal.drawnKnown = true;
    game.deal.drawn = 0xFFFFFFFFu;
    game.deal.daily = true;
    game.deal.day = 0xFFFFFFFFu;
    game.deal.parKnown = true;
    game.deal.par = 3;
    game.zoom = SavedGame::maxZoom;
    game.zoomX = -10.0f;
    game.zoomY = 10.0f;
    return game;
}

// Two points on their one edge, nothing else set: the fewest a game has.
SavedGame Pair()
{
    SavedGame game;
    game.deal.size = 2;
    game.x = {-0.3f, 0.3f};
    game.y = {0.0f, 0.0f};
    game.links = {{1}, {0}};
    SetOutline(&game.deal, {0, 1});
    return game;
}

std::string Body(const SavedGame& game)
{
    std::string body = "left from before\n";
    EncodeGame(game, &body);
    return body;
}

bool Same(float a, float b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameGame(const SavedGame& read, const SavedGame& game)
{
    ASSERT_EQ(read.deal.size, game.deal.size);
    for (Uint32 i = 0; i < game.deal.size; i++) {
        EXPECT_TRUE(Same(read.x[i], game.x[i]) && Same(read.y[i], game.y[i])) << "node " << i;
        EXPECT_EQ(read.links[i], game.links[i]) << "node " << i;
    }
    EXPECT_EQ(read.selected, game.selected);
    EXPECT_TRUE(Same(read.offsetX, game.offsetX) && Same(read.offsetY, game.offsetY));
    EXPECT_TRUE(Same(read.targetX, game.targetX) && Same(read.targetY, game.targetY));
    ASSERT_EQ(read.history.size(), game.history.size());
    for (size_t m = 0; m < game.history.size(); m++) {
        const Move& a = read.history[m];
        const Move& b = game.history[m];
        EXPECT_TRUE(a.node == b.node && Same(a.fromX, b.fromX) && Same(a.fromY, b.fromY) &&
                    Same(a.toX, b.toX) && Same(a.toY, b.toY) && a.joined == b.joined)
            << "move " << m;
    }
    EXPECT_EQ(read.done, game.done);
    EXPECT_EQ(read.score.played, game.score.played);
    EXPECT_EQ(read.score.moves, game.score.moves);
    EXPECT_EQ(read.showInfo, game.showInfo);
    EXPECT_EQ(read.score.helped, game.score.helped);
    EXPECT_TRUE(std::equal(read.deal.outline, read.deal.outline + game.deal.size, game.deal.outline));
    EXPECT_EQ(read.deal.seedKnown, game.deal.seedKnown);
    if (game.deal.seedKnown) {
        EXPECT_EQ(read.deal.seed, game.deal.seed);
    }
    EXPECT_EQ(read.deal.drawnKnown, game.deal.drawnKnown);
    if (game.deal.drawnKnown) {
        EXPECT_EQ(read.deal.drawn, game.deal.drawn);
    }
    EXPECT_EQ(read.deal.daily, game.deal.daily);
    if (game.deal.daily) {
        EXPECT_EQ(read.deal.day, game.deal.day);
    }
    EXPECT_EQ(read.deal.parKnown, game.deal.parKnown);
    if (game.deal.parKnown) {
        EXPECT_EQ(read.deal.par, game.deal.par);
    }
    EXPECT_EQ(read.zoom, game.zoom);
    if (game.zoom) {
        EXPECT_TRUE(Same(read.zoomX, game.zoomX) && Same(read.zoomY, game.zoomY));
    }
}

// body with its first line that starts with prefix replaced by line ("" to
// take the line out).
std::string With(const std::string& body, const std::string& prefix, const std::string& line)
{
    size_t at = body.compare(0, prefix.size(), prefix) == 0 ? 0 : body.find("\n" + prefix);
    EXPECT_NE(at, std::string::npos) << prefix;
    if (at != 0)
        at++;
    size_t end = body.find('\n', at) + 1;
    return body.substr(0, at) + (line.empty() ? "" : line + "\n") + body.substr(end);
}

} // namespace

TEST(SavedGameBody, EveryFieldComesBackBitForBit)
{
    SavedGame plain = Pair();
    SavedGame none = Triangle();
    none.showInfo = none.score.helped = none.deal.seedKnown = none.deal.drawnKnown = none.deal.daily =
        none.deal.parKnown = false;
    none.zoom = 0;
    none.score.played = none.score.moves = 0;
    none.done = 3;
    SavedGame firstJoined = Triangle();
    firstJoined.history[1].joined = true;
    firstJoined.history.pop_back();
    firstJoined.history[0].joined = false;
    firstJoined.done = 2;
    const struct {
        const char* what;
        SavedGame game;
    } cases[] = {
        {"everything set, at the ends of its range", Triangle()},
        {"nothing set", none},
        {"two points", plain},
        {"a step of two", firstJoined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string body = Body(c.game), why;
        SavedGame read;
        ASSERT_TRUE(DecodeGame(body, GAME_VERSION, &read, &why)) << why << "\n" << body;
        ExpectSameGame(read, c.game);
        EXPECT_EQ(Body(read), body);
        // The lines kept between saves give the same body.
        HistoryLines lines;
        std::string kept;
        EncodeGame(c.game, &kept, &lines);
        EncodeGame(c.game, &kept, &lines);
        EXPECT_EQ(kept, body);
    }

    // Version 1 had no seed, day or par: those lines are not its.
    std::string body = Body(none), why;
    SavedGame read;
    ASSERT_TRUE(DecodeGame(body, 1, &read, &why)) << why;
    ExpectSameGame(read, none);
    for (const char* line : {"seed 7", "daily 20803", "par 1"}) {
        std::string with = body;
        with.insert(with.find("outline "), std::string(line) + "\n");
        EXPECT_TRUE(DecodeGame(with, GAME_VERSION, &read, &why)) << line << ": " << why;
        EXPECT_FALSE(DecodeGame(with, 1, &read, &why)) << line;
    }
}

TEST(SavedGameBody, EachFaultAloneRefusesTheBody)
{
    const std::string good = Body(Triangle());
    const std::string pair = Body(Pair());
    const std::string zero = "00000000 00000000";
    SavedGame joinedFirst = Triangle();
    joinedFirst.history.erase(joinedFirst.history.begin(), joinedFirst.history.begin() + 2);
    joinedFirst.done = 1;
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        // Sizes.
        {"no nodes", "size 0\nselected 0\nview 00000000 00000000 00000000 00000000\nplayed 0\nmoves 0\n"
                     "info 0\nhelped 0\noutline\nhistory 0 0\n"},
        {"a point alone", With(With(With(pair, "size ", "size 1"), "outline ", "outline 0"), "node ", "")},
        {"a word after the size", With(good, "size ", "size 3 3")},
        // Every line with a word too many.
        {"the view", With(good, "view ", "view " + zero + " " + zero + " 0")},
        {"the seed", With(good, "seed ", "seed 4294967295 1")},
        {"the day", With(good, "daily ", "daily 4294967295 1")},
        {"the count drawn", With(good, "drawn ", "drawn 4294967295 1")},
        {"the par", With(good, "par ", "par 3 1")},
        {"info", With(good, "info ", "info 1 1")},
        {"helped", With(good, "helped ", "helped 1 1")},
        {"a move", With(good, "move 0", "move 0 00000000 3e99999a 3dcccccd 3e4ccccd 0 0")},
        // Numbers out of their range.
        {"helped neither yes nor no", With(good, "helped ", "helped 2")},
        {"no seed", With(good, "seed ", "seed -1")},
        {"no day", With(good, "daily ", "daily x")},
        {"a par past the points", With(good, "par ", "par 4")},
        {"joined neither yes nor no", With(good, "move 0", "move 0 00000000 3e99999a 3dcccccd 3e4ccccd 2")},
        {"a move of a node not there", With(good, "move 0", "move 3 00000000 3e99999a 3dcccccd 3e4ccccd 0")},
        {"a point past the farthest", With(good, "node 00000000", "node 00000000 41200001 1 2")},
        {"a view past the farthest", With(good, "view ", "view c1200001 00000000 00000000 00000000")},
        // The outline: every slot once.
        {"a misspelt outline", With(good, "outline ", "outlines 2 0 1")},
        {"an outline past the slots", With(good, "outline ", "outline 2 0 3")},
        {"a slot twice", With(good, "outline ", "outline 2 0 0")},
        {"a slot more", With(good, "outline ", "outline 2 0 1 1")},
        // Links.
        {"a node on one edge", With(With(good, "node 00000000", "node 00000000 3e99999a 1"),
                                    "node c1200000", "node c1200000 41200000 1")},
        {"two points with no edge", With(With(pair, "node be99999a", "node be99999a 00000000"),
                                         "node 3e99999a", "node 3e99999a 00000000")},
        {"a link past the ones a node can have", With(good, "node 00000000", "node 00000000 3e99999a 1 2 1")},
        // History: a step of joined moves begins with one that is not.
        {"a first move joined", Body(joinedFirst)},
        {"moves done end mid step", With(good, "history ", "history 3 2")},
    };
    std::string why;
    SavedGame read;
    ASSERT_TRUE(DecodeGame(good, GAME_VERSION, &read, &why)) << why;
    for (const auto& c : cases) {
        SavedGame game;
        EXPECT_FALSE(DecodeGame(c.body, GAME_VERSION, &game, &why)) << c.what << ":\n" << c.body;
    }

    // Graphs with more edges than any deal has, every link mutual: four
    // points all joined have six, where a deal of four has five at most.
    SavedGame four;
    four.deal.size = 4;
    four.x = {0.0f, 0.3f, 0.0f, -0.3f};
    four.y = {0.3f, 0.0f, -0.3f, 0.0f};
    SetOutline(&four.deal, {0, 1, 2, 3});
    four.links = {{1, 2, 3}, {0, 2}, {0, 1, 3}, {0, 2}};
    ASSERT_TRUE(DecodeGame(Body(four), GAME_VERSION, &read, &why)) << "five edges: " << why;
    four.links = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    EXPECT_FALSE(DecodeGame(Body(four), GAME_VERSION, &read, &why)) << "six edges";
    // One link one way among enough others, and one made twice.
    four.links = {{1, 2, 3}, {0, 2}, {0, 1, 3}, {2, 1}};
    EXPECT_FALSE(DecodeGame(Body(four), GAME_VERSION, &read, &why)) << "3 to 1, but not 1 to 3";
    four.links = {{1, 3, 1}, {0, 2}, {1, 3}, {0, 2}};
    EXPECT_FALSE(DecodeGame(Body(four), GAME_VERSION, &read, &why)) << "0 to 1 twice";
    four.links = {{1, 3}, {0, 2}, {1, 3}, {0, 2}};
    EXPECT_TRUE(DecodeGame(Body(four), GAME_VERSION, &read, &why)) << "a ring of four: " << why;
}

// Each version reads the lines it has and refuses those it has not: the
// seed, the day and the par came with version 2, the count of values drawn
// (after the seed) and the zoom with version 3.
TEST(SavedGameBody, EachVersionReadsTheLinesItHas)
{
    const SavedGame inThree = Triangle();
    const std::string all = Body(inThree);
    const std::string two = With(With(all, "drawn ", ""), "zoom ", "");
    const std::string one = With(With(With(two, "seed ", ""), "daily ", ""), "par ", "");
    SavedGame inTwo = Triangle();
    inTwo.deal.drawnKnown = false;
    inTwo.zoom = 0;
    SavedGame inOne = inTwo;
    inOne.deal.seedKnown = inOne.deal.daily = inOne.deal.parKnown = false;
    const struct {
        const char* what;
        std::string body;
        Uint32 version;
        const SavedGame* game; // what it reads as, or 0 when refused ...
        const char* why;       // ... for this
    } cases[] = {
        {"all of version 3", all, 3, &inThree, ""},
        {"version 2's lines", two, 2, &inTwo, ""},
        {"version 2's lines, in version 3", two, 3, &inTwo, ""},
        {"version 1's lines", one, 1, &inOne, ""},
        {"version 1's lines, in version 3", one, 3, &inOne, ""},
        {"a count drawn in version 2", With(all, "zoom ", ""), 2, nullptr, "no outline"},
        {"a zoom in version 2", With(all, "drawn ", ""), 2, nullptr, "no outline"},
        {"a seed in version 1", With(one, "outline ", "seed 7\n" + one.substr(one.find("outline "))), 1,
         nullptr, "no outline"},
        {"a day in version 1", With(one, "outline ", "daily 7\n" + one.substr(one.find("outline "))), 1,
         nullptr, "no outline"},
        {"a count drawn without a seed", With(all, "seed ", ""), 3, nullptr, "no outline"},
        {"a count drawn that is no number", With(all, "drawn ", "drawn x"), 3, nullptr, "no count of values drawn"},
        {"a count drawn past the last", With(all, "drawn ", "drawn 4294967296"), 3, nullptr,
         "no count of values drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame read;
        std::string why;
        bool reads = DecodeGame(c.body, c.version, &read, &why);
        if (c.game) {
            ASSERT_TRUE(reads) << why;
            ExpectSameGame(read, *c.game);
        } else {
            EXPECT_FALSE(reads);
            EXPECT_EQ(why, c.why);
        }
    }
}

// A start reads the copies into one game in turn, until one reads whole:
// what a copy reads as owes nothing to one read before it, whether that one
// was refused half way (its links read) or read whole (zoomed in, and
// every line of the deal there).
TEST(SavedGameBody, AGameReadOverAnotherOwesItNothing)
{
    SavedGame four;
    four.deal.size = 4;
    four.x = {0.0f, 0.3f, 0.0f, -0.3f};
    four.y = {0.3f, 0.0f, -0.3f, 0.0f};
    SetOutline(&four.deal, {0, 1, 2, 3});
    SavedGame all = four;
    all.links = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}; // six edges: refused
    SavedGame oneWay = four;
    oneWay.links = {{1, 2, 3}, {0, 2}, {0, 1, 3}, {0, 2, 1}}; // 3 to 1, but not 1 to 3
    SavedGame ring = four;
    ring.links = {{1, 3}, {0, 2}, {1, 3}, {0, 2}};
    const std::string before[] = {Body(all), Body(Triangle())};
    const struct {
        std::string body;
        const char* why; // refused for this, or read
    } after[] = {
        {Body(oneWay), "a link one way only"},
        {Body(ring), ""},
        {Body(Pair()), ""},
        {Body(Triangle()), ""},
    };
    for (const std::string& first : before) {
        for (const auto& second : after) {
            SCOPED_TRACE(first + "then\n" + second.body);
            SavedGame fresh, reused;
            std::string freshWhy, reusedWhy;
            DecodeGame(first, GAME_VERSION, &reused, &reusedWhy);
            reusedWhy.clear();
            bool reads = !*second.why;
            ASSERT_EQ(DecodeGame(second.body, GAME_VERSION, &fresh, &freshWhy), reads) << freshWhy;
            ASSERT_EQ(DecodeGame(second.body, GAME_VERSION, &reused, &reusedWhy), reads) << reusedWhy;
            if (!reads) {
                EXPECT_EQ(freshWhy, second.why);
                EXPECT_EQ(reusedWhy, second.why);
                continue;
            }
            ExpectSameGame(reused, fresh);
            // What the body leaves out reads as nothing known, whatever
            // the game held: the deal's numbers as a deal made afresh has
            // them, the centre of a game not zoomed in at 0 (as a game in
            // play not zoomed in is kept).
            const Deal& a = reused.deal;
            const Deal& b = fresh.deal;
            EXPECT_TRUE(a.seed == b.seed && a.drawn == b.drawn && a.day == b.day && a.par == b.par);
            EXPECT_TRUE(std::equal(a.outline, a.outline + mostPoints, b.outline));
            EXPECT_TRUE(Same(reused.zoomX, fresh.zoomX) && Same(reused.zoomY, fresh.zoomY));
            if (!fresh.zoom) {
                EXPECT_TRUE(Same(fresh.zoomX, 0.0f) && Same(fresh.zoomY, 0.0f));
            }
        }
    }
}
