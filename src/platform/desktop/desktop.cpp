// Desktop machines: the keyboard or a gamepad stand in for the console's
// controls, in a scaled window that may be resized or made fullscreen.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "platform/daily.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/events.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/font.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/help_panel.h"
#include "platform/desktop/icon.h"
#include "platform/desktop/short_presses.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_scale.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

CommandLine options;
std::string fontPath;

const int defaultScale = 3;
// The window's scale as the game chooses it, from --scale or by default;
// 0 when the user's environment sets it.
int windowScale = 0;

DesktopEvents events;
SDL_Event pending[2];
int pendingCount = 0;
int pendingNext = 0;
bool pendingFromDevice = false; // pending stands for a key, gamepad button or hat
bool polling = false; // inside one Input::Poll: PollEvent has not yet said "no more"
ShortPresses taps;
std::deque<SDL_Event> afterHelp; // what came while F1's list showed, for the game
Uint32 heldStill = 0;            // milliseconds F1's list held the game still

bool pacing = false; // frames are paced by the clock, not by vsync
FramePacer pacer;    // at the display's refresh rate

// Windows that nobody sees have no display to keep pace with.
bool VideoIsHeadless()
{
    char name[32];
    if (!SDL_VideoDriverName(name, sizeof name))
        return true;
    return strcmp(name, "dummy") == 0 || strcmp(name, "offscreen") == 0;
}

bool pointerShown = false;

// The system pointer shows while the mouse is in use and hides again as soon
// as the keys or a gamepad are: a keyboard player never sees it.
void ShowPointerFor(const SDL_Event& event)
{
    bool show;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // A report of where a resting pointer is now, as when the window
        // opens or changes size, has no motion of its own: no use of the
        // mouse.
        if (!event.motion.xrel && !event.motion.yrel)
            return;
        show = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        show = true;
        break;
    case SDL_KEYDOWN:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYHATMOTION:
        show = false;
        break;
    default:
        return;
    }
    if (show != pointerShown) {
        SDL_ShowCursor(show ? 1 : 0);
        pointerShown = show;
    }
}

// Before the window opens, which is when sdl12-compat reads its scale: a
// window larger than the screen would leave its title bar out of reach.
void ChooseWindowScale()
{
    if (!windowScale)
        return;
    int scale = windowScale;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const SDL_VideoInfo* screen = SDL_GetVideoInfo();
        scale = FittingWindowScale(windowScale, screen->current_w, screen->current_h);
        if (scale < windowScale && options.scale > 0)
            fprintf(stderr, "zarnel: --scale %d does not fit the %dx%d screen; using %d\n", windowScale,
                    screen->current_w, screen->current_h, scale);
    }
    setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(scale).c_str(), 1);
}

} // namespace

