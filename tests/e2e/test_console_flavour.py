"""The console flavour needs joystick 0: without it start-up stops."""

import re
import shutil
import tempfile

from xgame import check, game_env, main, run_to_end


def console_without_joystick(args):
    workdir = tempfile.mkdtemp(prefix="zarnel-e2e-")
    try:
        shutil.copy(args.font, workdir + "/Vera.ttf")
        env = game_env(SDL_VIDEODRIVER="dummy", DISPLAY=None)
        status, err = run_to_end([args.console], workdir, env, timeout=20)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    check(status == 1, "status %d, stderr %r" % (status, err))
    check(re.fullmatch(r"Failed to get joystick: [^\n]+\n", err), "stderr %r" % err)


if __name__ == "__main__":
    main(console_without_joystick)
