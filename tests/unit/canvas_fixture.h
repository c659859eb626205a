#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "kit/game_run.h"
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
        game->view = new View(game);
        game->canvas = new Canvas(game->screen, game->view);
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
        game->canvas = 0;
        game->view = 0;
    }

    // The screen equals expected; frees expected.
    ::testing::AssertionResult ScreenIs(SDL_Surface* expected, const std::string& label)
    {
        ::testing::AssertionResult r = SurfacesMatch(screen, expected, CurrentTestName() + "." + label, kExact);
        SDL_FreeSurface(expected);
        return r;
    }

    kit::GameRun run; // the game's objects left unbuilt
    Game* game = run.game;
    View* view = nullptr;
    Canvas* canvas = nullptr;
    SDL_Surface* screen = nullptr;
};
