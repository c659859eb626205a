#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (formats: see game_fuzz.cpp and
load_fuzz.cpp)."""
import os
import re
import math
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The console's button numbers, from the game's own header.
with open(os.path.join(HERE, os.pardir, "src", "platform", "console_buttons.h")) as header:
    BUTTONS = {m.group(1): int(m.group(2))
               for m in re.finditer(r"BUTTON_(\w+) = (\d+)", header.read())}
UP, LEFT, DOWN, RIGHT, START, A = (BUTTONS[n] for n in ("UP", "LEFT", "DOWN", "RIGHT", "START", "A"))
SELECT, L, R, B, X, Y = (BUTTONS[n] for n in ("SELECT", "L", "R", "B", "X", "Y"))


def frame(events=(), ms=None, repeat=1):
    """One header byte, its events, its frame time."""
    if ms is None:
        form, tail = 0, b""
    elif ms < 256:
        form, tail = 1, bytes([ms])
    elif ms < 65536:
        form, tail = 2, struct.pack("<H", ms)
    else:
        form, tail = 3, struct.pack("<I", ms)
    return bytes([len(events) | form << 2 | (repeat - 1) << 4]) + b"".join(events) + tail


def down(b):
    return bytes([0, b])


def up(b):
    return bytes([1, b])


def tap(b):
    return frame([down(b)]) + frame([up(b)])


def motion(x, y):
    return bytes([5 | 8]) + struct.pack("<hh", x, y)


def pointer(x, y, down, button=1):
    return bytes([5 | 8 | (16 if down else 32), button]) + struct.pack("<hh", x, y)


def pinch(action, x0, y0, x1, y1):
    return bytes([5 | 8 | 64, action]) + struct.pack("<hhhh", x0, y0, x1, y1)


def play(size_index):
    return b"".join(tap(DOWN) for _ in range(size_index)) + tap(A)


seeds = {
    "idle": frame(repeat=16),
    "six_points_move": play(0) + tap(RIGHT) + frame([down(A), down(RIGHT)], repeat=16)
    + frame(repeat=16) + frame([up(RIGHT), up(A)]),
    "twelve_points_pause_reset": play(1) + tap(START) + tap(DOWN) + tap(A) + tap(START)
    + tap(DOWN) + tap(DOWN) + tap(A),
    "twentyfour_points_axes": play(2) + frame([down(A), bytes([2, 0]) + struct.pack("<h", 32767)], repeat=16)
    + frame([bytes([2, 1]) + struct.pack("<h", -32768)], repeat=16) + frame([up(A)]),
    "long_frames": play(0) + frame(ms=0) + frame([down(A), down(LEFT)], ms=0xFFFFFFFF, repeat=4)
    + frame([up(A)], ms=86400000),
    "every_button": play(0) + b"".join(frame([down(b)], ms=0) for b in range(20)) + frame(repeat=8)
    + b"".join(frame([up(b)]) for b in range(20)),
    # Hover and click "6 Points", drag the bottom point out past the left
    # edge, let go outside the window; then lose focus mid-drag.
    "pointer_drag": frame([motion(150, 100), motion(160, 101)]) + frame([pointer(160, 101, True)])
    + frame([pointer(160, 101, False)]) + frame([pointer(159, 191, True)])
    + frame([motion(100, 150)], repeat=4) + frame([motion(-40, 300)]) + frame([pointer(-40, 300, False)])
    + frame([pointer(159, 120, True)]) + frame([bytes([5 | 8 | 48, 0, 3])]),
    "aids": play(1) + tap(SELECT) + tap(R) + frame([down(A), down(RIGHT)], repeat=8)
    + frame([up(RIGHT), up(A)]) + tap(L) + frame([down(Y), down(A), down(UP)], repeat=8)
    + frame([up(UP), up(A), up(Y)]) + tap(B) + tap(B) + tap(X) + tap(START) + tap(B) + tap(SELECT),
    # Zoom: the wheel around a point, Y with up and down, a drag of empty
    # space, a key move off the zoomed window's edge, a pinch, Solve.
    "zoom": play(1) + frame([pointer(159, 191, True, 4)]) + frame([pointer(159, 191, False, 4)])
    + frame([pointer(300, 20, True, 4)]) + frame([pointer(300, 20, False, 4)])
    + frame([down(Y)]) + tap(UP) + tap(UP) + tap(DOWN) + frame([up(Y)])
    + frame([motion(40, 40), pointer(40, 40, True)]) + frame([motion(200, 160)], repeat=4)
    + frame([pointer(200, 160, False)]) + tap(R) + frame([down(A), down(RIGHT)], repeat=16)
    + frame([up(RIGHT), up(A)]) + frame([pinch(0, 150, 120, 170, 120)])
    + frame([pinch(1, 100, 120, 220, 120)], repeat=8) + frame([pinch(2, 0, 0, 0, 0)])
    + frame([pointer(10, 10, True, 5)]) + frame([pointer(10, 10, False, 5)]) + tap(L)
    + frame([down(L), down(R)]) + frame([up(L), up(R)], repeat=16),
    "exit": b"".join(tap(DOWN) for _ in range(3)) + tap(A),
    "keys_and_quit": play(0) + frame([bytes([3]) + struct.pack("<H", 275), bytes([3]) + struct.pack("<H", 32)], repeat=8)
    + frame([bytes([5])]),
}

out = os.path.join(HERE, "corpus")
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


# The player's files, as the game writes them: a 6-point strip of triangles
# with a move done and one undone.
def bits(f):
    return "%08x" % struct.unpack("<I", struct.pack("<f", f))[0]


STRIP = [(0, 1), (0, 2), (1, 2), (1, 3), (2, 3), (2, 4), (3, 4), (3, 5), (4, 5)]
links = {n: [] for n in range(6)}
for a, b in STRIP:
    links[a].append(b)
    links[b].append(a)
game = ["size 6", "selected 2", "view %s %s %s %s" % (bits(0.0), bits(0.0), bits(0.01), bits(-0.02)),
        "played 61234", "moves 3", "info 1", "helped 0", "outline 0 1 3 5 4 2"]
for n in range(6):
    angle = 6.28318 / 6 * n
    game.append(" ".join(["node", bits(math.sin(angle) * 0.3), bits(math.cos(angle) * 0.3)]
                         + [str(m) for m in links[n]]))
game += ["history 3 1",
         "move 2 %s %s %s %s 0" % (bits(0.1), bits(0.2), bits(0.15), bits(0.2)),
         "move 4 %s %s %s %s 0" % (bits(-0.1), bits(0.0), bits(-0.1), bits(0.05)),
         "move 5 %s %s %s %s 1" % (bits(-0.2), bits(0.1), bits(-0.1), bits(0.25))]
game_body = "\n".join(game) + "\n"
head = "zarnel game 1\nseq 12\n" + game_body
sealed = head + "crc %08x\n" % (zlib.crc32(head.encode()) & 0xFFFFFFFF)
records_body = "info 0\npoints 6 3 41000 7\npoints 12 1 120000 25\npoints 24 0 0 0\n"

# Replay codes as the game writes them (src/store/replay.h): the deals of
# seed 1 solved by their par plans, as bench/replay_codes.cpp prints them,
# and a daily of 2026-01-01 with Solve used.
replay_codes = {
    "replay_6": "AQoAAAABAATqZmZr7WM9ce2MzN4UKCvAYasZ2g",
    "replay_12": "ARYAAAABAAwVMzM19rI4Umf2qJmZpTMzNQgA5SVTGEXyj--CdSx8oUfzzONRikE2d7uQFSQqFPkVoP4",
    "replay_24": "AS4AAAABABwbc7gLM7ArEVTCScIQMWiSpRdt7nwU-NUKCuVjMzoosH31EonCZU31j8eUb0LbLxX67KRcsFpnYGJW5"
                 "2-E41k5QLWTkKgbnb9tnYFsSwgZLEphJMJlLoh1iqwTFTGZmTKFBYSxS6IbIqsKcAWtpEA",
    "replay_daily_helped": "AQsAAE_mgATKFBYGxmZmq8AAAAAUzMzQu0KV0w",
}

load_seeds = {
    "game_file": b"\0" + sealed.encode(),
    "game_body": b"\1" + game_body.encode(),
    "records_body": b"\2" + records_body.encode(),
}
load_seeds.update({name: b"\3" + code.encode() for name, code in replay_codes.items()})
out = os.path.join(HERE, "corpus-load")
os.makedirs(out, exist_ok=True)
for name, data in load_seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
