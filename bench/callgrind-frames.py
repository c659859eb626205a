#!/usr/bin/env python3
"""Instructions and allocations per frame, counted by callgrind.

Runs zarnel_frame_profile once per scene under valgrind --tool=callgrind,
collecting only the measured frames, and prints a table. Instruction counts
do not depend on the machine's load, so they compare across runs.

    bench/callgrind-frames.py [BUILD_DIR] [--frames N] [--top K]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

SCENES = ["floor", "main_menu", "play", "pause", "crossing_scrambled", "crossing_untangled"]
# The crossing display (SELECT), each against the same frame without it.
DISPLAY = [
    ("play_crossings", "play"),
    ("play_crossings_moving", "play_moving"),
    ("play128_crossings", "play128"),
    ("play128_crossings_moving", "play128_moving"),
]
# The deepest zoom on the 128-point deal, each against the same frame not
# zoomed in.
ZOOMED = [
    ("play128_zoomed", "play128"),
    ("play128_zoomed_moving", "play128_moving"),
    ("play128_zoomed_crossings", "play128_crossings"),
]
# Counting alone: every pair afresh against the display's update for one
# moving point.
COUNTS = ["count_all_pairs", "count_all_pairs128", "count_moving128"]
# Rows of the breakdown: a label and the functions whose inclusive costs add up.
PARTS = [
    ("present (platform::Present)", ["platform::Present"]),
    ("fills: clear and panels", ["SDL_FillRect"]),
    ("poll and updates", ["Input::Poll", "Menu::Update", "Puzzle::Update"]),
    ("Puzzle::Draw", ["Puzzle::Draw"]),
    ("Menu::Draw", ["Menu::Draw"]),
    ("  text: TTF_RenderText_Blended", ["TTF_RenderText_Blended"]),
    ("  text: Canvas::DrawText in all", ["Canvas::DrawText"]),
    ("  text: SDL_FreeSurface", ["SDL_FreeSurface"]),
]
ALLOCATORS = re.compile(r"^(malloc|calloc|realloc|operator new.*)$")


def parse(path):
    """Total Ir, allocator calls, exclusive and inclusive Ir per function."""
    total = 0
    allocs = 0
    own = {}
    incl = {}
    fn = None
    obj = ""
    callee = None
    after_calls = False
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("totals:") or line.startswith("summary:"):
                total = int(line.split()[1])
            elif line.startswith("ob="):
                obj = os.path.basename(line[3:])
            elif line.startswith("fn="):
                fn = line[3:]
                # Stripped libraries give addresses only: name the library.
                if fn.startswith("0x"):
                    fn = "%s@%x" % (obj.split(".so")[0], int(fn, 16))
                after_calls = False
            elif line.startswith("cfn="):
                callee = line[4:]
            elif line.startswith("calls="):
                if ALLOCATORS.match(callee.split("'")[0]):
                    allocs += int(line[6:].split()[0])
                after_calls = True
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                if len(parts) < 2:
                    continue
                cost = int(parts[1])
                # A call's line carries its inclusive cost; a recursive call
                # would be counted twice, which none of the listed ones is.
                if after_calls:
                    after_calls = False
                    if callee != fn:
                        incl[fn] = incl.get(fn, 0) + cost
                else:
                    own[fn] = own.get(fn, 0) + cost
                    incl[fn] = incl.get(fn, 0) + cost
    return total, allocs, own, incl


def inclusive(incl, name):
    """Inclusive Ir of every function whose name, less its arguments, is name."""
    return sum(v for k, v in incl.items() if re.sub(r"\(.*", "", k) == name)


def profile(program, scene, frames, tmp, env, build):
    out = os.path.join(tmp, "%s.%d.out" % (scene, frames))
    subprocess.run(
        ["valgrind", "--tool=callgrind", "--collect-atstart=no", "--compress-strings=no",
         "--compress-pos=no", "--callgrind-out-file=" + out, program, scene, str(frames)],
        cwd=os.path.abspath(build), env=env, check=True,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The client request's dump holds the frames; the one at exit is empty.
    dumps = [os.path.join(tmp, n) for n in os.listdir(tmp) if n.startswith(os.path.basename(out))]
    result = max((parse(d) for d in dumps), key=lambda r: r[0])
    for d in dumps:
        os.remove(d)
    return result


def difference(more, less):
    def sub(a, b):
        return {k: a.get(k, 0) - b.get(k, 0) for k in a}
    return (more[0] - less[0], more[1] - less[1], sub(more[2], less[2]), sub(more[3], less[3]))


def short(name):
    name = re.sub(r"\(.*", "", name)
    return name if len(name) <= 40 else name[:37] + "..."


def per_frame(program, scene, args, env, tmp):
    results = [profile(program, scene, n, tmp, env, args.build) for n in (args.frames, 2 * args.frames)]
    total, allocs, _, _ = difference(results[1], results[0])
    return total / args.frames, allocs / args.frames


def display(program, args, env):
    with tempfile.TemporaryDirectory() as tmp:
        measured = {}
        for shown, bare in DISPLAY:
            for scene in (bare, shown):
                if scene not in measured:
                    measured[scene] = per_frame(program, scene, args, env, tmp)
        print("%-26s %12s %-16s %12s %8s %12s" % ("with the display", "Ir/frame", "without",
                                                  "Ir/frame", "ratio", "allocs/frame"))
        for shown, bare in DISPLAY:
            s, b = measured[shown], measured[bare]
            print("%-26s %12.0f %-16s %12.0f %8.3f %12.1f" % (shown, s[0], bare, b[0], s[0] / b[0], s[1]))
        print("\ncounting alone (Ir per count):")
        for scene in COUNTS:
            print("  %-24s %12.0f" % (scene, per_frame(program, scene, args, env, tmp)[0]))


def zoomed(program, args, env):
    with tempfile.TemporaryDirectory() as tmp:
        print("%-26s %12s %-18s %12s %8s %12s" % ("zoomed in", "Ir/frame", "not zoomed",
                                                  "Ir/frame", "ratio", "allocs/frame"))
        for zoomed_in, plain in ZOOMED:
            z = per_frame(program, zoomed_in, args, env, tmp)
            p = per_frame(program, plain, args, env, tmp)
            print("%-26s %12.0f %-18s %12.0f %8.3f %12.1f" % (zoomed_in, z[0], plain, p[0], z[0] / p[0], z[1]))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(here, "..", "build-bench"))
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--top", type=int, default=4, help="functions listed per scene")
    parser.add_argument("--display", action="store_true",
                        help="only the crossing display's scenes, against their bare frames")
    parser.add_argument("--zoom", action="store_true",
                        help="only the deepest zoom's scenes, against the frames not zoomed in")
    args = parser.parse_args()
    program = os.path.join(os.path.abspath(args.build), "bench", "zarnel_frame_profile")
    if not os.path.exists(program):
        sys.exit("no %s: build the bench targets first" % program)

    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    if args.display:
        display(program, args, env)
        return
    if args.zoom:
        zoomed(program, args, env)
        return
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for scene in SCENES:
            # Callgrind counts some calls that happened outside the collected
            # frames; runs of N and 2N frames differ by exactly N frames.
            results = [profile(program, scene, n, tmp, env, args.build) for n in (args.frames, 2 * args.frames)]
            rows.append((scene, difference(results[1], results[0])))

    frames = args.frames
    floor = rows[0][1][0] / frames
    print("%-20s %14s %8s %12s" % ("scene", "Ir/frame", "x floor", "allocs/frame"))
    for scene, (total, allocs, _, _) in rows:
        per = total / frames
        print("%-20s %14.0f %8.2f %12.1f" % (scene, per, per / floor, allocs / frames))

    print("\nwhere a frame's instructions go (inclusive Ir per frame):")
    print("%-34s" % "" + "".join("%11s" % scene[:10] for scene, _ in rows[:4]))
    for label, names in PARTS:
        cells = []
        for _, (_, _, _, incl) in rows[:4]:
            cells.append(sum(inclusive(incl, n) for n in names) / frames)
        print("%-34s" % label + "".join("%11.0f" % c for c in cells))

    print("\nbusiest functions (exclusive Ir, share of the scene's total):")
    for scene, (total, _, own, _) in rows:
        top = sorted(own.items(), key=lambda kv: -kv[1])[: args.top]
        parts = ", ".join("%s %.0f%%" % (short(n), 100.0 * ir / total) for n, ir in top)
        print("  %-18s %s" % (scene, parts))


if __name__ == "__main__":
    main()
