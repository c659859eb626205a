"""The player aids in a real window: SELECT (Tab) shows the crossing edges in
red and their count in the corner, B (z) takes a move back."""

import time

from xgame import (WIDTH, Game, Xvfb, check, count, dark_pixels, face_groups, is_main_menu,
                   main, menu_screen, puzzle_faces)

WARNING = (0xD8, 0x43, 0x2E)
# The counter's corner: "Crossings: N" in the 8-point font at the top left.
CORNER = (0, 0, 80, 16)
# A 6-point deal with crossings (see test_solved.py).
CROSSED_AT = "2026-01-01 00:00:00"


def face_centres(image):
    """Centres of the point faces in colours 1 and 2 (the selected point's
    face is the background colour and does not show), sorted."""
    return sorted((sum(c % WIDTH for c in cells) / len(cells),
                   sum(c // WIDTH for c in cells) / len(cells))
                  for cells in face_groups(image))


def same_places(a, b, slack=1.0):
    return len(a) == len(b) and all(abs(p[0] - q[0]) <= slack and abs(p[1] - q[1]) <= slack
                                    for p, q in zip(a, b))


def settled(game, what):
    """A screenshot once two in a row show the faces in the same places (the
    view eases toward its target after every move)."""
    last = [None]

    def still(image):
        centres = face_centres(image)
        ok = last[0] is not None and same_places(centres, last[0], 0)
        last[0] = centres
        return ok

    time.sleep(0.5)
    return game.wait_for(what, still, timeout=15)


def crossed_six(xvfb, args):
    game = Game(xvfb, args.zarnel, args.font, prefix=["faketime", "-f", CROSSED_AT],
                env={"FAKETIME_DONT_FAKE_MONOTONIC": "1"})
    game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
    game.press("Return", "6-point puzzle",
               lambda i: menu_screen(i) is None and puzzle_faces(i) == 5)
    return game


def select_shows_crossings_and_count(args):
    with Xvfb() as xvfb, crossed_six(xvfb, args) as game:
        image = game.screenshot()
        check(count(image, WARNING) == 0, "red before SELECT")
        check(dark_pixels(image, CORNER) == 0, "ink in the corner before SELECT")
        game.press("Tab", "crossing edges in red and the counter",
                   lambda i: count(i, WARNING) > 20 and dark_pixels(i, CORNER) > 10)
        game.press("Tab", "the plain picture again",
                   lambda i: count(i, WARNING) == 0 and dark_pixels(i, CORNER) == 0)


def b_undoes_a_move(args):
    with Xvfb() as xvfb, crossed_six(xvfb, args) as game:
        before = face_centres(settled(game, "dealt points at rest"))
        # Hold A (space) and right for a second: the selected point moves.
        game._down("space")
        game._down("Right")
        time.sleep(1.0)
        game._up("Right")
        game._up("space")
        time.sleep(0.3)
        # R (w) selects another point, so the moved one's face shows.
        game.key("w")
        moved = face_centres(settled(game, "moved point at rest"))
        check(not same_places(moved, before), "the move changed nothing: %r" % moved)
        # B puts the point back and selects it again: the picture as dealt.
        game.key("z")
        game.wait_for("the deal's places after B",
                      lambda i: same_places(face_centres(i), before), timeout=15)


if __name__ == "__main__":
    main(select_shows_crossings_and_count, b_undoes_a_move)
