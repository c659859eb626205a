// The browser's input as console events: the desktop's key table, the
// modifier rule, the standard gamepad layout, the pointer in screen pixels,
// and presses shorter than a frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/console_buttons.h"
#include "platform/web/events.h"

namespace {

struct Seen {
    int type;
    int button;
    int x, y;
};

// One frame's worth of events, as Input::Poll drains them.
std::vector<Seen> Frame(WebEvents& events)
{
    std::vector<Seen> seen;
    SDL_Event e;
    while (events.Poll(&e)) {
        Seen s = {e.type, -1, 0, 0};
        if (e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) {
            s.button = e.jbutton.button;
            EXPECT_EQ(e.jbutton.which, 0);
            EXPECT_EQ(e.jbutton.state, e.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED);
        } else if (e.type == SDL_JOYAXISMOTION) {
            s.button = e.jaxis.axis;
            s.x = e.jaxis.value;
        } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            // SDL 1.2 keeps positions unsigned; past the edges they wrap.
            s.button = e.button.button;
            s.x = (Sint16)e.button.x;
            s.y = (Sint16)e.button.y;
        } else if (e.type == SDL_MOUSEMOTION) {
            s.button = e.motion.state;
            s.x = (Sint16)e.motion.x;
            s.y = (Sint16)e.motion.y;
        }
        seen.push_back(s);
    }
    return seen;
}

::testing::AssertionResult OnlyButton(const std::vector<Seen>& seen, int button, bool down)
{
    int type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    if (seen.size() == 1 && seen[0].type == type && seen[0].button == button)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "expected only button " << button << (down ? " down" : " up") << ", got";
    for (const Seen& s : seen)
        r << " (type " << s.type << " button " << s.button << ")";
    return r;
}

// A frame of exactly one button's release, then another's press.
::testing::AssertionResult ReleaseThenPress(const std::vector<Seen>& seen, int released, int pressed)
{
    if (seen.size() == 2 && seen[0].type == SDL_JOYBUTTONUP && seen[0].button == released &&
        seen[1].type == SDL_JOYBUTTONDOWN && seen[1].button == pressed)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "expected button " << released << " up, then " << pressed << " down; got";
    for (const Seen& s : seen)
        r << " (type " << s.type << " button " << s.button << ")";
    return r;
}

} // namespace

TEST(WebEvents, KeysFollowTheDesktopTable)
{
    struct Case {
        const char* code;
        const char* key;
        int button;
    };
    const Case cases[] = {
        {"ArrowUp", "ArrowUp", BUTTON_UP},       {"ArrowLeft", "ArrowLeft", BUTTON_LEFT},
        {"ArrowDown", "ArrowDown", BUTTON_DOWN}, {"ArrowRight", "ArrowRight", BUTTON_RIGHT},
        {"Numpad8", "8", BUTTON_UP},             {"Numpad2", "ArrowDown", BUTTON_DOWN},
        // The keypad's diagonals, with Num Lock on or off.
        {"Numpad7", "Home", BUTTON_UP_LEFT},     {"Numpad9", "9", BUTTON_UP_RIGHT},
        {"Numpad1", "End", BUTTON_DOWN_LEFT},    {"Numpad3", "PageDown", BUTTON_DOWN_RIGHT},
        {"Space", " ", BUTTON_A},                {"Enter", "Enter", BUTTON_A},
        {"NumpadEnter", "Enter", BUTTON_A},      {"KeyX", "x", BUTTON_A},
        {"KeyZ", "z", BUTTON_B},                 {"Backspace", "Backspace", BUTTON_B},
        {"KeyS", "s", BUTTON_X},                 {"KeyA", "a", BUTTON_Y},
        {"KeyQ", "q", BUTTON_L},                 {"KeyW", "w", BUTTON_R},
        {"Escape", "Escape", BUTTON_START},      {"KeyP", "p", BUTTON_START},
        {"Tab", "Tab", BUTTON_SELECT},           {"ShiftRight", "Shift", BUTTON_SELECT},
        // Letters go by the layout: the key printed "z" where "y" is elsewhere.
        {"KeyY", "z", BUTTON_B},                 {"KeyX", "X", BUTTON_A},
    };
    for (const Case& c : cases) {
        WebEvents events;
        EXPECT_TRUE(events.Key(c.code, c.key, true, KMOD_NONE)) << c.code;
        EXPECT_TRUE(OnlyButton(Frame(events), c.button, true)) << c.code;
        EXPECT_TRUE(events.Key(c.code, c.key, false, KMOD_NONE)) << c.code;
        EXPECT_TRUE(OnlyButton(Frame(events), c.button, false)) << c.code;
    }
}

