"""More, opened from the real window with the keys: Tab on the main menu
shows it, its buttons lead on, and Backspace (B) goes back to a main menu
whose every pixel is as it was."""

from xgame import C2, Game, Xvfb, check, differences, is_main_menu, main, menu_screen, reference, save_failure


def is_more(selected):
    def test(image):
        menu = menu_screen(image)
        return bool(menu) and len(menu[1]) == 5 and menu[2] == selected
    return test


def more_from_the_keys(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        game.wait_for("main menu", is_main_menu)
        game.press("Tab", "More with today's puzzle selected", is_more(0))
        game.press("Down", "the size selected", is_more(1))
        before = game.screenshot()
        game.key("Right")
        after = game.screenshot()
        check(before.tobytes() != after.tobytes(), "Right does not step the size")
        game.press("Down", "Records selected", is_more(2))
        # The records' first tab, selected, in the top-left corner.
        game.press("Return", "the records, their first page", lambda image: image.getpixel((30, 20)) == C2)
        game.press("BackSpace", "More again, Records selected", is_more(2))
        image = game.press("BackSpace", "the main menu", is_main_menu)
        wrong = differences(image, reference("main-menu"))
        if wrong:
            path = save_failure(image, "main_menu_after_more")
            check(False, "%d pixels differ from tests/data/main-menu.bmp, first %s; screenshot %s"
                  % (len(wrong), wrong[:5], path))
        game.close_window()
        check(game.wait_exit(5) == 0, "the game did not end cleanly")


if __name__ == "__main__":
    main(more_from_the_keys)
