"""The window opens on the main menu and closing it ends the game cleanly."""

from xgame import Game, Xvfb, check, differences, is_main_menu, main, reference, save_failure


def main_menu_then_close_window(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        image = game.wait_for("main menu", is_main_menu)
        # At scale 1 the window shows the screen's pixels as they are: the
        # frame the scenario tests check, to the pixel.
        wrong = differences(image, reference("main-menu"))
        if wrong:
            path = save_failure(image, "main_menu_against_reference")
            check(False, "%d pixels differ from tests/data/main-menu.bmp, first %s; screenshot %s"
                  % (len(wrong), wrong[:5], path))

        game.close_window()
        status = game.wait_exit(5)
        check(status == 0, "status %d after closing the window" % status)


if __name__ == "__main__":
    main(main_menu_then_close_window)
