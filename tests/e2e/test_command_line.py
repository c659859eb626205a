"""The desktop game's command line, and where it finds its font."""

import os
import shutil
import subprocess
import tempfile

from xgame import (Game, Xvfb, check, cursorless_differences, game_env, is_main_menu, main,
                   menu_screen, picture, puzzle_faces, reference, save_failure)

# 2026-01-01 00:00:00 UTC. The run under faketime has time() frozen on this
# second: with "@" the clock would run on from it, and a start-up slower
# than a second would deal from the next.
SECOND = 1767225600


def run(binary, args, env=None, cwd=None):
    """Runs the binary to its end without a display: anything that tried to
    open the window would fail with status 1."""
    env = env or game_env(DISPLAY=None, SDL_VIDEODRIVER="x11")
    try:
        done = subprocess.run([binary] + args, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=10)
    except subprocess.TimeoutExpired:
        raise AssertionError("%s still running" % args) from None
    return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1")


def help_version_and_bad_options(args):
    status, out, err = run(args.zarnel, ["--help"])
    check(status == 0 and err == "", "--help: status %d, stderr %r" % (status, err))
    for option in ("--fullscreen", "--scale N", "--seed N", "--points N", "--daily[=DAY]", "--help",
                   "--version"):
        check(option in out, "--help does not list %s: %r" % (option, out))
    status, out, err = run(args.zarnel, ["--version"])
    check(status == 0 and out.startswith("zarnel ") and out.count("\n") == 1,
          "--version: status %d, %r" % (status, out))
    for short, long in (("-h", "--help"), ("-V", "--version")):
        check(run(args.zarnel, [short]) == run(args.zarnel, [long]),
              "%s does not do what %s does" % (short, long))
    for bad in (["--bogus"], ["--seed"], ["--seed", "x1"], ["--scale", "0"], ["extra"],
                ["--fullscreen=1"], ["--seed", "4294967296"], ["--points", "3"],
                ["--points=129"], ["--daily=2026-13-01"], ["--daily", "--seed", "3"]):
        status, out, err = run(args.zarnel, bad)
        check(status == 2, "%s: status %d, stderr %r" % (bad, status, err))
        check(out == "" and err.endswith("\n") and err.count("\n") == 1 and "--help" in err,
              "%s: stdout %r, stderr %r" % (bad, out, err))
    # The console flavour reads no command line: it fails as it always does
    # here, for want of the console's joystick.
    console_env = game_env(DISPLAY=None, SDL_VIDEODRIVER="dummy")
    status, out, err = run(args.console, ["--bogus"], env=console_env,
                           cwd=os.path.dirname(args.font))
    check(status == 1 and err.startswith("Failed to get joystick"),
          "console --bogus: status %d, stderr %r" % (status, err))
    # Nor does it look for the font anywhere but in the working directory.
    empty = tempfile.mkdtemp(prefix="zarnel-e2e-")
    try:
        status, out, err = run(args.console, [], env=console_env, cwd=empty)
    finally:
        shutil.rmtree(empty, ignore_errors=True)
    check(status == 1 and err.startswith("Failed to open font Vera.ttf"),
          "console without Vera.ttf: status %d, stderr %r" % (status, err))


def deal_24(game):
    game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
    game.press("Down", "12 Points selected", lambda i: is_main_menu(i, selected=1))
    game.press("Down", "24 Points selected", lambda i: is_main_menu(i, selected=2))
    # While A is held the view stays where every deal puts it, on the
    # origin: only the cursor turns.
    return game.press("Return", "24-point puzzle",
                      lambda i: menu_screen(i) is None and puzzle_faces(i) >= 20)


def seed_deals_as_the_second(args):
    # Each in its own X server, so that no window of another run is in the way.
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font,
                              prefix=["faketime", "-f", "2026-01-01 00:00:00"],
                              env={"FAKETIME_DONT_FAKE_MONOTONIC": "1"}) as game:
        timed = deal_24(game)
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, seed=SECOND) as game:
        seeded = deal_24(game)
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font,
                              args=["--seed=%d" % (SECOND + 1)]) as game:
        other = deal_24(game)
    if cursorless_differences(timed, seeded):
        raise AssertionError("--seed %d deals another puzzle: %s, %s" % (
            SECOND, save_failure(timed, "dealt_at_the_second"), save_failure(seeded, "seeded")))
    check(cursorless_differences(timed, other) > 500,
          "seed %d deals the same puzzle" % (SECOND + 1))