TEST(WebEvents, OtherKeysAreTheBrowsers)
{
    WebEvents events;
    const char* codes[][2] = {{"ShiftLeft", "Shift"}, {"F5", "F5"}, {"KeyB", "b"}, {"Digit1", "1"},
                              {"ControlLeft", "Control"}, {"KeyE", "é"}};
    for (auto& c : codes) {
        EXPECT_FALSE(events.Key(c[0], c[1], true, KMOD_NONE)) << c[0];
        EXPECT_FALSE(events.Key(c[0], c[1], false, KMOD_NONE)) << c[0];
    }
    EXPECT_TRUE(Frame(events).empty());
}

TEST(WebEvents, AKeyWithAModifierIsNeverAButton)
{
    WebEvents events;
    // Ctrl+W closes the tab, Alt+Left goes back: the page must not take them.
    EXPECT_FALSE(events.Key("KeyW", "w", true, KMOD_CTRL));
    EXPECT_FALSE(events.Key("ArrowLeft", "ArrowLeft", true, KMOD_CTRL));
    EXPECT_TRUE(Frame(events).empty());
    EXPECT_TRUE(events.Key("KeyW", "w", false, KMOD_CTRL));
    EXPECT_TRUE(Frame(events).empty());

    // Held before the modifier came: still released.
    events.Key("ArrowUp", "ArrowUp", true, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_UP, true));
    events.Key("ArrowUp", "ArrowUp", false, KMOD_CTRL);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_UP, false));

    // The one exception, as on the desktop: undo and redo.
    const struct {
        const char* code;
        const char* key;
        int mod;
        int button;
    } shortcuts[] = {
        {"KeyZ", "z", KMOD_CTRL, BUTTON_B},
        {"KeyZ", "Z", KMOD_CTRL | KMOD_SHIFT, BUTTON_X},
        {"KeyY", "y", KMOD_CTRL, BUTTON_X},
        {"KeyZ", "z", KMOD_ALT, -1},
        {"KeyY", "y", KMOD_NONE, -1},
    };
    for (const auto& c : shortcuts) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(events.Key(c.code, c.key, true, c.mod), c.button >= 0);
        if (c.button >= 0) {
            EXPECT_TRUE(OnlyButton(Frame(events), c.button, true));
        }
        // Let go without the modifier: the same button comes up.
        events.Key(c.code, c.key, false, KMOD_NONE);
        if (c.button >= 0) {
            EXPECT_TRUE(OnlyButton(Frame(events), c.button, false));
        }
        EXPECT_TRUE(Frame(events).empty());
    }
}

TEST(WebEvents, RepeatsAreOnePress)
{
    WebEvents events;
    for (int i = 0; i < 3; i++)
        events.Key("Space", " ", true, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_A, true));
    events.Key("Space", " ", false, KMOD_NONE);
    events.Key("Space", " ", false, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_A, false));
    EXPECT_TRUE(Frame(events).empty());
}

TEST(WebEvents, APressShorterThanAFrameIsSeenInTwoFrames)
{
    WebEvents events;
    events.Key("ArrowDown", "ArrowDown", true, KMOD_NONE);
    events.Key("ArrowDown", "ArrowDown", false, KMOD_NONE);
    events.Key("Space", " ", true, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_DOWN, true));
    // The release waits, and what came after it keeps its order.
    EXPECT_TRUE(ReleaseThenPress(Frame(events), BUTTON_DOWN, BUTTON_A));
    EXPECT_TRUE(Frame(events).empty());

    // A press in one frame and its release in the next pass at once.
    events.Key("KeyP", "p", true, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_START, true));
    events.Key("KeyP", "p", false, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_START, false));
}

// The page's buttons: Solve presses L and R in one frame, as Solve needs,
// and releases both in the next; a tap behind a key's release waits for it.
TEST(WebEvents, APageButtonsTapIsOneFrameDownOneUp)
{
    WebEvents events;
    const int solve[2] = {BUTTON_L, BUTTON_R};
    events.Tap(solve, 2);
    std::vector<Seen> down = Frame(events);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(down[0].button, BUTTON_L);
    EXPECT_EQ(down[1].type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(down[1].button, BUTTON_R);
    std::vector<Seen> up = Frame(events);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].type, SDL_JOYBUTTONUP);
    EXPECT_EQ(up[0].button, BUTTON_L);
    EXPECT_EQ(up[1].type, SDL_JOYBUTTONUP);
    EXPECT_EQ(up[1].button, BUTTON_R);
    EXPECT_TRUE(Frame(events).empty());

    const int undo = BUTTON_B;
    events.Key("KeyZ", "z", true, KMOD_NONE);
    events.Key("KeyZ", "z", false, KMOD_NONE);
    events.Tap(&undo, 1);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_B, true));
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_B, false));
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_B, true));
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_B, false));
}

