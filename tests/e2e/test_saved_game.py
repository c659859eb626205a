"""The game in progress outlasts a kill -9, as after a crash or a power cut,
and a second copy of the game; a damaged save or a home that cannot be
written never stops the game.

Every game here keeps its files in a folder of the test's own (the XDG
state and data folders), so that a second start finds what the first left."""

import os
import signal
import time

from xgame import (C3, Game, Xvfb, check, count, cursorless_differences, files_home, is_main_menu,
                   is_pause_screen, main, menu_screen, puzzle_faces, save_failure)


def home_env(home):
    return {"XDG_STATE_HOME": os.path.join(home, "state"),
            "XDG_DATA_HOME": os.path.join(home, "data")}


def saved_files(home):
    """The files of the game in progress, the lock that keeps a second copy
    of the game from writing aside."""
    folder = os.path.join(home, "state", "zarnel")
    return sorted(n for n in os.listdir(folder) if n != "lock") if os.path.isdir(folder) else []


def saved_contents(home):
    """Each saved file's bytes, by name."""
    return {name: open(os.path.join(home, "state", "zarnel", name), "rb").read()
            for name in saved_files(home)}


def at_rest(game, what):
    """A screenshot once the picture, cursor aside, stops changing: the view
    eases toward the graph after every move."""
    last = [None]

    def still(image):
        ok = last[0] is not None and cursorless_differences(image, last[0]) == 0
        last[0] = image
        return ok

    return game.wait_for(what, still, timeout=20)


def saved_at_rest(game, home, what):
    """A screenshot once the view has come to rest and the game has saved
    it: the view eases toward the graph after a move, a fixed fraction a
    frame, and the game saves the frame its floats stop changing, some 300
    frames on (seconds after the picture stops moving). Waits until the
    files and the picture have both stayed as they are for six seconds."""
    deadline = time.monotonic() + 30
    last_files, last_image, still = None, None, 0
    while True:
        files = saved_contents(home)
        image = game.screenshot()
        same = (files == last_files and last_image is not None
                and cursorless_differences(image, last_image) == 0)
        still = still + 1 if same else 0
        if still >= 12:
            return image
        if time.monotonic() > deadline:
            raise AssertionError("%s: never at rest and saved" % what)
        last_files, last_image = files, image
        time.sleep(0.5)


def deal_24_and_move(game):
    game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
    game.press("Down", "12 Points selected", lambda i: is_main_menu(i, selected=1))
    game.press("Down", "24 Points selected", lambda i: is_main_menu(i, selected=2))
    game.press("Return", "24-point puzzle",
               lambda i: menu_screen(i) is None and puzzle_faces(i) >= 20)
    dealt = at_rest(game, "the deal at rest")
    # Hold A (space) and a direction until the selected point has moved.
    game._down("space")
    try:
        game.press("Right", "the selected point moved",
                   lambda i: cursorless_differences(i, dealt) > 30)
    finally:
        game._up("space")


def kill(game):
    os.killpg(game.proc.pid, signal.SIGKILL)
    game.proc.wait()


# Each start in an X server of its own, so that no window of a killed run is
# in the way of the next.

def a_killed_game_comes_back_on_the_pause_screen(args):
    home = files_home()
    with Xvfb() as xvfb:
        with Game(xvfb, args.zarnel, args.font, env=home_env(home)) as game:
            deal_24_and_move(game)
            game.key("w")  # R: another point selected
            before = saved_at_rest(game, home, "the moved graph")
            kill(game)
    check(saved_files(home) == ["game.0", "game.1"], "saved: %r" % saved_files(home))

    with Xvfb() as xvfb:
        with Game(xvfb, args.zarnel, args.font, env=home_env(home)) as game:
            game.wait_for("the pause screen", lambda i: is_pause_screen(i, selected=0))
            game.press("Return", "the game resumed", lambda i: menu_screen(i) is None)
            after = at_rest(game, "the resumed graph at rest")
            differ = cursorless_differences(after, before)
            if differ:
                raise AssertionError("%d pixels differ after the resume: %s and %s" % (
                    differ, save_failure(after, "resumed"), save_failure(before, "before_kill")))
            # "Main Menu" gives the game up: nothing is offered next time.
            game.press("Escape", "the pause screen", lambda i: is_pause_screen(i, selected=0))
            game.press("Down", "Reset selected", lambda i: is_pause_screen(i, selected=1))
            game.press("Down", "Main Menu selected", lambda i: is_pause_screen(i, selected=2))
            game.press("Return", "the main menu", lambda i: is_main_menu(i, selected=0))
            check(saved_files(home) == [], "left after Main Menu: %r" % saved_files(home))


