/*
 * Copies the built-in icon pixels into a new surface with 8-bit red, green and blue and no alpha.
 */
#include "platform/desktop/icon.h"

#include <cstring>

#include "zarnel_icon48.h"

SDL_Surface* CreateDesktopIcon()
{
    SDL_Surface* icon = SDL_CreateRGBSurface(SDL_SWSURFACE, desktopIconSize, desktopIconSize, 32,
                                             0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!icon)
        return nullptr;
    // Goes row by row because the surface's pitch may be larger than the packed source row.
    for (int y = 0; y < desktopIconSize; y++)
        std::memcpy(static_cast<Uint8*>(icon->pixels) + y * icon->pitch,
                    desktopIconPixels + y * desktopIconSize, desktopIconSize * sizeof(Uint32));
    return icon;
}
