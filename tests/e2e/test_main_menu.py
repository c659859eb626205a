"""The window opens on the main menu and closing it ends the game cleanly."""

from xgame import (C0, C1, C2, C3, Game, Xvfb, check, dark_pixels, count, is_main_menu,
                   main, menu_screen, PANEL_X, BUTTON_X)


def main_menu_then_close_window(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        image = game.wait_for("main menu", is_main_menu)
        panel, buttons, selected = menu_screen(image)
        for corner in ((0, 0), (319, 0), (0, 239), (319, 239)):
            check(image.getpixel(corner) == C0, "background at %s: %s"
                  % (corner, image.getpixel(corner)))
        check(image.getpixel((PANEL_X, panel[0] + 3)) == C3, "panel colour")
        faces = [image.getpixel((BUTTON_X, (top + bottom) // 2)) for top, bottom in buttons]
        check(faces == [C2, C1, C1, C1], "button faces %s" % faces)
        for top, bottom in buttons:
            # Ink of the centred caption, between the borders.
            check(dark_pixels(image, (64, top, 255, bottom + 1)) > 15,
                  "no caption in the button at rows %d-%d" % (top, bottom))
        # The title, in colour 1 on the panel above the first button.
        check(count(image, C1, (64, panel[0], 255, buttons[0][0] - 2)) > 30, "no title")

        game.close_window()
        status = game.wait_exit(5)
        check(status == 0, "status %d after closing the window" % status)


if __name__ == "__main__":
    main(main_menu_then_close_window)
