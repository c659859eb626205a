"""zarnel --replay CODE in a real window: a solve's code, made by the
desktop game's own frame tool, plays back to the very still frame the tool
draws, on the solved screen; a code that cannot be watched is refused in
one line on standard error with status 2, before any window opens."""

import os
import subprocess
import tempfile
import time

from PIL import Image

from xgame import (Game, Xvfb, check, differences, game_env, is_solved_screen, main, run_to_end,
                   save_failure)

TOOL = os.environ.get("ZARNEL_WEB_FRAME", "")


def tool(*words):
    """The frame tool, run headless where the build keeps Vera.ttf."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    build = os.path.dirname(os.path.dirname(os.path.dirname(TOOL)))
    return subprocess.run([TOOL] + list(words), cwd=build, env=env, check=True,
                          stdout=subprocess.PIPE, timeout=60).stdout.decode()


def a_solve_plays_back_to_its_still(args):
    # The last line is the code; the solve printed it once already.
    code = tool("replay-code", "7").split()[-1]
    still = os.path.join(tempfile.mkdtemp(prefix="zarnel-e2e-still-"), "still.bmp")
    tool("watched", code, still)
    expected = Image.open(still).convert("RGB")
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, args=["--replay", code]) as game:
        # The moves play, half a second each, then the solved screen.
        game.wait_for("the solved screen", lambda i: is_solved_screen(i, selected=0), timeout=30)
        # Its still frame, once the view has come to rest, is the tool's: the
        # same picture for a whole second. (While the view still eases the
        # turning cursor can pass through the same pixels once a turn.)
        since = [None]

        def still(image):
            now = time.monotonic()
            if differences(image, expected):
                since[0] = None
                return False
            since[0] = since[0] or now
            return now - since[0] >= 1.0
        game.wait_for("the still frame", still, timeout=30)
        image = game.screenshot()
        wrong = differences(image, expected)
        if wrong:
            path = save_failure(image, "replay_still")
            check(False, "%d pixels differ from the tool's still frame, first %s; screenshot %s"
                  % (len(wrong), wrong[:5], path))
        game.key("BackSpace")
        game.close_window()
        check(game.wait_exit(5) == 0, "the game did not end cleanly")


def a_bad_code_is_refused(args):
    workdir = tempfile.mkdtemp(prefix="zarnel-e2e-")
    good = tool("replay-code", "7").split()[-1]
    # One character typed wrong, in the middle.
    mistyped = good[:20] + ("B" if good[20] != "B" else "C") + good[21:]
    with Xvfb() as xvfb:
        env = game_env(DISPLAY=xvfb.name)
        for code, says in [("not-a-code!", "a character that no code has"),
                           (mistyped, "a mistyped code"),
                           ("AQ", "a code cut short"),
                           ("Ag" + good[2:], "a code of another version")]:
            status, err = run_to_end([args.zarnel, "--replay", code], workdir, env, timeout=10)
            check(status == 2, "%s: status %d, not 2" % (code, status))
            check(err.endswith("\n") and err.count("\n") == 1, "%s: not one line: %r" % (code, err))
            # A long code is quoted by its start and its end.
            check(err.startswith("zarnel: cannot watch the replay '%s" % code[:20]) and says in err,
                  "%s: %r" % (code, err))


if __name__ == "__main__":
    main(a_solve_plays_back_to_its_still, a_bad_code_is_refused)
