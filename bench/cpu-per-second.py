#!/usr/bin/python3
"""CPU time the desktop game uses per second of wall time, in its own Xvfb.

    bench/cpu-per-second.py BUILD/zarnel [OTHER/zarnel] [--seconds 10] [--rounds 1]
                            [--scenes "main menu,24 points"] [--configurations all]

Runs the game in its default window (x3, on a 1280x1024 screen) at the main
menu and in a 24-point game, with sdl12-compat's default renderer and with
SDL_RENDER_DRIVER=software, each with vertical sync (the default) and
without (SDL12COMPAT_SYNC_TO_VBLANK=0), and prints the share of one core the
game used. Given a second binary (another build, say the commit before),
both are measured side by side, their runs interleaved, so that one busy
moment weighs on both alike. The font is taken from each binary's folder,
where the game runs as `make run` starts it.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xgame import Xvfb  # noqa: E402

# Room for the default scale of 3 (960x720).
SCREEN = "1280x1024"


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks / os.sysconf("SC_CLK_TCK")


def xdotool(env, *words):
    return subprocess.run(["xdotool"] + list(words), env=env, check=True, timeout=20,
                          stdout=subprocess.PIPE).stdout.decode()


def key(env, name):
    xdotool(env, "keydown", name)
    time.sleep(0.3)
    xdotool(env, "keyup", name)
    time.sleep(0.3)


CONFIGURATIONS = (
    ("default renderer, vsync", {}),
    ("default renderer, no vsync", {"SDL12COMPAT_SYNC_TO_VBLANK": "0"}),
    ("software renderer, vsync", {"SDL_RENDER_DRIVER": "software"}),
    ("software renderer, no vsync", {"SDL_RENDER_DRIVER": "software",
                                     "SDL12COMPAT_SYNC_TO_VBLANK": "0"}),
)


def measure(binary, scene, settings, seconds):
    with Xvfb(SCREEN) as xvfb:
        env = dict(os.environ, DISPLAY=xvfb.name, SDL_AUDIODRIVER="dummy")
        for name in ("SDL_VIDEODRIVER", "SDL12COMPAT_WINDOW_SCALING", "SDL_RENDER_DRIVER",
                     "SDL12COMPAT_SYNC_TO_VBLANK"):
            env.pop(name, None)
        env.update(settings)
        binary = os.path.abspath(binary)
        # A home of its own: no game saved by another run is offered back.
        home = subprocess.run(["mktemp", "-d"], stdout=subprocess.PIPE, check=True).stdout.decode().strip()
        env["XDG_STATE_HOME"] = os.path.join(home, "state")
        env["XDG_DATA_HOME"] = os.path.join(home, "data")
        game = subprocess.Popen([binary], cwd=os.path.dirname(binary), env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 15
            window = ""
            while not window and time.monotonic() < deadline:
                time.sleep(0.2)
                # "Zarnel", or "Zarnel (F1: controls)" from builds that name F1.
                window = subprocess.run(["xdotool", "search", "--name", "^Zarnel( |$)"], env=env,
                                        stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL).stdout.decode().split()
            if not window:
                raise SystemExit("no game window")
            geometry = xdotool(env, "getwindowgeometry", window[0])
            if "960x720" not in geometry:
                raise SystemExit("the window is not x3: %s" % geometry)
            xdotool(env, "windowfocus", window[0])
            time.sleep(1)
            if scene == "24 points":
                for name in ("Down", "Down", "Return"):
                    key(env, name)
            time.sleep(1)
            start_cpu, start = cpu_seconds(game.pid), time.monotonic()
            time.sleep(seconds)
            used = cpu_seconds(game.pid) - start_cpu
            return used / (time.monotonic() - start)
        finally:
            game.kill()
            game.wait()
            subprocess.run(["rm", "-rf", home])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binaries", nargs="+", help="one or two zarnel binaries")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=1,
                        help="runs of each binary in each case, interleaved")
    parser.add_argument("--scenes", default="main menu,24 points")
    parser.add_argument("--configurations", default="all",
                        help="'all', or 'vsync': the default renderer with vsync alone")
    args = parser.parse_args()
    configurations = CONFIGURATIONS if args.configurations == "all" else CONFIGURATIONS[:1]
    print("%-10s %-28s %s" % ("scene", "configuration",
                              "   ".join("CPU s per s: %s" % b for b in args.binaries)))
    for scene in args.scenes.split(","):
        for label, settings in configurations:
            shares = [[] for _ in args.binaries]
            for _ in range(args.rounds):
                for i, binary in enumerate(args.binaries):
                    shares[i].append(measure(binary, scene, settings, args.seconds))
            print("%-10s %-28s %s" % (scene, label, "   ".join(
                " ".join("%.3f" % s for s in each) for each in shares)))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
