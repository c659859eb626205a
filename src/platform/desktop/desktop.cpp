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

#include "platform/console_buttons.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/events.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/font.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/help_panel.h"
#include "platform/desktop/icon.h"
#include "platform/desktop/presenter.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_scale.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/windowed/edge_queue.h"
#include "rules/daily.h"

namespace {

CommandLine options;
std::string fontPath;

const int defaultScale = 3;
// The window's scale as the game chooses it, from --scale or by default;
// 0 when the user's environment sets it.
int windowScale = 0;

DesktopEvents events;
EdgeQueue queue;                 // the game's events, at most one edge a button a frame
std::deque<SDL_Event> afterHelp; // what came while F1's list showed, for the game
Uint32 heldStill = 0;            // milliseconds F1's list held the game still

bool resizable = false; // sdl12-compat's window could be made resizable
bool pacing = false;    // frames are paced by the clock, not by vsync
bool vsync = false;     // presenting a frame waits for the display
FramePacer pacer;       // at the display's refresh rate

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
// The scale the game chooses (--scale, the default) and one set in the
// environment are both brought down to the largest whole scale that fits.
void ChooseWindowScale()
{
    const SDL_VideoInfo* screen = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetVideoInfo() : nullptr;
    int width = screen ? screen->current_w : 0, height = screen ? screen->current_h : 0;
    if (!windowScale) {
        const char* setting = getenv("SDL12COMPAT_WINDOW_SCALING");
        int scale = setting ? FittingScaleSetting(setting, width, height) : 0;
        if (scale) {
            fprintf(stderr, "zarnel: SDL12COMPAT_WINDOW_SCALING=%s does not fit the %dx%d screen; using %d\n",
                    setting, width, height, scale);
            setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(scale).c_str(), 1);
        }
        return;
    }
    int scale = FittingWindowScale(windowScale, width, height);
    if (scale < windowScale && options.scale > 0)
        fprintf(stderr, "zarnel: --scale %d does not fit the %dx%d screen; using %d\n", windowScale, width,
                height, scale);
    setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(scale).c_str(), 1);
}

// The next event from the window system, or from what came while F1's list
// showed, which goes first.
bool NextRawEvent(SDL_Event* event)
{
    if (afterHelp.empty())
        return SDL_PollEvent(event) != 0;
    *event = afterHelp.front();
    afterHelp.pop_front();
    return true;
}

// Translates an event from the window system and queues what it means for
// the game. Keys, gamepad buttons, the hat and mouse buttons are edges of
// their buttons; events a program passed on in the console's numbers
// already arrive as the console would deliver them.
void Queue(const SDL_Event& raw)
{
    ShowPointerFor(raw);
    if (raw.type == SDL_VIDEOEXPOSE || raw.type == SDL_VIDEORESIZE
        || (raw.type == SDL_ACTIVEEVENT && raw.active.gain && (raw.active.state & SDL_APPACTIVE)))
        presenter::Forget(); // the window shows nothing, or must show it anew
    SDL_Event out[2];
    int n = events.Translate(raw, out);
    for (int i = 0; i < n; i++) {
        const SDL_Event& e = out[i];
        if (e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) {
            // START for a focus loss comes with the window's event.
            bool edge = events.fromDevice || raw.type == SDL_ACTIVEEVENT;
            queue.Push(e, edge ? e.jbutton.button : (int)EdgeQueue::NO_BUTTON, e.type == SDL_JOYBUTTONDOWN);
        } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            queue.Push(e, EdgeQueue::POINTER + (e.button.button & 7), e.type == SDL_MOUSEBUTTONDOWN);
        } else {
            queue.Push(e, EdgeQueue::NO_BUTTON, false);
        }
    }
    // The START that a focus loss pressed comes up in the next frame: the
    // game sees it pressed for exactly one frame, and whatever came after
    // the loss waits behind it.
    if (events.focusPause)
        queue.Push(events.ReleaseFocusPause(), BUTTON_START, false);
    for (; events.fullscreenToggles > 0; events.fullscreenToggles--)
        desktop_window::ToggleFullscreen();
    if (events.helpRequested) {
        events.helpRequested = false;
        heldStill += help_panel::Show(SDL_GetVideoSurface(), platform::FontPath(), &afterHelp);
    }
}

