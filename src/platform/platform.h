#pragma once

#include <SDL.h>

class Game;

// What the game needs of the machine it runs on. The console build passes
// SDL through as it is; the desktop build makes the keyboard, a gamepad and
// the window look like the console's joystick 0.
namespace platform {

// Called by main before SDL_Init: defaults for the SDL library's settings
// that the user has not set.
void BeforeInit();

// Called by main after SDL_Init.
void AfterInit();

// Opens the controls. Sets *joystick to SDL joystick 0, or to null where the
// machine does without one. Returns false when there are no usable controls.
bool OpenControls(SDL_Joystick** joystick);

// Like SDL_PollEvent, with the machine's controls reported as the console's
// joystick 0: button events with the console's button numbers, axis events.
int PollEvent(SDL_Event* event);

// Runs the game's frame loop (Game::Run, or the same Start, Frame and Stop
// driven by the machine's own frame clock).
void RunGame(Game* game);

// True once the player has asked the window system to close the game.
bool QuitRequested();

// Called by main after SDL_Quit: gives the machine back to whatever started
// the game. Returns only where there is nothing to hand back to.
void HandBack();

} // namespace platform
