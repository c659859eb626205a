/*
 * Feeds SDL events to DesktopEvents and checks what comes out as the console's joystick buttons.
 * Translate writes its results into the caller's array of two and returns how many there are, 0
 * when the event is dropped. The object remembers held keys, the hat's position and whether Reset
 * was told of a gamepad, so the order of calls within a test matters. Quitting, fullscreen and the
 * pause on lost focus show in its public fields, the pause with a button event as well. The last
 * test pushes events for a real Input to poll.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <set>

#include "app/game.h"
#include "app/input.h"
#include "kit/events.h"
#include "kit/game_run.h"
#include "platform/desktop/events.h"
#include "platform/desktop/gamepad.h"
#include "platform/platform.h"
#include "platform/windowed/key_table.h"
#include "support/game_harness.h"

namespace {

using kit::AxisEvent;
using kit::ButtonEvent;
using kit::HatEvent;
using kit::KeyEvent;
using kit::FocusEvent;

// The console's button event, as Input reads it.
::testing::AssertionResult IsConsoleButton(const SDL_Event& e, int button, bool down)
{
    // SDL states a press twice, in the event's type and in its state field, and both have to agree
    // here.
    Uint8 type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    Uint8 state = down ? SDL_PRESSED : SDL_RELEASED;
    if (e.type == type && e.jbutton.which == 0 && e.jbutton.button == button && e.jbutton.state == state)
        return ::testing::AssertionSuccess();
    // The fields are Uint8, which a stream would print as characters, hence the casts.
    return ::testing::AssertionFailure()
           << "got type " << (int)e.type << " which " << (int)e.jbutton.which << " button "
           << (int)e.jbutton.button << " state " << (int)e.jbutton.state << ", want button " << button
           << (down ? " down" : " up");
}

// Every key of the keyboard table, the one the desktop and the browser
// translate by.
TEST(DesktopEvents, KeysBecomeConsoleButtonsOncePerPress)
{
    for (int i = 0; i < keyTableSize; i++) {
        const KeyButton& c = keyTable[i];
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        // Each round ends with its key still down, so the next key starts with a fresh object.
        DesktopEvents events;
        SDL_Event out[2];
        // An ASSERT, because out[0] is unset when nothing was translated and must not be read
        // then.
        ASSERT_EQ(events.Translate(KeyEvent(c.key, true), out), 1);
        EXPECT_TRUE(IsConsoleButton(out[0], c.button, true));
        // The window system's key repeat: a second down without an up.
        EXPECT_EQ(events.Translate(KeyEvent(c.key, true), out), 0);
        ASSERT_EQ(events.Translate(KeyEvent(c.key, false), out), 1);
        EXPECT_TRUE(IsConsoleButton(out[0], c.button, false));
        EXPECT_EQ(events.Translate(KeyEvent(c.key, false), out), 0);
        // And a second press after the release counts again.
        ASSERT_EQ(events.Translate(KeyEvent(c.key, true), out), 1);
        EXPECT_TRUE(IsConsoleButton(out[0], c.button, true));
    }
}

// The table has each key once (a second row would never be read) and a
// key for each of the console's sixteen buttons, so that the keyboard alone
// plays the whole game.
TEST(DesktopEvents, TheKeyTableHasEachKeyOnceAndAKeyForEveryButton)
{
    // Several keys may share a button, as Return and Space both give A, so only a double in keys
    // is a failure.
    std::set<int> keys, buttons;
    for (int i = 0; i < keyTableSize; i++) {
        EXPECT_TRUE(keys.insert(keyTable[i].key).second) << "key " << keyTable[i].key << " twice";
        EXPECT_GE(keyTable[i].button, BUTTON_UP) << "key " << keyTable[i].key;
        EXPECT_LE(keyTable[i].button, BUTTON_Y) << "key " << keyTable[i].key;
        buttons.insert(keyTable[i].button);
    }
    // Counting up relies on the buttons being numbered without a gap. A set counts 1 at most, so 1
    // here means one key or more.
    for (int button = BUTTON_UP; button <= BUTTON_Y; button++)
        EXPECT_EQ(buttons.count(button), 1u) << "no key for button " << button;
}

TEST(DesktopEvents, OtherKeysAreDropped)
{
    // SDLK_y is here because only Ctrl+Y is redo; the bare key gives nothing. The releases are
    // dropped too, or the game would see a button come up that never went down.
    for (SDLKey key : {SDLK_b, SDLK_y, SDLK_LSHIFT, SDLK_KP5, SDLK_F1, SDLK_1}) {
        DesktopEvents events;
        SDL_Event out[2];
        EXPECT_EQ(events.Translate(KeyEvent(key, true), out), 0) << key;
        EXPECT_EQ(events.Translate(KeyEvent(key, false), out), 0) << key;
    }
}

TEST(DesktopEvents, HatPositionsBecomeDirectionButtons)
{
    const struct {
        Uint8 hat;
        int button;
    } cases[] = {
        {SDL_HAT_UP, BUTTON_UP}, {SDL_HAT_LEFTUP, BUTTON_UP_LEFT},
        {SDL_HAT_LEFT, BUTTON_LEFT}, {SDL_HAT_LEFTDOWN, BUTTON_DOWN_LEFT},
        {SDL_HAT_DOWN, BUTTON_DOWN}, {SDL_HAT_RIGHTDOWN, BUTTON_DOWN_RIGHT},
        {SDL_HAT_RIGHT, BUTTON_RIGHT}, {SDL_HAT_RIGHTUP, BUTTON_UP_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hat " << (int)c.hat);
        DesktopEvents events;
        events.Reset(true);
        SDL_Event out[2];
        // A diagonal is one button of its own: SDL_HAT_LEFTUP gives BUTTON_UP_LEFT alone, not Up
        // and Left.
        ASSERT_EQ(events.Translate(HatEvent(c.hat), out), 1);
        EXPECT_TRUE(IsConsoleButton(out[0], c.button, true));
        EXPECT_EQ(events.Translate(HatEvent(c.hat), out), 0); // no change, no event
        ASSERT_EQ(events.Translate(HatEvent(SDL_HAT_CENTERED), out), 1);
        EXPECT_TRUE(IsConsoleButton(out[0], c.button, false));
        EXPECT_EQ(events.Translate(HatEvent(SDL_HAT_CENTERED), out), 0);
    }
}

TEST(DesktopEvents, HatMovingReleasesTheOldPositionFirst)
{
    DesktopEvents events;
    events.Reset(true);
    SDL_Event out[2];
    ASSERT_EQ(events.Translate(HatEvent(SDL_HAT_UP), out), 1);
    // One hat move gives two events here, which is why out has two slots. With the release first,
    // the game does not see Up and Up-right held together.
    ASSERT_EQ(events.Translate(HatEvent(SDL_HAT_RIGHTUP), out), 2);
    EXPECT_TRUE(IsConsoleButton(out[0], BUTTON_UP, false));
    EXPECT_TRUE(IsConsoleButton(out[1], BUTTON_UP_RIGHT, true));
    ASSERT_EQ(events.Translate(HatEvent(SDL_HAT_LEFTDOWN), out), 2);
    EXPECT_TRUE(IsConsoleButton(out[0], BUTTON_UP_RIGHT, false));
    EXPECT_TRUE(IsConsoleButton(out[1], BUTTON_DOWN_LEFT, true));

    // Reset forgets the held position.
    events.Reset(true);
    // The hat was at left-down before the Reset, so without it this event would be no change and
    // give 0. Now it is a press alone, with no release of the old position in front.
    ASSERT_EQ(events.Translate(HatEvent(SDL_HAT_LEFTDOWN), out), 1);
    EXPECT_TRUE(IsConsoleButton(out[0], BUTTON_DOWN_LEFT, true));
}

TEST(DesktopEvents, GamepadButtonsBecomeConsoleButtons)
{
    // SDL's game controller numbering.
    const struct {
        int pad;
        // -1 marks a gamepad button without a console button; neither its press nor its release
        // may reach the game.
        int button;
    } cases[] = {
        {0, BUTTON_A},      {1, BUTTON_B},      {2, BUTTON_X},     {3, BUTTON_Y},
        {4, BUTTON_SELECT}, {6, BUTTON_START},  {9, BUTTON_L},     {10, BUTTON_R},
        {11, BUTTON_UP},    {12, BUTTON_DOWN},  {13, BUTTON_LEFT}, {14, BUTTON_RIGHT},
        {5, -1},            {7, -1},            {8, -1},           {15, -1},
        {20, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gamepad button " << c.pad);
        DesktopEvents events;
        events.Reset(true);
        SDL_Event out[2];
        for (bool down : {true, false}) {
            int n = events.Translate(ButtonEvent(c.pad, down, down ? SDL_PRESSED : SDL_RELEASED), out);
            if (c.button < 0) {
                EXPECT_EQ(n, 0);
            } else {
                ASSERT_EQ(n, 1);
                EXPECT_TRUE(IsConsoleButton(out[0], c.button, down));
            }
        }
    }
}

TEST(DesktopEvents, AxesPassThroughAndBallsAreDropped)
{
    for (bool gamepad : {false, true}) {
        DesktopEvents events;
        events.Reset(gamepad);
        SDL_Event in = AxisEvent(1, -12345, gamepad ? 0 : 2), out[2];
        ASSERT_EQ(events.Translate(in, out), 1);
        // Compares the whole event union, not just the axis fields, so the event has to be passed
        // on as a full copy.
        EXPECT_EQ(memcmp(&out[0], &in, sizeof in), 0);

        EXPECT_EQ(events.Translate(kit::BallEvent(5, 0), out), 0);
    }
}

TEST(DesktopEvents, WithoutAGamepadJoystickButtonsPassUnchanged)
{
    // Already in the console's numbering, mismatched state and all.
    const SDL_Event inputs[] = {
        ButtonEvent(5, true, SDL_PRESSED),
        ButtonEvent(12, false, SDL_RELEASED, 3),
        ButtonEvent(0, true, SDL_RELEASED),
        ButtonEvent(18, false, SDL_PRESSED),
    };
    // No Reset here: a new object starts without a gamepad. Button 5 shows the difference, as it
    // is dropped in gamepad mode and goes through untouched here.
    DesktopEvents events;
    for (const SDL_Event& in : inputs) {
        SDL_Event out[2];
        ASSERT_EQ(events.Translate(in, out), 1);
        EXPECT_EQ(memcmp(&out[0], &in, sizeof in), 0) << "button " << (int)in.jbutton.button;
    }
}

TEST(DesktopEvents, QuitSetsQuit)
{
    DesktopEvents events;
    EXPECT_FALSE(events.quit);
    SDL_Event out[2];
    // The quit leaves nothing in out, so the flag alone carries it to the caller.
    EXPECT_EQ(events.Translate(kit::TypeEvent(SDL_QUIT), out), 0);
    EXPECT_TRUE(events.quit);
    // Other events leave it set.
    events.Translate(KeyEvent(SDLK_SPACE, true), out);
    EXPECT_TRUE(events.quit);
}

TEST(DesktopEvents, ModifiersKeepKeysFromTheGame)
{
    // Left and right modifiers alike; Super arrives as Meta. Shift and the
    // lock keys change nothing.
    const struct {
        SDLKey key;
        // Flags joined with | become an int in C++, so they are kept as one and cast back to
        // SDLMod for the call.
        int mod;
        int button;
    } cases[] = {
        {SDLK_RETURN, KMOD_LALT, -1}, {SDLK_RETURN, KMOD_RALT, -1},
        {SDLK_KP_ENTER, KMOD_LALT, -1}, {SDLK_SPACE, KMOD_LCTRL, -1},
        {SDLK_TAB, KMOD_LALT, -1}, {SDLK_q, KMOD_LCTRL, -1}, {SDLK_q, KMOD_RCTRL, -1},
        {SDLK_w, KMOD_LCTRL, -1}, {SDLK_UP, KMOD_LMETA, -1}, {SDLK_ESCAPE, KMOD_RMETA, -1},
        {SDLK_x, KMOD_LCTRL, -1}, {SDLK_a, KMOD_LCTRL, -1}, {SDLK_s, KMOD_LCTRL, -1},
        {SDLK_p, KMOD_LALT | KMOD_LSHIFT, -1}, {SDLK_z, KMOD_LALT, -1},
        {SDLK_z, KMOD_LCTRL | KMOD_LALT, -1}, {SDLK_y, KMOD_LCTRL | KMOD_LMETA, -1},
        // Undo and redo, with either Ctrl.
        {SDLK_z, KMOD_LCTRL, BUTTON_B}, {SDLK_z, KMOD_RCTRL, BUTTON_B},
        {SDLK_y, KMOD_LCTRL, BUTTON_X}, {SDLK_y, KMOD_RCTRL, BUTTON_X},
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, BUTTON_X}, {SDLK_z, KMOD_RCTRL | KMOD_RSHIFT, BUTTON_X},
        // Keys as they are.
        {SDLK_RETURN, KMOD_NONE, BUTTON_A}, {SDLK_RETURN, KMOD_LSHIFT, BUTTON_A},
        {SDLK_LEFT, KMOD_NUM | KMOD_CAPS, BUTTON_LEFT}, {SDLK_z, KMOD_LSHIFT, BUTTON_B},
        {SDLK_y, KMOD_NONE, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " mod " << c.mod);
        // The rule for one press, with no memory of held keys; Translate below has to arrive at
        // the same button.
        EXPECT_EQ(ConsoleButtonForKeyPress(c.key, (SDLMod)c.mod), c.button);
        DesktopEvents events;
        SDL_Event out[2];
        // Ctrl+Y shows why the button must be remembered for its key: the press gives X, and the
        // release comes without Ctrl, when Y alone has no button, yet X must come up. The release
        // is written to out + 1 so that out[0] keeps the press for the checks.
        int n = events.Translate(KeyEvent(c.key, true, c.mod), out);
        // The release counts as the press did, whatever is held by then.
        int m = events.Translate(KeyEvent(c.key, false, KMOD_NONE), out + 1);
        // A press kept from the game keeps its release away too. After Alt+Return, the bare Return
        // going up would otherwise release A, which was never pressed.
        if (c.button < 0) {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(m, 0);
        } else {
            ASSERT_EQ(n, 1);
            ASSERT_EQ(m, 1);
            EXPECT_TRUE(IsConsoleButton(out[0], c.button, true));
            EXPECT_TRUE(IsConsoleButton(out[1], c.button, false));
        }
    }
}

TEST(DesktopEvents, KeysHeldBeforeAModifierStillRelease)
{
    DesktopEvents events;
    SDL_Event out[2];
    ASSERT_EQ(events.Translate(KeyEvent(SDLK_SPACE, true), out), 1);
    // Ctrl goes down; the window system repeats Space with Ctrl held.
    EXPECT_EQ(events.Translate(KeyEvent(SDLK_LCTRL, true, KMOD_LCTRL), out), 0);
    // Space is already down, so this is a repeat and gives nothing. It must not make the object
    // forget that Space pressed A, or the release would be lost and A would stay held.
    EXPECT_EQ(events.Translate(KeyEvent(SDLK_SPACE, true, KMOD_LCTRL), out), 0);
    ASSERT_EQ(events.Translate(KeyEvent(SDLK_SPACE, false, KMOD_LCTRL), out), 1);
    EXPECT_TRUE(IsConsoleButton(out[0], BUTTON_A, false));

    // Ctrl+Z, Ctrl let go first: Z's release is still B's.
    ASSERT_EQ(events.Translate(KeyEvent(SDLK_z, true, KMOD_LCTRL), out), 1);
    EXPECT_TRUE(IsConsoleButton(out[0], BUTTON_B, true));
    // Ctrl has no button of its own, and letting it go changes nothing for Z, which is still down.
    EXPECT_EQ(events.Translate(KeyEvent(SDLK_LCTRL, false), out), 0);
    ASSERT_EQ(events.Translate(KeyEvent(SDLK_z, false), out), 1);
    EXPECT_TRUE(IsConsoleButton(out[0], BUTTON_B, false));
}

// Shift is ignored, but the other modifiers must fit exactly: none of Ctrl and Alt with F11, and
// Alt without Ctrl for Enter.
TEST(DesktopEvents, F11AndAltEnterToggleFullscreen)
{
    const struct {
        SDLKey key;
        int mod;
        bool toggles;
    } cases[] = {
        {SDLK_F11, KMOD_NONE, true}, {SDLK_F11, KMOD_LSHIFT, true},
        {SDLK_RETURN, KMOD_LALT, true}, {SDLK_RETURN, KMOD_RALT, true},
        {SDLK_KP_ENTER, KMOD_LALT, true}, {SDLK_RETURN, KMOD_LALT | KMOD_LSHIFT, true},
        {SDLK_F11, KMOD_LALT, false}, {SDLK_F11, KMOD_LCTRL, false},
        {SDLK_RETURN, KMOD_LALT | KMOD_LCTRL, false}, {SDLK_RETURN, KMOD_LMETA, false},
        {SDLK_RETURN, KMOD_NONE, false}, {SDLK_F10, KMOD_NONE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " mod " << c.mod);
        EXPECT_EQ(IsFullscreenToggle(c.key, (SDLMod)c.mod), c.toggles);
        DesktopEvents events;
        SDL_Event out[2];
        int n = events.Translate(KeyEvent(c.key, true, c.mod), out);
        // Where nothing toggles, only the count is checked, since some of these keys are still
        // buttons: plain Return is A.
        EXPECT_EQ(events.fullscreenToggles, c.toggles ? 1 : 0);
        if (c.toggles) {
            EXPECT_EQ(n, 0); // never a console button as well
            EXPECT_EQ(events.Translate(KeyEvent(c.key, false, c.mod), out), 0);
            EXPECT_EQ(events.Translate(KeyEvent(c.key, true, c.mod), out), 0);
            // The field counts presses: 1 after the first, 2 once the key has gone up and down
            // again.
            EXPECT_EQ(events.fullscreenToggles, 2);
        }
    }
}

TEST(DesktopEvents, LosingTheKeyboardPressesStartOnce)
{
    const struct {
        Uint8 gain;
        // A set of flags, as one event can report several losses. Losing input focus or the active
        // state pauses, alone or joined with the mouse flag; the mouse flag by itself does not.
        Uint8 state;
        bool pauses;
    } cases[] = {
        {0, SDL_APPINPUTFOCUS, true},
        {0, SDL_APPACTIVE, true}, // minimised
        {0, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, true},
        {0, SDL_APPMOUSEFOCUS, false}, // the pointer merely left
        {1, SDL_APPINPUTFOCUS, false},
        {1, SDL_APPACTIVE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gain " << (int)c.gain << " state " << (int)c.state);
        DesktopEvents events;
        SDL_Event out[2];
        // The event itself always goes on, for the pointer.
        int n = events.Translate(FocusEvent(c.gain, c.state), out);
        EXPECT_EQ(events.focusPause, c.pauses);
        ASSERT_GE(n, 1);
        EXPECT_EQ(out[0].type, SDL_ACTIVEEVENT);
        if (!c.pauses) {
            EXPECT_EQ(n, 1);
            continue;
        }
        ASSERT_EQ(n, 2);
        EXPECT_TRUE(IsConsoleButton(out[1], BUTTON_START, true));
        // Minimised on top of losing focus: still one press.
        EXPECT_EQ(events.Translate(FocusEvent(0, SDL_APPACTIVE), out), 1);
        // Returns the release that matches the Start press and clears focusPause in the same call.
        // Until then a further loss adds no press, as the minimising above shows.
        EXPECT_TRUE(IsConsoleButton(events.ReleaseFocusPause(), BUTTON_START, false));
        EXPECT_FALSE(events.focusPause);
        // The next loss presses again.
        ASSERT_EQ(events.Translate(FocusEvent(0, SDL_APPINPUTFOCUS), out), 2);
        EXPECT_TRUE(IsConsoleButton(out[1], BUTTON_START, true));
    }
}

// The translation in front of a real Input, with real SDL events.
TEST(DesktopEvents, KeyboardDrivesInputAsTheConsoleWould)
{
    kit::GameRun run;
    Input* input = new Input(run.game);
    input->Poll();

    kit::Push(KeyEvent(SDLK_KP7, true));
    kit::Push(KeyEvent(SDLK_RETURN, true));
    input->Poll();
    // The single keypad key presses two directions at once, and its release further down lets go
    // of both.
    EXPECT_TRUE(input->WasPressed(KEY_UP));
    EXPECT_TRUE(input->WasPressed(KEY_LEFT));
    EXPECT_TRUE(input->WasPressed(KEY_A));

    // Key repeat while held: no release, no fresh press.
    kit::Push(KeyEvent(SDLK_RETURN, true));
    input->Poll();
    // The second down was dropped as a repeat, so A stays held without counting as pressed anew.
    EXPECT_TRUE(input->IsHeld(KEY_A));
    EXPECT_FALSE(input->WasPressed(KEY_A));

    kit::Push(KeyEvent(SDLK_KP7, false));
    kit::Push(KeyEvent(SDLK_RETURN, false));
    // Checked before the push, so that the true after the Poll can be put down to SDL_QUIT.
    EXPECT_FALSE(platform::QuitRequested());
    kit::Push(kit::TypeEvent(SDL_QUIT));
    // One Poll takes in both releases and the quit; the quit must not keep the releases from
    // Input.
    input->Poll();
    EXPECT_TRUE(input->WasReleased(KEY_UP));
    EXPECT_TRUE(input->WasReleased(KEY_LEFT));
    EXPECT_TRUE(input->WasReleased(KEY_A));
    EXPECT_TRUE(platform::QuitRequested());

    // The checks above are EXPECTs, which do not leave the test, so a failed one still gets here.
    // run is destroyed only after this, so the game handed to Input outlives it.
    delete input;
}

} // namespace