// A burst of taps, as a remote desktop or an on-screen keyboard sends them
// between two frames: every tap is a press in one frame and a release in
// the next, and a key tapped after the burst keeps its place in the order.
TEST(WebEvents, EveryTapOfABurstCountsInOrder)
{
    WebEvents events;
    for (int tap = 0; tap < 20; tap++) {
        events.Key("KeyW", "w", true, KMOD_NONE);
        events.Key("KeyW", "w", false, KMOD_NONE);
    }
    events.Key("Tab", "Tab", true, KMOD_NONE);
    events.Key("Tab", "Tab", false, KMOD_NONE);
    for (int frame = 0; frame < 39; frame++)
        EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_R, frame % 2 == 0)) << "frame " << frame;
    EXPECT_TRUE(ReleaseThenPress(Frame(events), BUTTON_R, BUTTON_SELECT));
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_SELECT, false));
    EXPECT_TRUE(Frame(events).empty());

    // A and a direction pressed together still count in one frame.
    events.Key("Space", " ", true, KMOD_NONE);
    events.Key("ArrowLeft", "ArrowLeft", true, KMOD_NONE);
    EXPECT_EQ(Frame(events).size(), 2u);
}

TEST(WebEvents, StandardGamepadLayout)
{
    const int expected[17] = {BUTTON_A, BUTTON_B, BUTTON_X, BUTTON_Y, BUTTON_L, BUTTON_R, -1, -1,
                              BUTTON_SELECT, BUTTON_START, -1, -1, BUTTON_UP, BUTTON_DOWN,
                              BUTTON_LEFT, BUTTON_RIGHT, -1};
    for (int i = 0; i < 17; i++) {
        EXPECT_EQ(ConsoleButtonForStandardGamepad(i), expected[i]) << "button " << i;
        WebEvents events;
        bool pressed[17] = {};
        pressed[i] = true;
        events.Gamepad(pressed, 17, 0, 0);
        std::vector<Seen> seen = Frame(events);
        if (expected[i] < 0) {
            EXPECT_TRUE(seen.empty()) << "button " << i;
            continue;
        }
        EXPECT_TRUE(OnlyButton(seen, expected[i], true)) << "button " << i;
        events.Gamepad(pressed, 17, 0, 0); // held: nothing new
        EXPECT_TRUE(Frame(events).empty());
        events.GamepadGone();
        EXPECT_TRUE(OnlyButton(Frame(events), expected[i], false)) << "button " << i;
    }
}

TEST(WebEvents, GamepadStickIsTheConsolesAxes)
{
    WebEvents events;
    const double axes[4] = {-1.0, 0.5, 1.0, 1.0};
    events.Gamepad(0, 0, axes, 4);
    std::vector<Seen> seen = Frame(events);
    ASSERT_EQ(seen.size(), 2u); // axes 2 and 3, the right stick, are not the console's
    EXPECT_EQ(seen[0].type, SDL_JOYAXISMOTION);
    EXPECT_EQ(seen[0].button, 0);
    EXPECT_EQ(seen[0].x, -32767);
    EXPECT_EQ(seen[1].button, 1);
    EXPECT_EQ(seen[1].x, 16383);
    events.Gamepad(0, 0, axes, 4);
    EXPECT_TRUE(Frame(events).empty());
    events.GamepadGone();
    EXPECT_EQ(Frame(events).size(), 2u); // both back to the centre
}

TEST(WebEvents, PointerIsTheLeftMouseButtonInScreenPixels)
{
    WebEvents events;
    events.Pointer(WebEvents::POINTER_MOVE, 10, 20);
    events.Pointer(WebEvents::POINTER_DOWN, 10, 20);
    events.Pointer(WebEvents::POINTER_DOWN, 11, 20); // already down: nothing
    events.Pointer(WebEvents::POINTER_MOVE, 300, 239);
    events.Pointer(WebEvents::POINTER_UP, 300, 239);
    std::vector<Seen> first = Frame(events);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].type, SDL_MOUSEMOTION);
    EXPECT_EQ(first[0].button, 0);
    EXPECT_EQ(first[1].type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(first[1].button, SDL_BUTTON_LEFT);
    EXPECT_EQ(first[1].x, 10);
    EXPECT_EQ(first[1].y, 20);
    EXPECT_EQ(first[2].type, SDL_MOUSEMOTION);
    EXPECT_EQ(first[2].button, SDL_BUTTON(SDL_BUTTON_LEFT)); // dragging
    EXPECT_EQ(first[2].x, 300);
    // A tap shorter than a frame: the release comes the frame after.
    std::vector<Seen> second = Frame(events);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(second[0].x, 300);
    EXPECT_EQ(second[0].y, 239);
}

