// The console itself: its controls are SDL joystick 0, passed on as they are.
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/posix/executable_folder.h"

#include <unistd.h>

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

void ScreenOpened(SDL_Surface*)
{
}

bool OpenControls(SDL_Joystick** joystick)
{
    *joystick = SDL_JoystickOpen(0);
    return *joystick != 0;
}

void Present(SDL_Surface* screen)
{
    SDL_UpdateRect(screen, 0, 0, 0, 0);
}

int PollEvent(SDL_Event* event)
{
    return SDL_PollEvent(event);
}

Uint32 Ticks()
{
    return SDL_GetTicks();
}

bool QuitRequested()
{
    return false;
}

void HandBack()
{
    // The launcher replaces this process, started in its own folder with its
    // own path as its only argument. Neither result is examined: without a
    // launcher the game just ends.
    (void)!chdir("/usr/gp2x");
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", (char*)NULL);
}

const char* FontPath()
{
    return "Vera.ttf";
}

bool ChosenSeed(unsigned int*)
{
    return false;
}

Uint32 ChosenPoints()
{
    return 0;
}

bool ChosenDaily(Uint32*)
{
    return false;
}

// The console has no command line: no replay is chosen.
const char* ChosenReplay()
{
    return 0;
}

void RefuseReplay(const char*)
{
}

void ShareResult(const char*)
{
}

void ShareReplay(const char*)
{
}

// The console has no clipboard.
bool CanCopy()
{
    return false;
}

bool CopyText(const char*)
{
    return false;
}

void Announce(const char*)
{
}

void ScreenShown(int, Uint32)
{
}

void EndFrame()
{
}

// The game's own folder on the SD card, beside zarnel.gpe, where a player
// who copies the folder takes the saves along.
static std::string GameFolder()
{
    std::string folder = ExecutableFolder();
    return folder.empty() ? std::string(".") : folder.substr(0, folder.size() - 1);
}

std::string StateFolder(std::string*)
{
    return GameFolder();
}

std::string DataFolder(std::string*)
{
    return GameFolder();
}

} // namespace platform
