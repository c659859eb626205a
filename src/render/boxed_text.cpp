/*
 * Keeps a finished box surface between frames. Draw first hands the text to CachedText, whose
 * changed flag, together with the stored face and rim, decides whether the box is filled and inked
 * again; each call then ends in one blit of the box. A text that fails to render drops the box.
 */
#include "render/boxed_text.h"

#include "render/text_blit.h"

// Room around the text, inside the rim.
static const int padX = 3, padY = 1;

BoxedText::BoxedText() : box(0), face(0), rim(0)
{
}

BoxedText::~BoxedText()
{
    if (box)
        SDL_FreeSurface(box);
}

void BoxedText::Draw(SDL_Surface* target, int x, int y, bool alignRight, const char* newText,
                     TTF_Font* font, SDL_Color ink, Uint32 newFace, Uint32 newRim)
{
    bool changed = false;
    if (!text.Set(newText, font, ink, &changed)) {
        if (box)
            SDL_FreeSurface(box);
        box = 0;
        return;
    }
    if (changed || !box || newFace != face || newRim != rim) {
        if (box)
            SDL_FreeSurface(box);
        face = newFace;
        rim = newRim;
        // A 40-pixel text gives w = 40 + 6 + 2 = 48: rim in columns 0 and 47, text from column 4
        // to 43.
        int w = text.Width() + 2 * padX + 2;
        int h = text.Height() + 2 * padY + 2;
        SDL_PixelFormat* f = target->format;
        box = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                   f->Bmask, 0);
        if (!box)
            return;
        SDL_FillRect(box, NULL, rim);
        SDL_Rect inside;
        inside.x = 1;
        inside.y = 1;
        inside.w = (Uint16)(w - 2);
        inside.h = (Uint16)(h - 2);
        SDL_FillRect(box, &inside, face);
        text.Blit(box, 1 + padX, 1 + padY);
    }
    if (box)
        BlitAt(box, target, alignRight ? x - box->w : x, y);
}
