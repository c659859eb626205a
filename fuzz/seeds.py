#!/usr/bin/env python3
"""Writes the fuzz target's seed corpus (format: see game_fuzz.cpp)."""
import os
import struct

UP, LEFT, DOWN, RIGHT, START, A = 0, 2, 4, 6, 8, 12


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
    "exit": b"".join(tap(DOWN) for _ in range(3)) + tap(A),
    "keys_and_quit": play(0) + frame([bytes([3]) + struct.pack("<H", 275), bytes([3]) + struct.pack("<H", 32)], repeat=8)
    + frame([bytes([5])]),
}

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