def the_daily_is_the_days_deal(args):
    """The daily puzzle of 2026-12-16, as the clock gives it and as named: the
    frame the scenario test and the page show for that day, cursor aside."""
    expected = reference("daily-2026-12-16")
    starts = [(["faketime", "-f", "2026-12-16 23:59:00"], ["--daily"]),
              ([], ["--daily=2026-12-16"])]
    for prefix, options in starts:
        with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, prefix=prefix, args=options,
                                  env={"FAKETIME_DONT_FAKE_MONOTONIC": "1", "TZ": "Pacific/Kiritimati"}) as game:
            shown = game.wait_for("the daily puzzle",
                                  lambda i: menu_screen(i) is None and puzzle_faces(i) >= 20)
            if cursorless_differences(shown, expected):
                raise AssertionError("%s: not the day's deal: %s" % (
                    " ".join(prefix + options), save_failure(shown, "daily")))


def points_deal_at_once(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, args=["--points", "40"]) as game:
        game.wait_for("40 points", lambda i: menu_screen(i) is None and puzzle_faces(i) >= 36)


def scale_larger_than_the_screen(args):
    # 640x480 holds the window twice over, exactly.
    with Xvfb("640x480") as xvfb:
        with Game(xvfb, args.zarnel, args.font, args=["--scale", "5"], scale=2) as game:
            game.wait_for("main menu", is_main_menu)
            err = game.stderr()
            check(err.count("\n") == 1 and "--scale 5" in err and "640x480" in err
                  and "using 2" in err, "--scale 5 on 640x480: stderr %r" % err)
        with Game(xvfb, args.zarnel, args.font, args=["--scale=2"], scale=2) as game:
            game.wait_for("main menu", is_main_menu)
            check(game.stderr() == "", "--scale 2 on 640x480: stderr %r" % game.stderr())
        # The scale from the environment is brought down alike, with the
        # same one line; a fractional one that fits is left to sdl12-compat.
        for setting, scale, said in (("16", 2, True), ("2.5", 2, True), ("2", 2, False),
                                     ("1.5", 1.5, False)):
            what = "SDL12COMPAT_WINDOW_SCALING=%s on 640x480" % setting
            with Game(xvfb, args.zarnel, args.font, scale=scale,
                      env={"SDL12COMPAT_WINDOW_SCALING": setting}) as game:
                err = game.stderr()
                if said:
                    check(err.count("\n") == 1 and "SDL12COMPAT_WINDOW_SCALING=%s" % setting in err
                          and "640x480" in err and "using 2" in err, "%s: stderr %r" % (what, err))
                else:
                    check(err == "", "%s: stderr %r" % (what, err))


def scale_sizes_the_window(args):
    # --scale wins over the environment, which wins over the default of 3;
    # the picture is the main menu's frame, every pixel a crisp square.
    cases = [
        (None, [], 3),
        (None, ["--scale", "2"], 2),
        ("1", ["--scale=4"], 4),
        ("2", [], 2),
    ]
    expected = reference("main-menu")
    with Xvfb("1600x1200") as xvfb:
        for environment, options, scale in cases:
            what = "SDL12COMPAT_WINDOW_SCALING=%s zarnel %s" % (environment, " ".join(options))
            # The game is found only by a window of the expected size.
            with Game(xvfb, args.zarnel, args.font, args=options, scale=scale,
                      env={"SDL12COMPAT_WINDOW_SCALING": environment}) as game:
                geometry = game.window.get_geometry()
                check((geometry.width, geometry.height) == (320 * scale, 240 * scale),
                      "%s: window %dx%d" % (what, geometry.width, geometry.height))
                game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
                shown = game.window_screenshot()
                found = picture(shown)
                if not found or found[0] != scale or found[3].tobytes() != expected.tobytes():
                    raise AssertionError("%s: not the main menu's frame at x%d: %s" % (
                        what, scale, save_failure(shown, "scaled_%d" % scale)))


def fontconfig_without_fonts(folder):
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as config:
        config.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
    return path


def font_found_from_elsewhere(args):
    alone = tempfile.mkdtemp(prefix="zarnel-e2e-bin-")
    with Xvfb() as xvfb:
        try:
            # Run from a folder without the font: it lies beside the binary
            # (and fontconfig knows no fonts).
            with Game(xvfb, args.zarnel, None,
                      env={"FONTCONFIG_FILE": fontconfig_without_fonts(alone)}) as game:
                game.wait_for("main menu", is_main_menu)
            # A copy of the binary alone: the system's Bitstream Vera.
            shutil.copy(args.zarnel, alone)
            with Game(xvfb, os.path.join(alone, os.path.basename(args.zarnel)), None) as game:
                game.wait_for("main menu", is_main_menu)
        finally:
            shutil.rmtree(alone, ignore_errors=True)


if __name__ == "__main__":
    main(help_version_and_bad_options, seed_deals_as_the_second, the_daily_is_the_days_deal,
         points_deal_at_once, scale_larger_than_the_screen,
         scale_sizes_the_window,
         font_found_from_elsewhere)
