// The browser: keys, a gamepad, the mouse and touch stand in for the
// console's controls; the browser's animation frames drive the game.
#include <emscripten.h>
#include <math.h>
#include <string.h>

#include <string>

#include "platform/console_buttons.h"
#include "platform/platform.h"
#include "platform/web/events.h"
#include "platform/web/page.h"
#include "rules/limits.h"

namespace {

WebEvents events;
bool listening = false;

bool running = false; // the frame loop runs: keys are the game's
bool replayRefused = false; // the address's replay code was refused
platform::FrameLoop* game = 0;

// The screen the game shows, and the puzzles dealt by then.
int screenShown = platform::SHOWN_PLAY;
Uint32 dealsShown = 0;

// A page position in screen pixels, whatever size the page shows the
// canvas at, unclamped (a drag may go past the edges); false when it lies
// outside the canvas.
bool ToScreen(long clientX, long clientY, int* x, int* y)
{
    double r[4];
    zarnel_canvas_box(r);
    if (r[2] <= 0 || r[3] <= 0)
        return false;
    double fx = (clientX - r[0]) * 320.0 / r[2], fy = (clientY - r[1]) * 240.0 / r[3];
    *x = (int)floor(fx);
    *y = (int)floor(fy);
    return fx >= 0 && fy >= 0 && fx < 320 && fy < 240;
}

bool pointerHeld = false;

// The page's pointer actions (zarnel_mouse, zarnel_touch).
enum { PAGE_DOWN = 0, PAGE_MOVE = 1, PAGE_UP = 2 };

// Presses start on the canvas; moves and the release follow the pointer
// anywhere once it is held.
void PointerAt(int action, long clientX, long clientY)
{
    int x, y;
    bool inside = ToScreen(clientX, clientY, &x, &y);
    if (action == PAGE_DOWN) {
        if (!inside)
            return;
        pointerHeld = true;
        events.Pointer(WebEvents::POINTER_MOVE, x, y);
        events.Pointer(WebEvents::POINTER_DOWN, x, y);
    } else if (action == PAGE_MOVE) {
        if (inside || pointerHeld)
            events.Pointer(WebEvents::POINTER_MOVE, x, y);
    } else if (pointerHeld) {
        pointerHeld = false;
        events.Pointer(WebEvents::POINTER_UP, x, y);
    }
}

long touchId = -1; // the touch that plays; others are ignored
long touchX = 0, touchY = 0; // where it was last, in the page

// A second finger while the first is down: the two pinch, until both have
// lifted. Positions in screen pixels, the first finger's and the second's.
bool pinching = false;
long pinchId[2] = {-1, -1};
int pinchX[2], pinchY[2];

void PinchTouch(int action, long id, long clientX, long clientY)
{
    int which = id == pinchId[0] ? 0 : id == pinchId[1] ? 1 : -1;
    if (which < 0)
        return;
    if (action == PAGE_MOVE) {
        ToScreen(clientX, clientY, &pinchX[which], &pinchY[which]);
        if (pinchId[0] >= 0 && pinchId[1] >= 0)
            events.PinchMove(pinchX[0], pinchY[0], pinchX[1], pinchY[1]);
        return;
    }
    // One finger up ends the pinch; the other plays nothing until it lifts.
    pinchId[which] = -1;
    events.PinchEnd();
    pinching = pinchId[0] >= 0 || pinchId[1] >= 0;
}

// Wheel travel not yet a notch, in CSS pixels; negative toward the player.
double wheelTravel = 0;

// The first gamepad with the standard layout; others are not mapped. Read
// only once the browser has told of one: reading costs the page a good part
// of a still frame.
void SampleGamepad()
{
    static bool had = false;
    if (!had && !zarnel_gamepads_seen())
        return;
    bool pressed[64];
    double axes[64];
    int counts[2];
    int found = zarnel_standard_gamepad(pressed, axes, 64, counts);
    if (found < 0)
        return;
    if (found) {
        events.Gamepad(pressed, counts[0], axes, counts[1]);
        had = true;
        return;
    }
    if (had)
        events.GamepadGone();
    had = false;
}

// Leaving the page, nothing held stays held: its release would go unheard.
void ReleaseAll()
{
    events.ReleaseAll();
    pointerHeld = false;
    touchId = -1;
    pinching = false;
    pinchId[0] = pinchId[1] = -1;
    wheelTravel = 0;
}

void Listen()
{
    if (listening)
        return;
    listening = true;
    zarnel_listen();
}

// Starts the game and hands its frames to the browser (zarnel_frame).
void StartLoop()
{
    game->Start();
    if (game->Finished()) {
        game->Stop();
        zarnel_game_ended();
        return;
    }
    running = true;
    zarnel_start_frames();
}

// The page's buttons: console buttons pressed together and released
// together, through the same queue as the keys.
void Tap(int first, int second = -1)
{
    if (!running)
        return;
    int buttons[2] = {first, second};
    events.Tap(buttons, second < 0 ? 1 : 2);
}

// What the live region says as the game shows screen, or null.
const char* WordsFor(int screen, bool dealt)
{
    switch (screen) {
    case platform::SHOWN_PAUSE:
        return "Paused";
    case platform::SHOWN_SOLVED:
        return "Well Done!";
    case platform::SHOWN_MAIN_MENU:
        return "Main menu";
    case platform::SHOWN_PLAY:
        // A deal from the main menu comes after its screen: no words.
        if (screenShown == platform::SHOWN_PAUSE)
            return dealt ? "Reset: a new puzzle" : "Resumed";
        if (screenShown == platform::SHOWN_SOLVED && dealt)
            return "New game: a new puzzle";
        return 0;
    case platform::SHOWN_WATCHING:
        return "Watching a replay";
    default:
        return 0;
    }
}

// The page's name for a screen, for its buttons.
const char* PageName(int screen)
{
    switch (screen) {
    case platform::SHOWN_PLAY: return "play";
    case platform::SHOWN_WATCHING: return "watch";
    case platform::SHOWN_MAIN_MENU: return "main";
    case platform::SHOWN_PAUSE: return "pause";
    case platform::SHOWN_SOLVED: return "solved";
    default: return "menu";
    }
}

} // namespace