namespace platform {

void ParseCommandLine(int argc, char** argv)
{
    options = ::ParseCommandLine(argc, argv);
    switch (options.action) {
    case CommandLine::HELP:
        fputs(CommandLineUsage().c_str(), stdout);
        exit(0);
    case CommandLine::VERSION:
        printf("zarnel %s\n", ZARNEL_VERSION);
        exit(0);
    case CommandLine::FAIL:
        fprintf(stderr, "%s\n", options.error.c_str());
        exit(2);
    case CommandLine::RUN:
        break;
    }
}

void BeforeInit()
{
    windowScale = options.scale;
    if (!windowScale && !getenv("SDL12COMPAT_WINDOW_SCALING"))
        windowScale = defaultScale;
    // Defaults only: a setting in the user's environment wins.
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    // Window systems only: without a display SDL 2 would fall back to its
    // invisible offscreen driver and the game would run unseen.
    setenv("SDL_VIDEODRIVER", "x11,wayland", 0);
    // Gamepads report SDL's standard button layout instead of raw numbers.
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
    // Before any window opens: without its font the game cannot start.
    FontPath();
}

void AfterInit()
{
    ChooseWindowScale();
    SDL_WM_SetCaption("Zarnel", "Zarnel");
    // SDL 1.2 takes the icon before the window opens.
    if (SDL_Surface* icon = CreateDesktopIcon()) {
        SDL_WM_SetIcon(icon, NULL);
        SDL_FreeSurface(icon);
    }
    // SDL_Init stops at the first subsystem that fails; a desktop without
    // sound still deserves its gamepad.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK))
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

const char* FontPath()
{
    if (fontPath.empty()) {
        std::string tried;
        fontPath = FindDesktopFont(&tried);
        if (fontPath.empty()) {
            fprintf(stderr, "%s\n", tried.c_str());
            exit(1);
        }
    }
    return fontPath.c_str();
}

bool ChosenSeed(unsigned int* seed)
{
    if (options.hasSeed)
        *seed = options.seed;
    return options.hasSeed;
}

Uint32 ChosenPoints()
{
    return (Uint32)options.points;
}

bool ChosenDaily(Uint32* day)
{
    if (!options.daily)
        return false;
    // Today is the day the game started: a daily begun before midnight
    // stays that day's.
    static long today = DayOfTime(time(NULL));
    *day = (Uint32)(options.day >= 0 ? options.day : today);
    return true;
}

// A terminal's player can copy the line from there.
void ShareResult(const char* line)
{
    if (line)
        printf("%s\n", line);
    fflush(stdout);
}

bool OpenControls(SDL_Joystick** joystick)
{
    *joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : 0;
    events.Reset(*joystick != 0);
    pendingCount = pendingNext = 0;
    polling = false;
    taps.Reset();
    afterHelp.clear();

    // The screen is open by now: the game is about to start.
    bool resizable = desktop_window::MakeResizable();
    if (options.fullscreen)
        desktop_window::ToggleFullscreen();
    pacing = !VideoIsHeadless();
    // SDL 2's software renderer reports vertical sync even when
    // sdl12-compat was told not to ask for it.
    const char* sync = getenv("SDL12COMPAT_SYNC_TO_VBLANK");
    bool vsync = resizable && sync && atoi(sync) != 0 && desktop_window::VsyncInEffect();
    // Under vertical sync the clock only stands by, a little faster than the
    // display, in case the driver does not really wait: pacing at the very
    // rate would fight the display's own and now and then miss a refresh.
    double period = (vsync ? 0.9 : 1.0) / desktop_window::RefreshRate();
    pacer.Start(std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(period)),
                FramePacer::Clock::now());

    pointerShown = false; // the game starts with it hidden
    // With no gamepad the keyboard stands in.
    return true;
}

int PollEvent(SDL_Event* event)
{
    if (!polling) {
        polling = true;
        taps.BeginPoll();
        // START went down for a focus loss in the previous poll: it comes up
        // in this one, a press the game has seen for exactly one frame.
        if (events.focusPause) {
            *event = events.ReleaseFocusPause();
            return 1;
        }
    }
    for (;;) {
        // What an earlier poll held over, then what this one translated.
        // Events a program passed on in the console's numbers already
        // arrive as the console would deliver them.
        SDL_Event next;
        bool device = taps.Due(&next);
        bool have = device;
        if (!have && pendingNext < pendingCount) {
            next = pending[pendingNext++];
            device = pendingFromDevice;
            have = true;
        }
        if (have) {
            if (!device || taps.Pass(next)) {
                *event = next;
                return 1;
            }
            continue;
        }
        SDL_Event raw;
        bool got = !events.focusPause && !afterHelp.empty();
        if (got) {
            raw = afterHelp.front();
            afterHelp.pop_front();
        } else if (!events.focusPause) {
            got = SDL_PollEvent(&raw) != 0;
        }
        if (!got) {
            // Whatever came after a focus loss waits for the next poll.
            polling = false;
            return 0;
        }
        ShowPointerFor(raw);
        pendingCount = events.Translate(raw, pending);
        pendingFromDevice = events.fromDevice;
        pendingNext = 0;
        for (; events.fullscreenToggles > 0; events.fullscreenToggles--)
            desktop_window::ToggleFullscreen();
        if (events.helpRequested) {
            events.helpRequested = false;
            heldStill += help_panel::Show(SDL_GetVideoSurface(), FontPath(), &afterHelp);
        }
    }
}

Uint32 Ticks()
{
    // The time F1's list showed passes in no frame: the game stood still.
    return SDL_GetTicks() - heldStill;
}

bool QuitRequested()
{
    return events.quit;
}

void HandBack()
{
    // A desktop game was started by the player's shell or menu: just end.
}

void Announce(const char*)
{
}

void EndFrame()
{
    if (pacing)
        std::this_thread::sleep_until(pacer.End(FramePacer::Clock::now()));
}

std::string StateFolder(std::string* problem)
{
    return XdgStateFolder(problem);
}

std::string DataFolder(std::string* problem)
{
    return XdgDataFolder(problem);
}

} // namespace platform
