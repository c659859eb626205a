"""A whole visit with the keyboard: menu, a 6-point deal, pause, back, exit."""

from xgame import (C2, C3, C4, Game, Xvfb, check, count, is_main_menu, is_pause_screen,
                   main, menu_screen, puzzle_faces)


def is_six_point_puzzle(image):
    # The selected point's face is colour 0; the five others show as blobs.
    return (menu_screen(image) is None and count(image, C3) > 40
            and count(image, C2) > 40 and count(image, C4) > 0
            and puzzle_faces(image) == 5)


def main_menu(selected):
    return lambda image: is_main_menu(image, selected)


def pause_screen(selected):
    return lambda image: is_pause_screen(image, selected)


def menu_puzzle_pause_and_exit(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        game.wait_for("main menu", main_menu(0))
        game.press("Down", "12 Points selected", main_menu(1))
        game.press("Up", "6 Points selected again", main_menu(0))
        game.press("Return", "6-point puzzle", is_six_point_puzzle)

        game.press("Escape", "pause screen", pause_screen(0))
        game.press("Down", "Reset selected", pause_screen(1))
        game.press("Down", "Main Menu selected", pause_screen(2))
        game.press("space", "main menu after pause", main_menu(0))

        for selected in (1, 2, 3):
            game.press("Down", "button %d selected" % selected, main_menu(selected))
        game.key("space")
        status = game.wait_exit(5)
        check(status == 0, "status %d after Exit" % status)


if __name__ == "__main__":
    main(menu_puzzle_pause_and_exit)
