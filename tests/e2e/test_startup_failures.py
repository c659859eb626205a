"""Start-up problems a user can meet end with one line and status 1."""

import os
import re
import shutil
import tempfile

from xgame import Xvfb, check, game_env, main, run_to_end


def one_line(err):
    return err.endswith("\n") and err.count("\n") == 1


def run_in(binary, prepare, env):
    workdir = tempfile.mkdtemp(prefix="zarnel-e2e-")
    try:
        prepare(workdir)
        return run_to_end([binary], workdir, env, timeout=5)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def only_the_working_directory(binary, env):
    """A copy of the desktop game alone in a folder, and a fontconfig that
    knows no fonts: the working directory is the one place left for the
    font. Returns the copy and a function that removes it."""
    alone = tempfile.mkdtemp(prefix="zarnel-e2e-bin-")
    config = os.path.join(alone, "fonts.conf")
    with open(config, "w") as out:
        out.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
    env["FONTCONFIG_FILE"] = config
    shutil.copy(binary, alone)
    return (os.path.join(alone, os.path.basename(binary)),
            lambda: shutil.rmtree(alone, ignore_errors=True))


def unusable_font(args):
    def nothing(d):
        pass

    def empty(d):
        open(os.path.join(d, "Vera.ttf"), "w").close()

    def directory(d):
        os.mkdir(os.path.join(d, "Vera.ttf"))

    with Xvfb() as xvfb:
        env = game_env(DISPLAY=xvfb.name)
        binary, remove = only_the_working_directory(args.zarnel, env)
        try:
            for prepare in (nothing, empty, directory):
                status, err = run_in(binary, prepare, env)
                what = "Vera.ttf: %s" % prepare.__name__
                check(status == 1, "%s: status %d, stderr %r" % (what, status, err))
                check(one_line(err) and "Vera.ttf" in err, "%s: stderr %r" % (what, err))
        finally:
            remove()


def no_display(args):
    def font(d):
        shutil.copy(args.font, os.path.join(d, "Vera.ttf"))

    # SDL left to choose its driver, and the X11 driver asked for by name;
    # the runtime folder, game_env's own, holds no Wayland socket.
    for driver in (None, "x11"):
        env = game_env(DISPLAY=None, SDL_VIDEODRIVER=driver)
        status, err = run_in(args.zarnel, font, env)
        what = "SDL_VIDEODRIVER=%s" % driver
        check(status == 1, "%s: status %d, stderr %r" % (what, status, err))
        check(one_line(err) and re.match("Failed to set video mode: ", err),
              "%s: stderr %r" % (what, err))


if __name__ == "__main__":
    main(unusable_font, no_display)
