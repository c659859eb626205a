#!/usr/bin/python3
"""Screenshots for the AppStream metadata, taken from the real game in a
window scaled three times: the main menu and a 24-point deal. The deal's
seed is fixed, so the pictures change only when the game does.

Usage: screenshots.py ZARNEL OUT_DIR   writes OUT_DIR/screenshot-*.png"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "tests", "e2e"))

from xgame import Game, Xvfb, is_main_menu, menu_screen, puzzle_faces  # noqa: E402

SCALE = 3
SEED = 2026


def window_picture(game):
    """The window's own pixels, at the window's size."""
    image = game.window_screenshot()
    if image.size != (320 * SCALE, 240 * SCALE):
        sys.exit("screenshots: the window is %dx%d, not scaled %d times" % (image.size + (SCALE,)))
    return image


def main(binary, folder):
    os.makedirs(folder, exist_ok=True)
    with Xvfb("1024x768") as xvfb, Game(xvfb, binary, None, args=["--seed", str(SEED)],
                                        scale=SCALE) as game:
        game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
        shots = {"main-menu": window_picture(game)}
        game.press("Down", "12 Points selected", lambda i: is_main_menu(i, selected=1))
        game.press("Down", "24 Points selected", lambda i: is_main_menu(i, selected=2))
        game.press("Return", "24-point puzzle",
                   lambda i: menu_screen(i) is None and puzzle_faces(i) >= 20)
        time.sleep(1)  # the view settles on the new graph
        shots["24-points"] = window_picture(game)
    for name, image in shots.items():
        path = os.path.join(folder, "screenshot-%s.png" % name)
        # Written by PIL, without the capture's time stamps.
        image.save(path, optimize=True)
        print("screenshot: %s (%dx%d)" % (path, image.size[0], image.size[1]))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(os.path.abspath(sys.argv[1]), sys.argv[2])
