#!/usr/bin/python3
"""Draws Zarnel's icon: a small graph in the game's palette, one edge pair
still crossing. Usage: draw-icon.py SIZE OUT.png"""
import sys

from PIL import Image, ImageDraw

BACKGROUND = (0xFC, 0xFF, 0xF5)
EDGE = (0x91, 0xAA, 0x9D)
EDGE_DARK = (0x3E, 0x60, 0x6F)
RIM = (0x3E, 0x60, 0x6F)
FACE = (0xD1, 0xDB, 0xBD)

# Points and edges on a unit square; edges 0-2 and 1-3 cross.
POINTS = [(0.20, 0.25), (0.80, 0.22), (0.78, 0.78), (0.22, 0.76)]
EDGES = [(0, 1, EDGE), (1, 2, EDGE), (2, 3, EDGE), (3, 0, EDGE),
         (0, 2, EDGE_DARK), (1, 3, EDGE_DARK)]
SUPERSAMPLE = 8  # drawn large and scaled down, for smooth edges at 32 px


def draw(size):
    big = size * SUPERSAMPLE
    image = Image.new("RGB", (big, big), BACKGROUND)
    pen = ImageDraw.Draw(image)
    at = lambda p: (p[0] * big, p[1] * big)
    for a, b, colour in EDGES:
        pen.line([at(POINTS[a]), at(POINTS[b])], fill=colour, width=round(big * 0.05))
    for p in POINTS:
        x, y = at(p)
        r = big * 0.13
        pen.ellipse([x - r, y - r, x + r, y + r], fill=RIM)
        r *= 0.6
        pen.ellipse([x - r, y - r, x + r, y + r], fill=FACE)
    return image.resize((size, size), Image.LANCZOS)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: draw-icon.py SIZE OUT.png")
    draw(int(sys.argv[1])).save(sys.argv[2])