namespace platform {

void BeforeInit()
{
}

void AfterInit()
{
}

// The page's canvas is the screen (video.cpp), its frames paced by the
// browser.
void ScreenOpened(SDL_Surface*)
{
}

bool OpenControls(SDL_Joystick** joystick)
{
    *joystick = 0;
    events.Reset();
    Listen();
    return true;
}

int PollEvent(SDL_Event* event)
{
    return events.Poll(event);
}

Uint32 Ticks()
{
    return SDL_GetTicks();
}

bool QuitRequested()
{
    return false;
}

// A page has nothing to hand back to: the page itself says the game ended.
void HandBack()
{
}

// A page has no command line: its options are in its address. Its font is
// built in (text.cpp); its frames are paced by the browser.
void ParseCommandLine(int, char**)
{
}

const char* FontPath()
{
    return "Vera.ttf";
}

bool ChosenSeed(unsigned int* seed)
{
    return zarnel_address_seed(seed) != 0;
}

Uint32 ChosenPoints()
{
    return (Uint32)zarnel_address_points(fewestChosenPoints, mostPoints);
}

bool ChosenDaily(Uint32* day)
{
    int chosen = zarnel_address_daily();
    if (chosen < 0)
        return false;
    *day = (Uint32)chosen;
    return true;
}

// Read from the address once; a code refused is read no more.
const char* ChosenReplay()
{
    static bool read = false;
    static bool given = false;
    static std::string code;
    if (!read) {
        read = true;
        int length = zarnel_address_replay(0, 0);
        if (length >= 0) {
            code.resize((size_t)length);
            if (length > 0)
                zarnel_address_replay(&code[0], length);
            given = true;
        }
    }
    if (!given || replayRefused)
        return 0;
    return code.c_str();
}

void RefuseReplay(const char* why)
{
    if (replayRefused)
        return;
    replayRefused = true;
    zarnel_refuse_replay(why);
}

void ShareResult(const char* line)
{
    zarnel_share_result(line);
}

void ShareReplay(const char* code)
{
    zarnel_share_replay(code);
}

// The page offers its own "Copy result" for the line ShareResult gives it.
bool CanCopy()
{
    return false;
}

bool CopyText(const char*)
{
    return false;
}

void Announce(const char* text)
{
    zarnel_announce(text);
}

void ScreenShown(int screen, Uint32 deals)
{
    // The screen the game starts on goes unsaid, but for a game given back
    // on the pause screen: the page says what it is.
    const char* words = WordsFor(screen, deals != dealsShown);
    if (words && (running || screen == SHOWN_PAUSE))
        zarnel_announce(words);
    screenShown = screen;
    dealsShown = deals;
    zarnel_screen_shown(PageName(screen));
}

void EndFrame()
{
}

// Called from main: main's own stack ends here, and the game lives on with
// the page, its frames the browser's.
void RunGame(FrameLoop* loop)
{
    game = loop;
    StartLoop();
    emscripten_exit_with_live_runtime();
}

} // namespace platform

// One frame of the game, at each of the browser's animation frames while
// the game runs (zarnel_start_frames).
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_frame()
{
    if (!running)
        return;
    SampleGamepad();
    game->Frame();
    if (game->Finished()) {
        running = false;
        zarnel_stop_frames();
        game->Stop();
        zarnel_game_ended();
    }
}

