#include "platform/desktop/presenter.h"

#include "platform/windowed/screen_changes.h"

namespace {

ScreenChanges changes;
const SDL_Surface* lastScreen = nullptr; // the screen changes compares
bool shown = true;
bool seen = true;

} // namespace

namespace presenter {

void Present(SDL_Surface* screen)
{
    if (!seen) {
        shown = true;
        return;
    }
    if (screen != lastScreen) {
        lastScreen = screen;
        changes.Forget();
    }
    SDL_Rect rects[ScreenChanges::MAX_RECTS];
    shown = changes.Take(screen, rects) > 0;
    // A frame that changed is shown whole, even when only the cursor moved:
    // sdl12-compat shows a part of the screen (SDL_UpdateRects) only once a
    // display period has passed since its last present, at a later event
    // pump, and every present redraws the whole window anyway. Measured,
    // the parts alone cost no less a present (bench/README.md).
    if (shown)
        SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void Forget()
{
    changes.Forget();
}

bool Shown()
{
    return shown;
}

void SetSeen(bool windowSeen)
{
    seen = windowSeen;
    changes.Forget();
}

} // namespace presenter
