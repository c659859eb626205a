"""The mouse wheel in a real window scaled three times: notches away from
the player zoom in around the pointer, the points as large as ever, and as
many toward the player give back the picture from before."""

from xgame import (CROSSED_SIX, Game, Xvfb, at_rest, check, cursorless_differences, disk_at,
                   is_main_menu, main, menu_screen, puzzle_faces, save_failure, selected_point)

# Every deal puts one point at angle 0 of the 0.3 circle, straight below the
# middle: world (0, 0.3), drawn at this pixel while the view rests on the
# origin. It is the one selected.
BOTTOM_POINT = (159, 191)


def the_wheel_zooms_around_the_pointer(args):
    with Xvfb("1024x768") as xvfb, Game(xvfb, args.zarnel, args.font, scale=3, seed=CROSSED_SIX) as game:
        game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
        game.press("Return", "6-point puzzle", lambda i: menu_screen(i) is None and puzzle_faces(i) == 5)
        plain = game.wait_for("the puzzle at rest", at_rest(selected_point))
        check(disk_at(plain, *BOTTOM_POINT), "the first point is not below the middle")
        # Twice the size around the point under the pointer: of the other
        # five, only the two beside it stay on the screen.
        game.pointer_move(*BOTTOM_POINT)
        game.wheel(2)
        zoomed = game.wait_for("the picture zoomed in around the pointer",
                               lambda i: disk_at(i, *BOTTOM_POINT) and puzzle_faces(i) == 2)
        check(menu_screen(zoomed) is None, "a menu opened")
        game.pointer_move(20, 20)
        game.wheel(-2)
        back = game.wait_for("the picture zoomed back out", lambda i: puzzle_faces(i) == 5)
        back = game.wait_for("the picture at rest", at_rest(selected_point))
        if cursorless_differences(back, plain):
            raise AssertionError("zoomed back out, the picture differs: %s, %s" % (
                save_failure(back, "zoomed_back"), save_failure(plain, "before_zooming")))


if __name__ == "__main__":
    main(the_wheel_zooms_around_the_pointer)
