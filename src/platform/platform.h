#pragma once

#include <SDL.h>

#include "platform/frame_loop.h"

// What the game needs of the machine it runs on, one flavour per folder: the
// console (console/) passes SDL through as it is; the desktop (desktop/) and
// the browser (web/) make the keyboard, a gamepad and the pointer look like
// the console's joystick 0, and the browser also stands in for SDL's video
// and SDL_ttf.
namespace platform {

// Called by main first, with its arguments. The desktop reads its options
// here and ends the process for --help, --version or a bad option; the
// console reads no command line.
void ParseCommandLine(int argc, char** argv);

// Called by main before SDL_Init: defaults for the SDL library's settings
// that the user has not set.
void BeforeInit();

// Called by main after SDL_Init.
void AfterInit();

// Called by the Game as soon as SDL_SetVideoMode has opened its screen: the
// desktop makes its window resizable, fullscreen if the player asked, and
// paces frames by the display; the console and the browser need nothing.
void ScreenOpened(SDL_Surface* screen);

// Opens the controls. Sets *joystick to SDL joystick 0, or to null where the
// machine does without one. Returns false when there are no usable controls.
bool OpenControls(SDL_Joystick** joystick);

// Shows the frame drawn on the game's screen: the whole screen through
// SDL_UpdateRect on the console; on the desktop and in the browser only when
// its pixels differ from the frame last shown.
void Present(SDL_Surface* screen);

// Like SDL_PollEvent, with the machine's controls reported as the console's
// joystick 0: button events with the console's button numbers, axis events.
int PollEvent(SDL_Event* event);

// Runs the game's frame loop: the loop's own Run, or its Start, Frame and
// Stop driven by the machine's own frame clock.
void RunGame(FrameLoop* loop);

// The milliseconds the game's frame loop measures: SDL_GetTicks, less the
// time the desktop's list of controls (F1) held the game still.
Uint32 Ticks();

// True once the player has asked the window system to close the game.
bool QuitRequested();

// Called by main after SDL_Quit: gives the machine back to whatever started
// the game. Returns only where there is nothing to hand back to.
void HandBack();

// The font file the menu opens: "Vera.ttf" in the working directory on the
// console; found on the desktop, which ends the process with status 1 when
// there is none.
const char* FontPath();

// True, with *seed set, when the player chose the seed of the random
// generator; otherwise the game seeds it with the time.
bool ChosenSeed(unsigned int* seed);

// The puzzle the player chose to start with, dealt at once instead of the
// main menu: a size from fewestChosenPoints to mostPoints (rules/limits.h),
// or 0 for none chosen.
Uint32 ChosenPoints();
// True, with *day set (days since 1970-01-01, UTC), when the player chose a
// day's daily puzzle: today's unless another day was named.
bool ChosenDaily(Uint32* day);

// The replay code the player chose to watch at the start (--replay CODE,
// ?replay=CODE), or null for none; null too once the code was refused.
const char* ChosenReplay();
// The game cannot watch the chosen replay, for the reason given: the
// desktop says so in one line on standard error and ends with status 2
// (the game checks before it opens its window); the page says so in its
// note and starts on the main menu.
void RefuseReplay(const char* why);

// Offers the result of a daily puzzle, one line, for the player to share
// (the page's "Copy result"); null takes the offer back.
void ShareResult(const char* line);
// Offers a solve's replay code to share (the page's "Copy replay"; the
// desktop prints it); null takes the offer back.
void ShareReplay(const char* code);

// Whether the machine has a clipboard the game can copy to (the desktop's
// window system); and copies one line of text there: false if it could not.
bool CanCopy();
bool CopyText(const char* text);

// Says what a screen just told the player to those who may not see it: the
// browser's live region for screen readers. Nothing where the screen is all.
void Announce(const char* text);

// What the game shows, for a page's own buttons and its live region. The
// numbers are the menu's own for its screens (menu/menu.h), so that the game
// passes its screen as it is; any other number is a menu screen of its own.
enum Screen {
    SHOWN_PLAY = 0,      // the puzzle, no menu screen over it
    SHOWN_MAIN_MENU = 1,
    SHOWN_PAUSE = 2,
    SHOWN_SOLVED = 3,
    // A replay watched, no menu screen over it: START pauses it, B ends it.
    SHOWN_WATCHING = 100
};
// Called each time the game shows a screen, deals counting the puzzles dealt
// so far: play after a new deal is a new puzzle. Nothing where the screen is
// all.
void ScreenShown(int screen, Uint32 deals);

// Called once per frame after it is presented and before its time is
// measured. The desktop waits out the rest of the display's frame where no
// vertical sync does; the console runs on at once.
void EndFrame();

} // namespace platform
