/*
 * Each rendered text lives for one call: made, blitted through BlitAt, then freed.
 */
#include "render/text_blit.h"

void BlitAt(SDL_Surface* source, SDL_Surface* target, int x, int y)
{
    SDL_Rect at;
    at.x = (Sint16)x;
    at.y = (Sint16)y;
    at.w = 0;
    at.h = 0;
    SDL_BlitSurface(source, NULL, target, &at);
}

void DrawTextAt(SDL_Surface* target, int x, int y, const char* text, TTF_Font* font, SDL_Color colour,
                bool centred)
{
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text, colour);
    if (!rendered)
        return;
    // The halving drops the remainder: a text 15 pixels wide centred at x 100 starts at 93.
    BlitAt(rendered, target, centred ? x - rendered->w / 2 : x, y);
    SDL_FreeSurface(rendered);
}
