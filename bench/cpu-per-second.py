#!/usr/bin/python3
"""CPU time the desktop game uses per second of wall time, in its own Xvfb.

    bench/cpu-per-second.py BUILD/zarnel [--seconds 10]

Runs the game in its default window (x3) at the main menu and in a 24-point
game, with sdl12-compat's default renderer and with SDL_RENDER_DRIVER=software,
each with vertical sync (the default) and without (SDL12COMPAT_SYNC_TO_VBLANK=0),
and prints the share of one core the game used. The font is taken from the
binary's folder, where the game runs as `make run` starts it.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xgame import Xvfb  # noqa: E402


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
    with Xvfb() as xvfb:
        env = dict(os.environ, DISPLAY=xvfb.name, SDL_AUDIODRIVER="dummy")
        for name in ("SDL_VIDEODRIVER", "SDL12COMPAT_WINDOW_SCALING", "SDL_RENDER_DRIVER",
                     "SDL12COMPAT_SYNC_TO_VBLANK"):
            env.pop(name, None)
        env.update(settings)
        binary = os.path.abspath(binary)
        game = subprocess.Popen([binary], cwd=os.path.dirname(os.path.abspath(binary)), env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 15
            window = ""
            while not window and time.monotonic() < deadline:
                time.sleep(0.2)
                window = subprocess.run(["xdotool", "search", "--name", "^Zarnel$"], env=env,
                                        stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL).stdout.decode().split()
            if not window:
                raise SystemExit("no game window")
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    print("%-10s %-28s %s" % ("scene", "configuration", "CPU s per s"))
    for scene in ("main menu", "24 points"):
        for label, settings in CONFIGURATIONS:
            share = measure(args.binary, scene, settings, args.seconds)
            print("%-10s %-28s %.2f" % (scene, label, share))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