// The page's buttons, each pressed and released as the console's: Pause is
// START, Undo B, Redo X, Info and More SELECT, Solve L and R together.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_pause()
{
    Tap(BUTTON_START);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_press_b()
{
    Tap(BUTTON_B);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_press_x()
{
    Tap(BUTTON_X);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_press_select()
{
    Tap(BUTTON_SELECT);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_press_l_and_r()
{
    Tap(BUTTON_L, BUTTON_R);
}

// Another tab took the game over: this one pauses and saves nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_yield()
{
    if (game && running) {
        ReleaseAll();
        game->Yield();
    }
}

// This tab takes the game over ("Play here", or the tab got the focus):
// the stored game first, so that this tab never writes its older one over
// it.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_take_over()
{
    if (game && running)
        game->TakeOver();
}

// The page's + and - buttons: notches of the wheel over the middle of the
// screen.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_zoom(int notches)
{
    if (running)
        events.Wheel(notches, 159, 119);
}

// The page's "Play again" after "Exit": a fresh start of the same Game.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_play_again()
{
    if (game && game->Finished())
        StartLoop();
}

// The page's events (library.js, zarnel_listen), as the browser gives them.

// Keys reach the game only while the canvas has the focus: the page's own
// buttons take theirs as on any page. code and key are the DOM event's;
// nonzero when the page is to leave the key alone (preventDefault).
extern "C" EMSCRIPTEN_KEEPALIVE int zarnel_key(int down, const char* code, const char* key, int shift,
                                               int ctrl, int alt, int meta)
{
    // Once the game has ended the page's own buttons take the keys.
    if (!running)
        return 0;
    // Tab is SELECT; Shift+Tab, SELECT too on the desktop, is the way out
    // of the game to the page's controls, so that the keyboard is not trapped.
    if (down && strcmp(code, "Tab") == 0 && shift && !alt && !ctrl && !meta) {
        zarnel_leave_game();
        return 1;
    }
    int mod = (alt ? KMOD_ALT : 0) | (ctrl ? KMOD_CTRL : 0) | (meta ? KMOD_META : 0) |
              (shift ? KMOD_SHIFT : 0);
    return events.Key(code, key, down != 0, mod) ? 1 : 0;
}

// A mouse button went down on the canvas (action 0), or the mouse moved (1)
// or a button came up (2) anywhere on the page; client coordinates in whole
// CSS pixels. The left button alone presses.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_mouse(int action, int button, long clientX, long clientY)
{
    if (button != 0 && action != PAGE_MOVE)
        return;
    PointerAt(action, clientX, clientY);
}

// A touch on the canvas began (0), moved (1), or ended or was cancelled
// (2). The first touch plays until it ends; a second one while it is down
// makes the two a pinch.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_touch(int action, long id, long clientX, long clientY)
{
    if (pinching) {
        PinchTouch(action, id, clientX, clientY);
        return;
    }
    if (action == PAGE_DOWN) {
        if (touchId >= 0) {
            // The first finger lets go where it is, and the two pinch.
            PointerAt(PAGE_UP, touchX, touchY);
            pinching = true;
            pinchId[0] = touchId;
            pinchId[1] = id;
            touchId = -1;
            ToScreen(touchX, touchY, &pinchX[0], &pinchY[0]);
            ToScreen(clientX, clientY, &pinchX[1], &pinchY[1]);
            events.PinchStart(pinchX[0], pinchY[0], pinchX[1], pinchY[1]);
            return;
        }
        touchId = id;
    } else if (id != touchId) {
        return;
    } else if (action != PAGE_MOVE) {
        touchId = -1;
    }
    touchX = clientX;
    touchY = clientY;
    PointerAt(action, clientX, clientY);
}

// The wheel on the canvas, or a touchpad's scroll or pinch (which the
// browser sends as a wheel with Ctrl), zooms around the pointer: a notch per
// 100 pixels of travel (a mouse's notch in the common browsers), per 25 of a
// pinch. deltaMode is the DOM's: pixels (0), lines (1) or pages (2).
// Nonzero when the page is to leave the wheel alone.
extern "C" EMSCRIPTEN_KEEPALIVE int zarnel_wheel(long clientX, long clientY, double deltaY, int deltaMode,
                                                 int ctrl)
{
    if (!running)
        return 0;
    int x, y;
    if (!ToScreen(clientX, clientY, &x, &y))
        return 0;
    double travel = deltaY;
    if (deltaMode == 1)
        travel *= 100.0 / 3;
    else if (deltaMode == 2)
        travel *= 100.0;
    if ((travel < 0) != (wheelTravel < 0))
        wheelTravel = 0;
    wheelTravel += travel;
    double notch = ctrl ? 25.0 : 100.0;
    int notches = (int)(wheelTravel / notch);
    wheelTravel -= notches * notch;
    // Away from the player (deltaY below 0) zooms in.
    if (notches)
        events.Wheel(-notches, x, y);
    // The page neither scrolls nor zooms under the wheel on the game.
    return 1;
}

// The window or, heard in the capture phase, the canvas losing the focus: a
// key's release would go elsewhere.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_blur()
{
    ReleaseAll();
    // Another tab getting the focus next takes the game over from what is
    // stored: this one's latest goes there first.
    if (game && running)
        game->SaveNow();
}

// A page hidden during play (another tab, the phone's home screen) pauses
// the game, as a desktop window losing the keyboard does. Its frames stop
// while it is hidden, and a closed page runs none at all: the game in
// progress is saved at once, and the pause screen is there when it shows
// again.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_hidden()
{
    if (game && running) {
        ReleaseAll();
        const int start = BUTTON_START;
        events.Tap(&start, 1);
        game->SaveNow();
    }
}

// The page is being left: the game in progress is saved, and the page asks
// nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void zarnel_unload()
{
    if (game && running)
        game->SaveNow();
}
