/*
 * Draws the list of controls straight onto the game's screen surface and runs its own event loop
 * until something closes it. A copy of the screen taken beforehand undoes the drawing afterwards.
 * Both the list and the restored picture go out through the presenter, which drops frames equal to
 * the last one shown. Events the loop does not use up are queued for the caller, and the time
 * spent is returned.
 */
#include "platform/desktop/help_panel.h"

#include <SDL_ttf.h>

#include <vector>

#include "platform/desktop/controls.h"
#include "platform/desktop/presenter.h"
#include "render/text_blit.h"
#include "rules/palette_colours.h"

namespace {

SDL_Color TextColour(Uint32 colour)
{
    // Takes 0xRRGGBB; the casts drop the higher bits.
    SDL_Color c = {(Uint8)(colour >> 16), (Uint8)(colour >> 8), (Uint8)colour, 255};
    return c;
}

// The game's own colours: the panel in its panel colour and rim, the
// headings in its label colour, the rest in its background colour.
const Uint32 panelFace = paletteColours[3], panelRim = DarkerColour(paletteColours[3]);
const SDL_Color heading = TextColour(paletteColours[1]);
const SDL_Color ink = TextColour(paletteColours[0]);

void Box(SDL_Surface* screen, int x, int y, int w, int h, Uint32 colour)
{
    SDL_Rect r;
    r.x = (Sint16)x;
    r.y = (Sint16)y;
    r.w = (Uint16)w;
    r.h = (Uint16)h;
    SDL_FillRect(screen, &r, colour);
}

void Draw(SDL_Surface* screen, TTF_Font* small, TTF_Font* large)
{
    // The rim is a box one pixel larger on each side than the face drawn over it, so the face ends
    // before x 315 and y 237.
    Box(screen, 4, 2, 312, 236, panelRim);
    Box(screen, 5, 3, 310, 234, panelFace);
    DrawTextAt(screen, 160, 4, "Controls", large, heading, true);
    int line = TTF_FontLineSkip(small);
    int y = help_panel::firstLine;
    std::vector<ControlLine> lines = DesktopControls();
    for (size_t i = 0; i < lines.size(); i++) {
        const ControlLine& c = lines[i];
        // An entry without a control is a heading, its text held in does.
        if (c.control.empty()) {
            DrawTextAt(screen, help_panel::headingColumn, y, c.does.c_str(), small, heading);
        } else {
            DrawTextAt(screen, help_panel::controlColumn, y, c.control.c_str(), small, ink);
            DrawTextAt(screen, help_panel::doesColumn, y, c.does.c_str(), small, ink);
        }
        y += line;
    }
    DrawTextAt(screen, 160, y + 2, help_panel::closing, small, heading, true);
}

// Releases do not close the list, so letting go of the key that opened it leaves it up.
bool Closes(const SDL_Event& e)
{
    return e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
           e.type == SDL_JOYBUTTONDOWN || e.type == SDL_QUIT;
}

} // namespace

namespace help_panel {

Uint32 Show(SDL_Surface* screen, const char* fontPath, std::deque<SDL_Event>* later)
{
    Uint32 start = SDL_GetTicks();
    SDL_PixelFormat* f = screen->format;
    // Same size, depth and masks as the screen, so the copies there and back need no pixel
    // conversion.
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h,
                                                f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    TTF_Font* small = TTF_OpenFont(fontPath, 8);
    TTF_Font* large = TTF_OpenFont(fontPath, 12);
    if (!picture || !small || !large) {
        // Without room or fonts there is no list to show: play goes on.
        if (picture)
            SDL_FreeSurface(picture);
        if (small)
            TTF_CloseFont(small);
        if (large)
            TTF_CloseFont(large);
        // Nothing was drawn and no time was spent, so there is nothing to take off the game's
        // clock.
        return 0;
    }
    // Must come before Draw, which overwrites the screen.
    SDL_BlitSurface(screen, NULL, picture, NULL);
    Draw(screen, small, large);
    presenter::Present(screen);

    SDL_Event e;
    // A failed wait also ends the loop, and the picture is still put back.
    while (SDL_WaitEvent(&e)) {
        // Queued before the break below, so the request both closes the list and reaches the game.
        if (e.type == SDL_QUIT)
            later->push_back(e);
        if (Closes(e))
            break;
        // A window shown anew (uncovered, resized, back from fullscreen)
        // shows the list again.
        if (e.type == SDL_VIDEOEXPOSE || e.type == SDL_VIDEORESIZE) {
            // The pixels have not changed since the last present, so without this Present would
            // skip the frame.
            presenter::Forget();
            presenter::Present(screen);
        } else
            later->push_back(e);
    }

    SDL_BlitSurface(picture, NULL, screen, NULL);
    presenter::Present(screen);
    SDL_FreeSurface(picture);
    TTF_CloseFont(small);
    TTF_CloseFont(large);
    // Unsigned subtraction stays right if the tick counter wraps in between.
    return SDL_GetTicks() - start;
}

} // namespace help_panel
