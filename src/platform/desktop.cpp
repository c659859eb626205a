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
