"""The player aids in a real window: SELECT (Tab) shows the crossing edges in
red and their count in the corner, B (z) takes a move back."""

from xgame import (WIDTH, Xvfb, at_rest, check, count, crossed_six, dark_pixels, face_groups,
                   main, selected_point)

WARNING = (0xD8, 0x43, 0x2E)
# The info display's top-left box: "Crossings: N".
CORNER = (0, 0, 80, 16)


def placed(image):
    """Where the selected point is drawn against the middle of the other
    five points' faces: the same wherever the view has eased to. None while
    any of them is hidden."""
    point = selected_point(image)
    faces = face_groups(image)
    if point is None or len(faces) != 5:
        return None
    # Each face weighs the same whatever its share of pixels.
    mx = sum(sum(c % WIDTH for c in f) / len(f) for f in faces) / 5
    my = sum(sum(c // WIDTH for c in f) / len(f) for f in faces) / 5
    return point[0] - mx, point[1] - my


def near(a, b, slack):
    return a is not None and b is not None and all(abs(p - q) <= slack for p, q in zip(a, b))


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
        image = game.wait_for("the selected point among five faces",
                              lambda i: placed(i) is not None)
        dealt = placed(image)
        # A (space) and a direction held: the selected point moves toward the
        # middle of the window and on, where there is room.
        key, sign = ("Right", 1) if selected_point(image)[0] < WIDTH / 2 else ("Left", -1)
        game._down("space")
        game._down(key)
        try:
            game.wait_for("the point moved",
                          lambda i: placed(i) is not None and (placed(i)[0] - dealt[0]) * sign > 30)
        finally:
            # A goes up first: the point stops once the game has seen that,
            # and B then cannot meet A held.
            game._up("space")
        try:
            moved = game.wait_for("the point at rest", at_rest(placed, lambda a, b: near(a, b, 1)))
        finally:
            game._up(key)
        check(not near(placed(moved), dealt, 10), "the move changed nothing")
        # B (z) puts the point back where it was dealt.
        game.press("z", "the point in its dealt place", lambda i: near(placed(i), dealt, 1))


if __name__ == "__main__":
    main(select_shows_crossings_and_count, b_undoes_a_move)