TEST(WebEvents, LeavingThePageReleasesWhatIsHeld)
{
    WebEvents events;
    events.Key("ArrowLeft", "ArrowLeft", true, KMOD_NONE);
    events.Key("Space", " ", true, KMOD_NONE);
    events.Pointer(WebEvents::POINTER_DOWN, 40, 50);
    events.Pointer(WebEvents::POINTER_MOVE, -5, 260); // dragged past the edges
    EXPECT_EQ(Frame(events).size(), 4u);
    events.ReleaseAll();
    std::vector<Seen> seen = Frame(events);
    ASSERT_EQ(seen.size(), 3u);
    int ups = 0;
    for (const Seen& s : seen) {
        if (s.type == SDL_JOYBUTTONUP)
            ups |= s.button == BUTTON_LEFT ? 1 : s.button == BUTTON_A ? 2 : 0;
    }
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(seen[2].type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(seen[2].x, -5);
    EXPECT_EQ(seen[2].y, 260);
    // Nothing is left to release, and the keys press afresh.
    events.ReleaseAll();
    EXPECT_TRUE(Frame(events).empty());
    events.Key("Space", " ", true, KMOD_NONE);
    EXPECT_TRUE(OnlyButton(Frame(events), BUTTON_A, true));
}

namespace {

// The wheel's notches among the events of every frame until none are
// left, up (button 4) 1 and down (5) -1, each a press and a release at the
// place given; anything else fails.
int Notches(WebEvents& events, int x, int y)
{
    int notches = 0;
    for (int frame = 0; frame < 100; frame++) {
        std::vector<Seen> seen = Frame(events);
        if (seen.empty())
            return notches;
        for (const Seen& s : seen) {
            EXPECT_TRUE(s.button == SDL_BUTTON_WHEELUP || s.button == SDL_BUTTON_WHEELDOWN) << s.button;
            EXPECT_EQ(s.x, x);
            EXPECT_EQ(s.y, y);
            if (s.type == SDL_MOUSEBUTTONDOWN)
                notches += s.button == SDL_BUTTON_WHEELUP ? 1 : -1;
            else
                EXPECT_EQ(s.type, SDL_MOUSEBUTTONUP);
        }
    }
    ADD_FAILURE() << "the events never ran out";
    return notches;
}

} // namespace

TEST(WebEvents, TheWheelIsSdlsButtonsFourAndFiveAFrameAnEdge)
{
    WebEvents events;
    events.Wheel(3, 10, 230);
    // A press and a release of one button take a frame each.
    EXPECT_EQ(Frame(events).size(), 1u);
    EXPECT_EQ(Notches(events, 10, 230), 2);
    events.Wheel(-2, -4, 300);
    EXPECT_EQ(Notches(events, -4, 300), -2);
    events.Wheel(0, 1, 1);
    EXPECT_TRUE(Frame(events).empty());
}

TEST(WebEvents, APinchIsANotchOfTheWheelPerStepOfTheFingersDistance)
{
    WebEvents events;
    // Fingers 100 pixels apart about (150, 100), then moved apart and
    // together: a notch each time the distance has changed by the square
    // root of 2 since the last.
    const struct {
        int distance;
        int notches;
    } moves[] = {{140, 0}, {142, 1}, {198, 0}, {290, 2}, {90, -3}, {98, 0}, {128, 0},
                 {10000, 6}, {10100, 0}, {14200, 1}};
    events.PinchStart(100, 100, 200, 100);
    for (const auto& m : moves) {
        events.PinchMove(150 - m.distance / 2, 100, 150 + m.distance / 2, 100);
        EXPECT_EQ(Notches(events, 150, 100), m.notches) << m.distance;
    }
    // Once a finger lifts, the other zooms nothing.
    events.PinchEnd();
    events.PinchMove(0, 0, 300, 200);
    EXPECT_TRUE(Frame(events).empty());
    // Fingers that start on one pixel: the first move sets the distance.
    events.PinchStart(60, 60, 60, 60);
    events.PinchMove(60, 30, 60, 80);
    EXPECT_EQ(Notches(events, 60, 55), 0);
    events.PinchMove(60, 10, 60, 81);
    EXPECT_EQ(Notches(events, 60, 45), 1);
    // Leaving the page ends the pinch too.
    events.ReleaseAll();
    events.PinchMove(60, 0, 60, 200);
    EXPECT_TRUE(Frame(events).empty());
}
