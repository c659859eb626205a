"""Releasing A on a crossing-free graph opens "Well Done!"."""

from xgame import (C1, CROSSED_SIX, SOLVED_SIX, Game, Xvfb, box, check, count, is_main_menu,
                   is_pause_screen, is_solved_screen, main, menu_screen, puzzle_faces)


def deal_six(game):
    game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
    game.press("Return", "6-point puzzle",
               lambda i: menu_screen(i) is None and puzzle_faces(i) == 5)


def solved_deal_shows_well_done(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, seed=SOLVED_SIX) as game:
        deal_six(game)
        game.key("space")
        image = game.wait_for("solved screen", lambda i: is_solved_screen(i, selected=0))
        # "Well Done!" in colour 1 on the panel, between its top and the buttons.
        label_rows = box(0.2, 0.45)
        check(count(image, C1, (64, label_rows[0], 255, label_rows[1])) > 30,
              "no \"Well Done!\" label")
        game.press("Down", "Main Menu selected", lambda i: is_solved_screen(i, selected=1))


def crossed_deal_plays_on(args):
    # The other seed's deal: A only moves the view, so START then pauses.
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, seed=CROSSED_SIX) as game:
        deal_six(game)
        game.key("space")
        game.press("Escape", "pause screen", lambda i: is_pause_screen(i, selected=0))


if __name__ == "__main__":
    main(solved_deal_shows_well_done, crossed_deal_plays_on)
