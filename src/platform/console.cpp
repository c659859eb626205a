// The console itself: its controls are SDL joystick 0, passed on as they are.
#include "platform/platform.h"

namespace platform {

void ParseCommandLine(int, char**)
{
}

void BeforeInit()
{
}

void AfterInit()
{
}

bool OpenControls(SDL_Joystick** joystick)
{
    *joystick = SDL_JoystickOpen(0);
    return *joystick != 0;
}

int PollEvent(SDL_Event* event)
{
    return SDL_PollEvent(event);
}

bool QuitRequested()
{
    return false;
}

const char* FontPath()
{
    return "Vera.ttf";
}

bool ChosenSeed(unsigned int*)
{
    return false;
}

void EndFrame()
{
}

} // namespace platform
