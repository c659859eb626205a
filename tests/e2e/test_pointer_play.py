"""The mouse alone, in a window scaled three times: a click on the menu, a
drag of a known point, and a drag that ends on "Well Done!"."""

import time

from xgame import (CROSSED_SIX, SOLVED_SIX, Game, WindowManager, Xvfb, check, disk_at,
                   is_main_menu, is_solved_screen, main, menu_screen, picture, puzzle_faces)

# Every deal puts one point at angle 0 of the 0.3 circle, straight below the
# middle: world (0, 0.3), drawn at this pixel while the view rests on the
# origin.
BOTTOM_POINT = (159, 191)


def start(xvfb, args, seed, scale=3):
    return Game(xvfb, args.zarnel, args.font, scale=scale, seed=seed)


def click_six_points(game):
    image = game.wait_for("main menu", is_main_menu)
    top, bottom = menu_screen(image)[1][0]
    game.pointer_move(160, (top + bottom) // 2)
    game.pointer_down()
    time.sleep(0.1)
    game.pointer_up()
    game.wait_for("6-point puzzle", lambda i: menu_screen(i) is None and puzzle_faces(i) == 5)


def hovering_then_clicking_a_button(args):
    with Xvfb("1024x768") as xvfb, start(xvfb, args, CROSSED_SIX) as game:
        image = game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
        # Passing over "24 Points" selects it; nothing is activated.
        top, bottom = menu_screen(image)[1][2]
        game.pointer_move(150, (top + bottom) // 2)
        game.pointer_move(160, (top + bottom) // 2)
        game.wait_for("24 Points selected", lambda i: is_main_menu(i, selected=2))
        click_six_points(game)


def dragging_a_known_point(args):
    with Xvfb("1024x768") as xvfb, start(xvfb, args, CROSSED_SIX) as game:
        click_six_points(game)
        game.pointer_move(*BOTTOM_POINT)
        game.pointer_down()
        for step in range(1, 6):
            game.pointer_move(159 - 12 * step, 191 - 14 * step)
            time.sleep(0.05)
        # Held still over (99, 121): the point is drawn there, selected.
        image = game.wait_for("the point under the pointer", lambda i: disk_at(i, 99, 121))
        check(not disk_at(image, *BOTTOM_POINT), "the point is still drawn where it was")
        game.pointer_up()
        # Let go, the view eases toward the graph's middle: the point moves
        # with everything else, still selected.
        image = game.wait_for("the view moving", lambda i: not disk_at(i, 99, 121))
        check(menu_screen(image) is None, "a menu opened on a crossed graph")


def dragging_to_well_done(args):
    with Xvfb("1024x768") as xvfb, start(xvfb, args, SOLVED_SIX) as game:
        click_six_points(game)
        # The deal is already untangled: a short drag of the bottom point
        # keeps it so, and letting go says so.
        game.pointer_move(*BOTTOM_POINT)
        game.pointer_down()
        game.pointer_move(BOTTOM_POINT[0], BOTTOM_POINT[1] + 8)
        game.wait_for("the point dragged", lambda i: disk_at(i, BOTTOM_POINT[0], BOTTOM_POINT[1] + 8))
        game.pointer_up()
        image = game.wait_for("solved screen", lambda i: is_solved_screen(i, selected=0))
        # "Main Menu" by the mouse, back to the start.
        top, bottom = menu_screen(image)[1][1]
        game.pointer_move(160, (top + bottom) // 2)
        game.pointer_down()
        time.sleep(0.1)
        game.pointer_up()
        # The pointer rests where "24 Points" now is: that button is the one
        # highlighted, the one a click there starts.
        game.wait_for("main menu, 24 Points under the pointer",
                      lambda i: is_main_menu(i, selected=2))
        game.pointer_down()
        time.sleep(0.1)
        game.pointer_up()
        game.wait_for("a 24-point puzzle", lambda i: menu_screen(i) is None and puzzle_faces(i) >= 20)


def in_fullscreen(check_picture):
    """A check on the root window's screenshot: the picture at x3, centred
    with black borders, passes check_picture."""
    def shows(image):
        found = picture(image)
        return bool(found) and found[0] == 3 and check_picture(found[3])
    return shows


def fullscreen_with_black_borders(args):
    # 1024x768 holds the picture three times over, with borders of 32 and
    # 24 pixels: the pointer goes to the screen's pixels.
    with Xvfb("1024x768") as xvfb, WindowManager(xvfb), \
            start(xvfb, args, CROSSED_SIX, scale=1) as game:
        game.wait_managed()

        def point_at(x, y):
            game._xdotool("mousemove", str(32 + 3 * x + 1), str(24 + 3 * y + 1))

        game.wait_for("main menu", is_main_menu)
        game.key("F11")
        image = game.wait_for("fullscreen main menu", in_fullscreen(is_main_menu),
                              shoot=game.root_screenshot)
        top, bottom = menu_screen(picture(image)[3])[1][0]
        point_at(150, (top + bottom) // 2)
        point_at(160, (top + bottom) // 2)
        game.pointer_down()
        time.sleep(0.1)
        game.pointer_up()
        game.wait_for("6-point puzzle", in_fullscreen(
            lambda i: menu_screen(i) is None and puzzle_faces(i) == 5), shoot=game.root_screenshot)
        point_at(*BOTTOM_POINT)
        game.pointer_down()
        for step in range(1, 6):
            point_at(159 - 12 * step, 191 - 14 * step)
            time.sleep(0.05)
        game.wait_for("the point under the pointer", in_fullscreen(lambda i: disk_at(i, 99, 121)),
                      shoot=game.root_screenshot)
        game.pointer_up()


if __name__ == "__main__":
    main(hovering_then_clicking_a_button, dragging_a_known_point, dragging_to_well_done,
         fullscreen_with_black_borders)
