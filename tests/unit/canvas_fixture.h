#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "render/canvas.h"
#include "render/raster.h"
#include "render/view.h"
#include "support/surface.h"

// A real Game's 320x240 screen with only a View and a Canvas on it, cleared
// to a background that no drawing colour uses.
class CanvasFixture : public ::testing::Test {
public:
    static const Uint32 kBackground = 0x00102030;

    // A blank image to draw the expected result on.
    static SDL_Surface* Blank()
    {
        return NewScreenSurface(320, 240, kBackground);
    }

    // The visible width of the normalised screen.
    static float W()
    {
        return 1.0f / 0.75f;
    }

protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        game = new Game();
        game->view = new View(game);
        game->canvas = new Canvas(game);
        view = game->view;
        canvas = game->canvas;
        screen = game->screen;
        ASSERT_EQ(screen->format->BytesPerPixel, 4);
        SDL_FillRect(screen, NULL, kBackground);
    }

    void TearDown() override
    {
        delete game->canvas;
        delete game->view;
        delete game;
        SDL_Quit();
    }

    // The screen equals expected; frees expected.
    ::testing::AssertionResult ScreenIs(SDL_Surface* expected, const std::string& label)
    {
        ::testing::AssertionResult r = SurfacesMatch(screen, expected, CurrentTestName() + "." + label);
        SDL_FreeSurface(expected);
        return r;
    }

    Game* game = nullptr;
    View* view = nullptr;
    Canvas* canvas = nullptr;
    SDL_Surface* screen = nullptr;
};
