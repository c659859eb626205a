// Desktop machines: the keyboard or a gamepad stand in for the console's
// controls, in a scaled window.
#include <stdlib.h>

#include "platform/desktop_events.h"
#include "platform/platform.h"

namespace {

DesktopEvents events;
SDL_Event pending[2];
int pendingCount = 0;
int pendingNext = 0;
bool pointerShown = false;
int pointerX = -1, pointerY = -1; // where the last motion left the pointer

// The system pointer shows while the mouse is in use and hides again as soon
// as the keys or a gamepad are: a keyboard player never sees it.
void ShowPointerFor(const SDL_Event& event)
{
    bool show;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // A report of where the pointer rests, as when the window opens, is
        // no use of the mouse.
        show = pointerX >= 0 && (event.motion.x != pointerX || event.motion.y != pointerY);
        pointerX = event.motion.x;
        pointerY = event.motion.y;
        if (!show)
            return;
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

} // namespace

namespace platform {

void BeforeInit()
{
    // Defaults only: a setting in the user's environment wins.
    setenv("SDL12COMPAT_WINDOW_SCALING", "3", 0);
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    // Window systems only: without a display SDL 2 would fall back to its
    // invisible offscreen driver and the game would run unseen.
    setenv("SDL_VIDEODRIVER", "x11,wayland", 0);
    // Gamepads report SDL's standard button layout instead of raw numbers.
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
}

void AfterInit()
{
    SDL_WM_SetCaption("Zarnel", "Zarnel");
    // SDL_Init stops at the first subsystem that fails; a desktop without
    // sound still deserves its gamepad.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK))
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

bool OpenControls(SDL_Joystick** joystick)
{
    *joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : 0;
    events.Reset(*joystick != 0);
    pendingCount = pendingNext = 0;
    pointerShown = false; // the game starts with it hidden
    pointerX = pointerY = -1;
    // With no gamepad the keyboard stands in.
    return true;
}

int PollEvent(SDL_Event* event)
{
    for (;;) {
        if (pendingNext < pendingCount) {
            *event = pending[pendingNext++];
            return 1;
        }
        SDL_Event raw;
        if (!SDL_PollEvent(&raw))
            return 0;
        ShowPointerFor(raw);
        pendingCount = events.Translate(raw, pending);
        pendingNext = 0;
    }
}

bool QuitRequested()
{
    return events.quit;
}

void HandBack()
{
    // A desktop game was started by the player's shell or menu: just end.
}

} // namespace platform
