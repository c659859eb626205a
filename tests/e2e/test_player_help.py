"""Helping the player in a real window: taps shorter than a frame count, in
bursts too, F1 lists the controls over a game held still, and Q with W
solves."""

import os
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


def selected_in_save(game):
    """The selected point's number in the newest saved copy of the game in
    progress, or None: the game saves whenever another point is selected."""
    folder = os.path.join(game.env["XDG_STATE_HOME"], "zarnel")
    newest = (-1, None)
    for name in ("game.0", "game.1"):
        try:
            with open(os.path.join(folder, name)) as saved:
                fields = dict(line.split(" ", 1) for line in saved.read().splitlines()[:4]
                              if " " in line)
            newest = max(newest, (int(fields["seq"]), int(fields["selected"])))
        except (OSError, KeyError, ValueError):
            continue
    return newest[1]


def settled_selection(game, what, unlike=None, still=1.0, timeout=10):
    """The selected point once the saves have named the same one for still
    seconds (and, given unlike, another than that)."""
    deadline = time.monotonic() + timeout
    last, since = None, time.monotonic()
    while True:
        now = selected_in_save(game)
        if now != last:
            last, since = now, time.monotonic()
        if now is not None and now != unlike and time.monotonic() - since >= still:
            return now
        if time.monotonic() > deadline:
            raise AssertionError("%s: the selection never settled (last %r)" % (what, last))
        time.sleep(0.05)


def bursts_of_r_taps_move_the_selection_as_many_points(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, seed=CROSSED_SIX) as game:
        game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
        game.press("Down", "12 Points selected", lambda i: is_main_menu(i, selected=1))
        game.press("Down", "24 Points selected", lambda i: is_main_menu(i, selected=2))
        game.press("Return", "24-point puzzle", lambda i: menu_screen(i) is None)
        # The ring of 24 points, one slow tap of R (w) at a time.
        ring = [settled_selection(game, "the deal")]
        for n in range(24):
            game.key("w", hold=0.1)
            ring.append(settled_selection(game, "slow tap %d" % (n + 1), unlike=ring[-1], still=0))
        check(ring[24] == ring[0] and len(set(ring[:24])) == 24, "the ring: %r" % ring)
        # Bursts, each tap's press and release apart by half the gap (SDL
        # would take a release and a press closer than about 2 ms for the
        # key repeating). 10 and then 13 points on: no two places alike.
        at = 0
        for gap, taps in ((10, 10), (20, 13)):
            game._xdotool("key", "--delay", str(gap), *(["w"] * taps))
            at += taps
            got = settled_selection(game, "%d taps %d ms apart" % (taps, gap), unlike=ring[at - taps])
            check(got == ring[at], "%d taps %d ms apart: point %d, %d places on, not %d (point %d)" % (
                taps, gap, got, ring.index(got) - (at - taps), taps, ring[at]))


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
    main(twenty_taps_of_tab_give_twenty_toggles, bursts_of_r_taps_move_the_selection_as_many_points,
         z_on_the_pause_screen_resumes_every_time,
         f1_lists_the_controls_and_gives_the_picture_back, q_and_w_together_solve_24_points)
