#pragma once

// The window of the desktop game, reached through the SDL 2 library behind
// sdl12-compat, whose SDL 1.2 interface cannot resize a window that keeps its
// 320x240 screen. Where the game runs on another SDL 1.2 none of this is
// available and the window stays as SDL 1.2 made it.
namespace desktop_window {

// After SDL_SetVideoMode: the window may be resized and maximised (down to
// 320x240), and the picture is scaled by the largest whole number that fits,
// centred on black. Returns false where the SDL 2 window is out of reach.
bool MakeResizable();

// Switches between window and fullscreen on the desktop's resolution; the
// next frame is shown whole.
void ToggleFullscreen();

// True when presenting a frame waits for the display's vertical sync.
bool VsyncInEffect();

// The refresh rate of the window's display in Hz, 60 where unknown.
int RefreshRate();

// The window system's clipboard, through SDL 2: whether it is in reach, and
// one line of text put there (false if it could not be).
bool HasClipboard();
bool CopyText(const char* text);

} // namespace desktop_window