// The window as the player asked for it: resizable where sdl12-compat lets
// it be, fullscreen with --fullscreen. Sets resizable.
void OpenWindow()
{
    resizable = desktop_window::MakeResizable();
    if (options.fullscreen)
        desktop_window::ToggleFullscreen();
}

// Frames paced by the display's refresh where someone sees the window; one
// that nobody sees is neither paced nor compared.
void StartPacing()
{
    pacing = !VideoIsHeadless();
    presenter::SetSeen(pacing);
    // SDL 2's software renderer reports vertical sync even when
    // sdl12-compat was told not to ask for it.
    const char* sync = getenv("SDL12COMPAT_SYNC_TO_VBLANK");
    vsync = resizable && sync && atoi(sync) != 0 && desktop_window::VsyncInEffect();
    // Under vertical sync the clock only stands by after a frame shown, a
    // little faster than the display, in case the driver does not really
    // wait: pacing at the very rate would fight the display's own and now
    // and then miss a refresh. A frame not shown waits for nothing but the
    // clock, a whole period.
    double period = 1.0 / desktop_window::RefreshRate();
    typedef std::chrono::duration<double> Seconds;
    pacer.Start(std::chrono::duration_cast<FramePacer::Clock::duration>(Seconds(period)),
                std::chrono::duration_cast<FramePacer::Clock::duration>(Seconds((vsync ? 0.9 : 1.0) * period)),
                FramePacer::Clock::now());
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
    // The window's class, whatever the program file is called: the menu
    // entry's StartupWMClass ties the window to its launcher.
    setenv("SDL_VIDEO_X11_WMCLASS", "zarnel", 0);
    // Before any window opens: without its font the game cannot start.
    FontPath();
}

void AfterInit()
{
    ChooseWindowScale();
    // The title names the key that lists every control and the one that
    // opens More: a player learns them without reading anything.
    SDL_WM_SetCaption("Zarnel (F1: controls, Tab: more)", "Zarnel");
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

const char* ChosenReplay()
{
    return options.replay.empty() ? nullptr : options.replay.c_str();
}

void RefuseReplay(const char* why)
{
    // A code pasted from a message can be long: the start and the end of
    // it say which one it was.
    std::string code = options.replay;
    if (code.size() > 40)
        code = code.substr(0, 24) + "..." + code.substr(code.size() - 12);
    fprintf(stderr, "zarnel: cannot watch the replay '%s': %s\n", code.c_str(), why);
    exit(2);
}

// A terminal's player can copy the line from there.
void ShareResult(const char* line)
{
    if (line)
        printf("%s\n", line);
    fflush(stdout);
}

// The code alone on its line, ready for zarnel --replay.
void ShareReplay(const char* code)
{
    if (code)
        printf("%s\n", code);
    fflush(stdout);
}

void ScreenOpened(SDL_Surface*)
{
    OpenWindow();
    StartPacing();
    pointerShown = false; // the Game hides it as its screen opens
}

bool OpenControls(SDL_Joystick** joystick)
{
    *joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : 0;
    events.Reset(*joystick != 0);
    queue.Reset();
    afterHelp.clear();
    // With no gamepad the keyboard stands in.
    return true;
}

void Present(SDL_Surface* screen)
{
    presenter::Present(screen);
}

int PollEvent(SDL_Event* event)
{
    // Everything the window system has now joins the queue, behind what
    // waits there already.
    SDL_Event raw;
    while (NextRawEvent(&raw))
        Queue(raw);
    return queue.Next(event) ? 1 : 0;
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

// Only a window someone sees has a window system's clipboard behind it.
bool CanCopy()
{
    return !VideoIsHeadless() && desktop_window::HasClipboard();
}

bool CopyText(const char* text)
{
    return CanCopy() && desktop_window::CopyText(text);
}

void Announce(const char*)
{
}

void ScreenShown(int, Uint32)
{
}

void EndFrame()
{
    if (pacing)
        std::this_thread::sleep_until(pacer.End(FramePacer::Clock::now(), vsync && presenter::Shown()));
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
