// The queue of the desktop's and the browser's events: at most one press or
// release of each button a frame, in the order they came, up to a bound.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "platform/windowed/edge_queue.h"

namespace {

// Events written as text, one a word: "A+" presses joystick button A (any
// letter, its number from 0), "A-" releases it; "P+" and "P-" the mouse's
// left button; "m" a mouse motion, which is no button's edge.
SDL_Event Event(const std::string& word, int* button, bool* down)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    *down = word.size() > 1 && word[1] == '+';
    if (word == "m") {
        e.type = SDL_MOUSEMOTION;
        *button = EdgeQueue::NO_BUTTON;
    } else if (word[0] == 'P') {
        e.type = *down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        *button = EdgeQueue::POINTER + SDL_BUTTON_LEFT;
    } else {
        e.type = *down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        e.jbutton.button = (Uint8)(word[0] - 'A');
        *button = e.jbutton.button;
    }
    return e;
}

std::string Word(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
        return "m";
    case SDL_MOUSEBUTTONDOWN:
        return "P+";
    case SDL_MOUSEBUTTONUP:
        return "P-";
    default:
        return std::string(1, (char)('A' + e.jbutton.button)) + (e.type == SDL_JOYBUTTONDOWN ? "+" : "-");
    }
}

void Push(EdgeQueue& queue, const std::string& words)
{
    size_t at = 0;
    while (at < words.size()) {
        size_t end = words.find(' ', at);
        if (end == std::string::npos)
            end = words.size();
        int button;
        bool down;
        SDL_Event e = Event(words.substr(at, end - at), &button, &down);
        queue.Push(e, button, down);
        at = end + 1;
    }
}

// Each frame's events, as the game polls them, frame after frame, joined
// by " | ", until a frame takes nothing.
std::string Frames(EdgeQueue& queue)
{
    std::string all;
    for (int frame = 0; frame < 1000; frame++) {
        std::string seen;
        SDL_Event e;
        while (queue.Next(&e))
            seen += (seen.empty() ? "" : " ") + Word(e);
        if (seen.empty())
            break;
        all += (all.empty() ? "" : " | ") + seen;
    }
    return all;
}