def a_seed_starts_afresh_and_keeps_the_save_until_a_deal(args):
    home = files_home()
    with Xvfb() as xvfb:
        with Game(xvfb, args.zarnel, args.font, env=home_env(home)) as game:
            deal_24_and_move(game)
            kill(game)
    kept = saved_contents(home)
    with Xvfb() as xvfb:
        with Game(xvfb, args.zarnel, args.font, env=home_env(home), args=["--seed", "5"]) as game:
            game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
            kill(game)
    again = saved_contents(home)
    check(again == kept, "the save changed without a deal")
    with Xvfb() as xvfb:
        with Game(xvfb, args.zarnel, args.font, env=home_env(home)) as game:
            game.wait_for("the pause screen", lambda i: is_pause_screen(i, selected=0))


def a_damaged_save_is_set_aside(args):
    home = files_home()
    folder = os.path.join(home, "state", "zarnel")
    os.makedirs(folder)
    with open(os.path.join(folder, "game.0"), "w") as damaged:
        damaged.write("zarnel game 1\nseq 4\nsize 24\n")  # cut short
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, env=home_env(home)) as game:
        game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
        said = game.stderr()
        check(said.count("\n") == 1 and said.startswith("zarnel: the saved game was damaged and set aside")
              and "game.0: cut short, kept as game.0.bad.1)" in said, "stderr: %r" % said)
        check(saved_files(home) == ["game.0.bad.1"], "files: %r" % saved_files(home))


def a_second_copy_plays_without_saving(args):
    """Two copies on one player's files: the second plays, gives its game up
    and quits, and the first's game is still there, as the first left it."""
    home = files_home()
    with Xvfb() as first_x, Game(first_x, args.zarnel, args.font, env=home_env(home)) as first:
        deal_24_and_move(first)
        saved_at_rest(first, home, "the first copy's move")
        before = saved_contents(home)
        with Xvfb() as second_x, Game(second_x, args.zarnel, args.font, env=home_env(home)) as second:
            second.wait_for("the saved game, paused", lambda i: is_pause_screen(i, selected=0))
            said = second.stderr()
            check(said == "zarnel: another copy of Zarnel is running; this one plays without saving\n",
                  "stderr: %r" % said)
            second.press("Return", "the game resumed", lambda i: menu_screen(i) is None)
            second.press("Escape", "the pause screen", lambda i: is_pause_screen(i, selected=0))
            second.press("Down", "Reset selected", lambda i: is_pause_screen(i, selected=1))
            second.press("Down", "Main Menu selected", lambda i: is_pause_screen(i, selected=2))
            second.press("Return", "the main menu", lambda i: is_main_menu(i, selected=0))
            second.close_window()
            second.wait_exit()
        check(saved_contents(home) == before, "the second copy changed the files")
        first.close_window()
        first.wait_exit()
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, env=home_env(home)) as game:
        game.wait_for("the first copy's game, paused", lambda i: is_pause_screen(i, selected=0))
        check(game.stderr() == "", "stderr: %r" % game.stderr())


def a_home_that_cannot_be_written_costs_one_warning(args):
    home = files_home()
    blocked = os.path.join(home, "blocked")
    with open(blocked, "w") as f:
        f.write("a file where the folders should be")
    env = {"XDG_STATE_HOME": blocked, "XDG_DATA_HOME": blocked}
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, env=env) as game:
        deal_24_and_move(game)
        # The info display's counter box, rim and all, in the top-left corner.
        game.press("Tab", "the info display",
                   lambda i: menu_screen(i) is None and count(i, C3, (0, 0, 100, 20)) > 100)
        game.press("Escape", "the pause screen", lambda i: is_pause_screen(i, selected=0))
        said = game.stderr()
        check(said.count("\n") == 1 and said.startswith("zarnel: cannot save ("),
              "stderr: %r" % said)


if __name__ == "__main__":
    main(a_killed_game_comes_back_on_the_pause_screen,
         a_seed_starts_afresh_and_keeps_the_save_until_a_deal,
         a_damaged_save_is_set_aside,
         a_second_copy_plays_without_saving,
         a_home_that_cannot_be_written_costs_one_warning)
