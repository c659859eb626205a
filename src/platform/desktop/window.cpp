/*
 * Reaches the SDL 2 library behind sdl12-compat for window features that SDL 1.2 has no calls for.
 * Functions are looked up by name at run time, once, and the outcome is kept in statics, so a
 * failed lookup is not tried again. The window functions need the whole table of calls, while the
 * clipboard has a lookup of its own and works without the rest. Where SDL 2 or the window is out
 * of reach, each query falls back to a plain answer: false, or 60 for the refresh rate.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/presenter.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

namespace {

// The few SDL 2 types and calls needed, as SDL 2's headers declare them;
// SDL 2's own headers cannot be included beside SDL 1.2's.
struct Window20;
struct Renderer20;
// SDL 2 writes through pointers to this struct and the next, so field order and sizes must match
// its own.
struct DisplayMode20 {
    Uint32 format;
    int w;
    int h;
    int refresh_rate;
    void* driverdata;
};
struct RendererInfo20 {
    const char* name;
    Uint32 flags;
    Uint32 num_texture_formats;
    Uint32 texture_formats[16];
    int max_texture_width;
    int max_texture_height;
};
const Uint32 rendererPresentVsync20 = 0x00000004;

struct Sdl2 {
    Window20* (*GetWindow)();
    void (*SetWindowResizable)(Window20*, int);
    void (*SetWindowMinimumSize)(Window20*, int, int);
    Renderer20* (*GetRenderer)(Window20*);
    int (*RenderSetIntegerScale)(Renderer20*, int);
    int (*GetRendererInfo)(Renderer20*, RendererInfo20*);
    int (*GetWindowDisplayIndex)(Window20*);
    int (*GetCurrentDisplayMode)(int, DisplayMode20*);
};

// Stores null in *function when the name is missing, so a table may be left partly filled; Library
// hands it out only when every lookup succeeded.
template <typename F>
bool Find(void* library, const char* name, F* function)
{
    *function = reinterpret_cast<F>(dlsym(library, name));
    return *function != nullptr;
}

// The SDL 2 calls, or null when this SDL 1.2 is not sdl12-compat.
const Sdl2* Library()
{
    static Sdl2 calls;
    static int state = 0; // 0 not looked up, 1 found, -1 missing
    if (state == 0) {
        // Set before the lookups, so that any one failing leaves the state at missing.
        state = -1;
        // Already loaded by sdl12-compat: RTLD_NOLOAD only finds it.
        void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        // This name is exported by sdl12-compat itself, not by SDL 2, hence the search through the
        // whole process. The chain stops at the first name not found. The handle is never closed,
        // which keeps the pointers valid.
        if (sdl2 && Find(RTLD_DEFAULT, "SDL12COMPAT_GetWindow", &calls.GetWindow)
            && Find(sdl2, "SDL_SetWindowResizable", &calls.SetWindowResizable)
            && Find(sdl2, "SDL_SetWindowMinimumSize", &calls.SetWindowMinimumSize)
            && Find(sdl2, "SDL_GetRenderer", &calls.GetRenderer)
            && Find(sdl2, "SDL_RenderSetIntegerScale", &calls.RenderSetIntegerScale)
            && Find(sdl2, "SDL_GetRendererInfo", &calls.GetRendererInfo)
            && Find(sdl2, "SDL_GetWindowDisplayIndex", &calls.GetWindowDisplayIndex)
            && Find(sdl2, "SDL_GetCurrentDisplayMode", &calls.GetCurrentDisplayMode))
            state = 1;
    }
    return state == 1 ? &calls : nullptr;
}

// SDL 2's clipboard, which its X11 and Wayland drivers keep for the window
// system; null where SDL 2 is not behind SDL 1.2.
typedef int (*SetClipboardText20)(const char*);
SetClipboardText20 Clipboard()
{
    static SetClipboardText20 set = nullptr;
    static bool looked = false;
    if (!looked) {
        looked = true;
        void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (sdl2)
            Find(sdl2, "SDL_SetClipboardText", &set);
    }
    return set;
}

} // namespace

namespace desktop_window {

bool HasClipboard()
{
    return Clipboard() != nullptr;
}

bool CopyText(const char* text)
{
    SetClipboardText20 set = Clipboard();
    // SDL 2 returns 0 on success.
    return set && set(text) == 0;
}

// Needs the video mode set first, since the surface's size is read. That size becomes the smallest
// the window can shrink to.
bool MakeResizable()
{
    const Sdl2* sdl2 = Library();
    Window20* window = sdl2 ? sdl2->GetWindow() : nullptr;
    if (!window)
        return false;
    SDL_Surface* screen = SDL_GetVideoSurface();
    sdl2->SetWindowMinimumSize(window, screen->w, screen->h);
    sdl2->SetWindowResizable(window, 1);
    // Scales by whole factors only: a 320x240 picture in an 800x600 window is drawn at 640x480,
    // not at 2.5 times.
    if (Renderer20* renderer = sdl2->GetRenderer(window))
        sdl2->RenderSetIntegerScale(renderer, 1);
    return true;
}

void ToggleFullscreen()
{
    SDL_WM_ToggleFullScreen(SDL_GetVideoSurface());
    // The switch can lose the window's contents, and an unchanged frame would otherwise not be
    // presented again.
    presenter::Forget();
}

// Tells what the renderer reports, not whether presents really wait; FramePacer measures that by
// timing frames.
bool VsyncInEffect()
{
    const Sdl2* sdl2 = Library();
    Window20* window = sdl2 ? sdl2->GetWindow() : nullptr;
    Renderer20* renderer = window ? sdl2->GetRenderer(window) : nullptr;
    RendererInfo20 info;
    std::memset(&info, 0, sizeof info);
    return renderer && sdl2->GetRendererInfo(renderer, &info) == 0
           && (info.flags & rendererPresentVsync20) != 0;
}

int RefreshRate()
{
    const Sdl2* sdl2 = Library();
    Window20* window = sdl2 ? sdl2->GetWindow() : nullptr;
    DisplayMode20 mode;
    std::memset(&mode, 0, sizeof mode);
    // SDL 2 gives a rate of 0 when it is unspecified, which also leads to the fallback.
    if (window && sdl2->GetCurrentDisplayMode(sdl2->GetWindowDisplayIndex(window), &mode) == 0
        && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

} // namespace desktop_window