TEST(EdgeQueue, AFrameTakesOneEdgeOfEachButtonInOrder)
{
    const struct {
        const char* what;
        const char* pushed;
        const char* frames;
    } cases[] = {
        {"a press and a release a frame apart", "A+", "A+"},
        {"a tap within one frame is a press and, next frame, a release", "A+ A-", "A+ | A-"},
        {"different buttons pass together", "A+ B+ C+", "A+ B+ C+"},
        {"A with a direction, then let go together", "A+ E+ A- E-", "A+ E+ | A- E-"},
        {"what comes after a waiting edge waits too, in order", "B+ B- A+ A-", "B+ | B- A+ | A-"},
        {"another button's edge waits behind a waiting one", "A+ A- C+", "A+ | A- C+"},
        {"three taps are three presses", "A+ A- A+ A- A+ A-", "A+ | A- | A+ | A- | A+ | A-"},
        {"taps of two buttons interleaved keep their order", "A+ A- B+ B- A+ A-",
         "A+ | A- B+ | B- A+ | A-"},
        {"the pointer's button is a button", "m P+ m P- m", "m P+ m | P- m"},
        {"other events keep their place but never wait themselves", "m m A+ m m", "m m A+ m m"},
        {"other events behind a waiting edge wait with it", "A+ A- m B+", "A+ | A- m B+"},
        {"nothing pushed, nothing taken", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeQueue queue;
        Push(queue, c.pushed);
        EXPECT_EQ(Frames(queue), c.frames);
    }
}

TEST(EdgeQueue, TwentyTapsInOneFrameAreTwentyPressesOverFortyFrames)
{
    EdgeQueue queue;
    for (int tap = 0; tap < 20; tap++)
        Push(queue, "A+ A-");
    std::string expected;
    for (int tap = 0; tap < 20; tap++)
        expected += std::string(tap ? " | " : "") + "A+ | A-";
    EXPECT_EQ(Frames(queue), expected);
}

// Events that come while others wait join the end of the queue, and a
// frame that ends for a waiting edge lets the next frame begin with it.
TEST(EdgeQueue, EventsPushedBetweenFramesJoinTheEnd)
{
    EdgeQueue queue;
    Push(queue, "A+ A-");
    SDL_Event e;
    ASSERT_TRUE(queue.Next(&e));
    EXPECT_EQ(Word(e), "A+");
    EXPECT_FALSE(queue.Next(&e));
    Push(queue, "B+ A+");
    EXPECT_EQ(Frames(queue), "A- B+ | A+");
    // Nothing waiting: a press in one frame, its release in the next.
    Push(queue, "C+");
    EXPECT_EQ(Frames(queue), "C+");
    Push(queue, "C-");
    EXPECT_EQ(Frames(queue), "C-");
}

// Past MAX_EDGES waiting edges a press is dropped, and so is its release,
// whatever comes between: the game never sees a release without its press.
TEST(EdgeQueue, PastTheBoundTheNewestPressAndItsReleaseAreDropped)
{
    EdgeQueue queue;
    const int taps = EdgeQueue::MAX_EDGES / 2;
    for (int tap = 0; tap < taps; tap++)
        Push(queue, "A+ A-");
    // Full: B's tap is dropped whole, though its release comes after an
    // edge is taken and there is room again.
    Push(queue, "B+");
    SDL_Event e;
    ASSERT_TRUE(queue.Next(&e));
    EXPECT_EQ(Word(e), "A+");
    Push(queue, "m B- C+ C-");
    int presses = 0, releases = 0;
    std::string last;
    for (int frame = 0; frame < 200; frame++) {
        while (queue.Next(&e)) {
            std::string w = Word(e);
            presses += w == "A+";
            releases += w == "A-";
            EXPECT_NE(w[0], 'B') << "frame " << frame;
            last = w;
        }
    }
    EXPECT_EQ(presses, taps - 1); // and the one taken first
    EXPECT_EQ(releases, taps);
    EXPECT_EQ(last, "C-") << "C's tap came when there was room again";

    // A press dropped while its button is held by an earlier press: the
    // next release is dropped, the one after it passes.
    EdgeQueue held;
    Push(held, "D+");
    for (int tap = 0; tap < taps - 1; tap++)
        Push(held, "A+ A-");
    Push(held, "A+ D+ D- A- D-"); // A+ fits (64 edges); D's second press does not
    std::string frames = Frames(held);
    size_t d = 0, downs = 0, ups = 0;
    while ((d = frames.find('D', d)) != std::string::npos) {
        downs += frames[d + 1] == '+';
        ups += frames[d + 1] == '-';
        d++;
    }
    EXPECT_EQ(downs, 1u);
    EXPECT_EQ(ups, 1u);
    EXPECT_EQ(frames.substr(frames.size() - 2), "D-");
}

// A flood of other events (a mouse moved fast for a long time) never
// crowds out the buttons: past their share they are dropped, and a tap that
// comes after them still arrives whole.
TEST(EdgeQueue, AFloodOfOtherEventsLeavesRoomForTheButtons)
{
    EdgeQueue queue;
    for (int i = 0; i < 600; i++)
        Push(queue, "m");
    Push(queue, "A+ A-");
    std::string frames = Frames(queue);
    EXPECT_EQ(frames.substr(frames.size() - 7), "A+ | A-") << frames.substr(frames.size() - 40);
    size_t presses = 0, moves = 0;
    for (size_t at = frames.find("A+"); at != std::string::npos; at = frames.find("A+", at + 1))
        presses++;
    for (size_t at = frames.find('m'); at != std::string::npos; at = frames.find('m', at + 1))
        moves++;
    EXPECT_EQ(presses, 1u);
    EXPECT_LT(moves, 600u) << "past their share the others are dropped";
}

TEST(EdgeQueue, ResetForgetsWhatWaitsAndWhatIsToBeDropped)
{
    EdgeQueue queue;
    for (int tap = 0; tap < EdgeQueue::MAX_EDGES / 2; tap++)
        Push(queue, "A+ A-");
    Push(queue, "A+"); // dropped, its release to be dropped too
    queue.Reset();
    Push(queue, "A+ A-");
    EXPECT_EQ(Frames(queue), "A+ | A-");
}

} // namespace
