/*
 * Feeds SDL joystick events through the real queue into Input and checks the key levels that come
 * out. A case is a list of steps: event steps are pushed onto the queue, while poll and clear
 * steps call Input directly, so the order of the list decides what one poll sees. Afterwards every
 * key is compared with three bit masks for held, pressed and released. Two more tests cover the
 * levels right after construction and the emptying of a long queue in a single poll.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <new>

#include <vector>

#include "app/game.h"
#include "app/input.h"
#include "kit/events.h"
#include "kit/game_run.h"

namespace {

// One thing that happens between or at polls.
struct Step {
    // POLL and CLEAR are calls on Input and not events, so the test loop handles them itself and
    // hands the other kinds to Push.
    enum Kind { BUTTON, AXIS, MOUSE, HAT, POLL, CLEAR } kind;
    int number;   // button or axis
    int value;    // axis value; for BUTTON, 1 for a down event, 0 for up
    Uint8 state;  // for BUTTON
    Uint8 which;  // joystick index
};

// For a button, value picks the event's type and state is filled in separately. They agree here
// and in Up; the two helpers after those make them disagree on purpose.
Step Down(int button, Uint8 which = 0) { return {Step::BUTTON, button, 1, SDL_PRESSED, which}; }
Step Up(int button, Uint8 which = 0) { return {Step::BUTTON, button, 0, SDL_RELEASED, which}; }
// A button event whose state contradicts its type.
Step DownReleased(int button) { return {Step::BUTTON, button, 1, SDL_RELEASED, 0}; }
Step UpPressed(int button) { return {Step::BUTTON, button, 0, SDL_PRESSED, 0}; }
Step Axis(int axis, int value, Uint8 which = 0) { return {Step::AXIS, axis, value, 0, which}; }
const Step Mouse = {Step::MOUSE, 1, 0, SDL_PRESSED, 0};
// A hat step keeps the direction in value and the hat's number in number, which Push passes on in
// the opposite order.
const Step HatUp = {Step::HAT, 0, SDL_HAT_UP, 0, 0};
const Step Poll = {Step::POLL, 0, 0, 0, 0};
const Step Clear = {Step::CLEAR, 0, 0, 0, 0};

void Push(const Step& s)
{
    // Left unset until the switch fills it, so a kind with no event has to return before e is
    // used.
    SDL_Event e;
    switch (s.kind) {
    case Step::BUTTON:
        e = kit::ButtonEvent(s.number, s.value != 0, s.state, s.which);
        break;
    case Step::AXIS:
        e = kit::AxisEvent(s.number, (Sint16)s.value, s.which);
        break;
    case Step::MOUSE:
        e = kit::MouseButtonEvent((Uint8)s.number, true, 0, 0);
        break;
    case Step::HAT:
        e = kit::HatEvent((Uint8)s.value, (Uint8)s.number);
        break;
    default:
        return;
    }
    // A failed ASSERT returns only from this helper. The calling test carries on with the event
    // missing, so read this failure first when later checks fail as well.
    ASSERT_TRUE(kit::Push(e));
}

// Key masks, one bit per key id.
constexpr unsigned K(int key) { return 1u << key; }
// K shifts 1 by the key id, so ids have to stay below 32, the width of unsigned. Masks combine
// with |: a diagonal button is expected to set two keys, as in UP | LEFT.
constexpr unsigned A = K(KEY_A), B = K(KEY_B), X = K(KEY_X), Y = K(KEY_Y);
constexpr unsigned L = K(KEY_L), R = K(KEY_R), SELECT = K(KEY_SELECT), START = K(KEY_START);
constexpr unsigned UP = K(KEY_UP), DOWN = K(KEY_DOWN), LEFT = K(KEY_LEFT), RIGHT = K(KEY_RIGHT);

// The masks are complete: a key absent from a mask must read false. A case therefore also fails
// when a step touches a key that it should leave alone.
struct Case {
    const char* name;
    std::vector<Step> steps;
    unsigned held;     // IsHeld after the last step
    unsigned pressed;  // WasPressed
    unsigned released; // WasReleased
};

// A real Input reading real SDL events from the queue of a real Game's SDL.
class InputKeys : public ::testing::Test {
protected:
    // Declared before game, which is initialised from it; members are built in declaration order.
    // The fixture is made anew for each test, but all cases within one test share this run and its
    // event queue.
    kit::GameRun run;
    Game* game = run.game;
};

TEST_F(InputKeys, EventSequencesSetKeyLevels)
{
    // Pressed and released compare the last two polls. In "axis 0 extremes" the first poll sees
    // LEFT; then 0 clears both directions and 32767 sets RIGHT, so the second poll gives held
    // RIGHT, pressed RIGHT and released LEFT. An axis beyond the threshold sets its own direction
    // without clearing the opposite one, so 3001 followed by -3001 holds both. Only a value from
    // -3000 to 3000 clears the pair, including keys that a button had set.
    const Case cases[] = {
        // The button table: each button down sets its keys.
        {"up", {Down(BUTTON_UP), Poll}, UP, UP, 0},
        {"up-left", {Down(BUTTON_UP_LEFT), Poll}, UP | LEFT, UP | LEFT, 0},
        {"left", {Down(BUTTON_LEFT), Poll}, LEFT, LEFT, 0},
        {"down-left", {Down(BUTTON_DOWN_LEFT), Poll}, DOWN | LEFT, DOWN | LEFT, 0},
        {"down", {Down(BUTTON_DOWN), Poll}, DOWN, DOWN, 0},
        {"down-right", {Down(BUTTON_DOWN_RIGHT), Poll}, DOWN | RIGHT, DOWN | RIGHT, 0},
        {"right", {Down(BUTTON_RIGHT), Poll}, RIGHT, RIGHT, 0},
        {"up-right", {Down(BUTTON_UP_RIGHT), Poll}, UP | RIGHT, UP | RIGHT, 0},
        {"START", {Down(BUTTON_START), Poll}, START, START, 0},
        {"SELECT", {Down(BUTTON_SELECT), Poll}, SELECT, SELECT, 0},
        {"L", {Down(BUTTON_L), Poll}, L, L, 0},
        {"R", {Down(BUTTON_R), Poll}, R, R, 0},
        {"A", {Down(BUTTON_A), Poll}, A, A, 0},
        {"B", {Down(BUTTON_B), Poll}, B, B, 0},
        {"X", {Down(BUTTON_X), Poll}, X, X, 0},
        {"Y", {Down(BUTTON_Y), Poll}, Y, Y, 0},
        {"buttons 16 and above set nothing", {Down(16), Down(17), Down(18), Down(200), Down(255), Poll}, 0, 0, 0},
        {"buttons 16 and above clear nothing", {Down(BUTTON_A), Poll, Up(16), Up(18), Up(255), Poll}, A, 0, 0},
        {"every button at once",
         {Down(BUTTON_UP), Down(BUTTON_UP_LEFT), Down(BUTTON_LEFT), Down(BUTTON_DOWN_LEFT),
          Down(BUTTON_DOWN), Down(BUTTON_DOWN_RIGHT), Down(BUTTON_RIGHT), Down(BUTTON_UP_RIGHT),
          Down(BUTTON_START), Down(BUTTON_SELECT), Down(BUTTON_L), Down(BUTTON_R),
          Down(BUTTON_A), Down(BUTTON_B), Down(BUTTON_X), Down(BUTTON_Y), Poll},
         0x1FFE, 0x1FFE, 0},

        // Up events clear the same keys.
        {"A released", {Down(BUTTON_A), Poll, Up(BUTTON_A), Poll}, 0, 0, A},
        {"up-left released", {Down(BUTTON_UP_LEFT), Poll, Up(BUTTON_UP_LEFT), Poll}, 0, 0, UP | LEFT},
        {"down-right released", {Down(BUTTON_DOWN_RIGHT), Poll, Up(BUTTON_DOWN_RIGHT), Poll}, 0, 0, DOWN | RIGHT},
        {"held over a second poll is no fresh press", {Down(BUTTON_A), Poll, Poll}, A, 0, 0},
        {"released key stays up without a fresh release", {Down(BUTTON_A), Poll, Up(BUTTON_A), Poll, Poll}, 0, 0, 0},

        // Levels only: what happens between polls is not counted.
        {"press and release between polls is lost", {Down(BUTTON_A), Up(BUTTON_A), Poll}, 0, 0, 0},
        {"release and re-press between polls reads held", {Down(BUTTON_A), Poll, Up(BUTTON_A), Down(BUTTON_A), Poll}, A, 0, 0},
        {"the last event touching a key wins", {Down(BUTTON_UP_LEFT), Up(BUTTON_LEFT), Poll}, UP, UP, 0},
        {"up event clears a key shared with a held diagonal", {Down(BUTTON_UP_LEFT), Poll, Down(BUTTON_LEFT), Up(BUTTON_LEFT), Poll}, UP, 0, LEFT},
        {"releasing the diagonal clears a key a direction holds", {Down(BUTTON_UP_LEFT), Down(BUTTON_LEFT), Poll, Up(BUTTON_UP_LEFT), Poll}, 0, 0, UP | LEFT},

        // Clear: held buttons read as up until their next down event.
        {"clear zeroes both arrays", {Down(BUTTON_A), Down(BUTTON_UP_LEFT), Poll, Poll, Clear}, 0, 0, 0},
        {"a key still down after clear reads up", {Down(BUTTON_A), Poll, Clear, Poll}, 0, 0, 0},
        {"release after clear is no release", {Down(BUTTON_A), Poll, Clear, Up(BUTTON_A), Poll}, 0, 0, 0},
        {"down after clear is a fresh press", {Down(BUTTON_A), Poll, Clear, Down(BUTTON_A), Poll}, A, A, 0},

        // Mismatched state, other joysticks, other events.
        {"down with released state is ignored", {DownReleased(BUTTON_A), Poll}, 0, 0, 0},
        {"up with pressed state is ignored", {Down(BUTTON_A), Poll, UpPressed(BUTTON_A), Poll}, A, 0, 0},
        {"any joystick index", {Down(BUTTON_A, 1), Down(BUTTON_RIGHT, 7), Poll}, A | RIGHT, A | RIGHT, 0},
        {"any joystick index for axes", {Axis(1, 20000, 3), Poll}, DOWN, DOWN, 0},
        {"mouse and hat events are ignored", {Mouse, HatUp, Poll}, 0, 0, 0},

        // Axis 0: strict thresholds.
        {"axis 0 at -3001", {Axis(0, -3001), Poll}, LEFT, LEFT, 0},
        {"axis 0 at 3001", {Axis(0, 3001), Poll}, RIGHT, RIGHT, 0},
        {"axis 0 at -3000 sets nothing", {Axis(0, -3000), Poll}, 0, 0, 0},
        {"axis 0 at 3000 sets nothing", {Axis(0, 3000), Poll}, 0, 0, 0},
        {"axis 0 extremes", {Axis(0, -32768), Poll, Axis(0, 0), Axis(0, 32767), Poll}, RIGHT, RIGHT, LEFT},
        {"axis 0 at -3000 clears left", {Axis(0, -3001), Poll, Axis(0, -3000), Poll}, 0, 0, LEFT},
        {"axis 0 at 3000 clears right", {Axis(0, 3001), Poll, Axis(0, 3000), Poll}, 0, 0, RIGHT},
        {"axis 0 both directions", {Axis(0, 3001), Axis(0, -3001), Poll}, LEFT | RIGHT, LEFT | RIGHT, 0},
        {"axis 0 both directions until the dead zone",
         {Axis(0, 3001), Axis(0, -3001), Poll, Axis(0, -5000), Poll, Axis(0, 0), Poll}, 0, 0, LEFT | RIGHT},
        {"axis 0 dead zone clears keys buttons set", {Down(BUTTON_UP_RIGHT), Poll, Axis(0, 10), Poll}, UP, 0, RIGHT},
        {"axis 0 leaves up and down alone", {Down(BUTTON_UP), Axis(0, -3001), Axis(0, 0), Poll}, UP, UP, 0},

        // Axis 1.
        {"axis 1 at -3001", {Axis(1, -3001), Poll}, UP, UP, 0},
        {"axis 1 at 3001", {Axis(1, 3001), Poll}, DOWN, DOWN, 0},
        {"axis 1 at -3000 clears", {Axis(1, -3001), Poll, Axis(1, -3000), Poll}, 0, 0, UP},
        {"axis 1 at 3000 clears", {Axis(1, 3001), Poll, Axis(1, 3000), Poll}, 0, 0, DOWN},
        {"axis 1 both directions", {Axis(1, -9000), Axis(1, 9000), Poll}, UP | DOWN, UP | DOWN, 0},
        {"axis 1 leaves left and right alone", {Down(BUTTON_RIGHT), Poll, Axis(1, 0), Poll}, RIGHT, 0, 0},

        // Axes 2 and above do nothing at all.
        {"axis 2 sets nothing", {Axis(2, -32768), Axis(3, 32767), Poll}, 0, 0, 0},
        {"axis 2 clears nothing", {Down(BUTTON_UP_LEFT), Down(BUTTON_DOWN_RIGHT), Poll, Axis(2, 0), Axis(5, 0), Poll},
         UP | LEFT | DOWN | RIGHT, 0, 0},
    };

    for (const Case& c : cases) {
        // A new Input for each case, so that no level carries over from the case before.
        Input input(game);
        input.Poll(); // drains whatever SDL queued at start-up
        for (const Step& s : c.steps) {
            // Events wait in the queue until a POLL step, which is how a case puts several of them
            // between two polls.
            if (s.kind == Step::POLL)
                input.Poll();
            else if (s.kind == Step::CLEAR)
                input.Clear();
            else
                Push(s);
        }
        for (int key = 0; key < KEY_COUNT; key++) {
            // The masked bit is compared with 0 first, since c.held & K(key) yields the bit's own
            // value, such as 8, and not 1.
            EXPECT_EQ(input.IsHeld(key), (c.held & K(key)) != 0) << c.name << ": IsHeld(" << key << ")";
            EXPECT_EQ(input.WasPressed(key), (c.pressed & K(key)) != 0) << c.name << ": WasPressed(" << key << ")";
            EXPECT_EQ(input.WasReleased(key), (c.released & K(key)) != 0) << c.name << ": WasReleased(" << key << ")";
            // Both arrays hold only 0 and 1.
            EXPECT_LE(input.current[key], 1) << c.name;
            EXPECT_LE(input.previous[key], 1) << c.name;
        }
        // No button or axis in the table sets key id 0: even all sixteen buttons together give
        // 0x1FFE, which is bits 1 to 12.
        EXPECT_EQ(input.current[0], 0) << c.name;
    }
}

TEST_F(InputKeys, StartsWithEveryKeyUp)
{
    // Built over garbage, so that a level left unset shows.
    alignas(Input) unsigned char memory[sizeof(Input)];
    // Fresh memory often happens to be zero, which would hide a missing initialisation. With this
    // fill a forgotten level reads as non-zero.
    memset(memory, 0xA5, sizeof memory);
    // Placement new runs the constructor in the filled buffer and allocates nothing.
    Input* input = new (memory) Input(game);
    for (int key = 0; key < KEY_COUNT; key++) {
        EXPECT_EQ(input->current[key], 0) << key;
        EXPECT_EQ(input->previous[key], 0) << key;
    }
    // The buffer did not come from new, so delete is not allowed and the destructor has to be
    // called by hand.
    input->~Input();
}

TEST_F(InputKeys, PollTakesEveryPendingEvent)
{
    Input input(game);
    input.Poll();
    // Queues 100 events, a down and an up for buttons 0 to 15 in turn, so that every one of these
    // buttons ends released.
    for (int i = 0; i < 50; i++) {
        Push(Down(i % 16));
        Push(Up(i % 16));
    }
    // Pushed last: KEY_B can read as held only if this one poll got through the 100 events before
    // it.
    Push(Down(BUTTON_B));
    input.Poll();
    SDL_Event left;
    // SDL_PollEvent returns 0 when no event is pending, so the poll left nothing behind for a
    // later frame.
    EXPECT_EQ(SDL_PollEvent(&left), 0);
    EXPECT_TRUE(input.IsHeld(KEY_B));
    EXPECT_FALSE(input.IsHeld(KEY_UP));
}

} // namespace
