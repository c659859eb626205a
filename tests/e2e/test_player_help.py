"""Helping the player in a real window: taps shorter than a frame count, F1
lists the controls over a game held still, and Q with W solves."""

import time

from xgame import (C3, CROSSED_SIX, Game, Xvfb, check, count, crossed_six, cursorless_differences,
                   is_main_menu, is_pause_screen, is_solved_screen, main, menu_screen,
                   puzzle_faces, save_failure)

WARNING = (0xD8, 0x43, 0x2E)


def tap(game, key):
    """Down and up in one go, as on-screen keyboards and remappers send a
    key: often within one frame of the game."""
    game._xdotool("key", key)


def twenty_taps_of_tab_give_twenty_toggles(args):
    with Xvfb() as xvfb, crossed_six(xvfb, args) as game:
        for n in range(1, 21):
            tap(game, "Tab")
            if n % 2:
                game.wait_for("the info display after tap %d" % n, lambda i: count(i, WARNING) > 20)
            else:
                game.wait_for("the plain picture after tap %d" % n, lambda i: count(i, WARNING) == 0)


def z_on_the_pause_screen_resumes_every_time(args):
    with Xvfb() as xvfb, crossed_six(xvfb, args) as game:
        for n in range(5):
            game.press("Escape", "the pause screen", lambda i: is_pause_screen(i, selected=0))
            tap(game, "z")
            game.wait_for("the game resumed by z, round %d" % n, lambda i: menu_screen(i) is None)


def f1_lists_the_controls_and_gives_the_picture_back(args):
    with Xvfb() as xvfb, crossed_six(xvfb, args) as game:
        time.sleep(0.5)
        before = game.screenshot()
        tap(game, "F1")
        # The list: a panel over most of the picture, the game's own colours.
        listed = game.wait_for("the list of controls", lambda i: count(i, C3) > 40000)
        time.sleep(0.5)
        check(game.screenshot().tobytes() == listed.tobytes(), "the picture moved under the list")
        tap(game, "x")  # any key closes it, and goes no further: x is A
        after = game.wait_for("the picture back", lambda i: count(i, C3) < 5000)
        differ = cursorless_differences(after, before)
        if differ:
            raise AssertionError("%d pixels differ after F1: %s and %s" % (
                differ, save_failure(after, "after_f1"), save_failure(before, "before_f1")))


def q_and_w_together_solve_24_points(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, seed=CROSSED_SIX) as game:
        game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
        game.press("Down", "12 Points selected", lambda i: is_main_menu(i, selected=1))
        game.press("Down", "24 Points selected", lambda i: is_main_menu(i, selected=2))
        game.press("Return", "24-point puzzle",
                   lambda i: menu_screen(i) is None and puzzle_faces(i) >= 20)
        game._down("q")
        game._down("w")
        try:
            game.wait_for("Well Done! after the glide", is_solved_screen, timeout=15)
        finally:
            game._up("w")
            game._up("q")
        # B takes a solve with help back, and play goes on.
        game.press("z", "the puzzle again", lambda i: menu_screen(i) is None)
        game.wait_for("the deal's points again", lambda i: puzzle_faces(i) >= 20)


if __name__ == "__main__":
    main(twenty_taps_of_tab_give_twenty_toggles, z_on_the_pause_screen_resumes_every_time,
         f1_lists_the_controls_and_gives_the_picture_back, q_and_w_together_solve_24_points)
