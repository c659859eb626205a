#!/usr/bin/python3
"""Draws Zarnel's icon: a small graph in the game's palette, one edge pair
still crossing. Usage: draw-icon.py PALETTE SIZE OUT.png, or draw-icon.py
PALETTE SIZE OUT.h for the pixels as a C array (0xRRGGBB words, row by row)
that the desktop game gives its window. PALETTE lists the game's colours,
one #rrggbb a line by index, as the build's zarnel_palette writes them."""
import sys

from PIL import Image, ImageDraw

# The game's colours by their use in play: the background, an edge, an edge
# of the selected point, a point's rim and its face.
BACKGROUND, EDGE, EDGE_DARK, RIM, FACE = 0, 2, 3, 3, 1

# Points and edges on a unit square; edges 0-2 and 1-3 cross.
POINTS = [(0.20, 0.25), (0.80, 0.22), (0.78, 0.78), (0.22, 0.76)]
EDGES = [(0, 1, EDGE), (1, 2, EDGE), (2, 3, EDGE), (3, 0, EDGE),
         (0, 2, EDGE_DARK), (1, 3, EDGE_DARK)]
SUPERSAMPLE = 8  # drawn large and scaled down, for smooth edges at 32 px


def read_palette(path):
    """The colours of a PALETTE file, as (r, g, b) by index."""
    with open(path) as listed:
        return [tuple(int(line[i:i + 2], 16) for i in (1, 3, 5))
                for line in listed.read().split()]


def draw(size, palette):
    big = size * SUPERSAMPLE
    image = Image.new("RGB", (big, big), palette[BACKGROUND])
    pen = ImageDraw.Draw(image)
    at = lambda p: (p[0] * big, p[1] * big)
    for a, b, colour in EDGES:
        pen.line([at(POINTS[a]), at(POINTS[b])], fill=palette[colour], width=round(big * 0.05))
    for p in POINTS:
        x, y = at(p)
        r = big * 0.13
        pen.ellipse([x - r, y - r, x + r, y + r], fill=palette[RIM])
        r *= 0.6
        pen.ellipse([x - r, y - r, x + r, y + r], fill=palette[FACE])
    return image.resize((size, size), Image.LANCZOS)


def write_header(image, path):
    size = image.size[0]
    words = ["0x%02X%02X%02X" % p for p in image.getdata()]
    with open(path, "w") as out:
        out.write("// Drawn by packaging/draw-icon.py; do not edit.\n")
        out.write("static const int desktopIconSize = %d;\n" % size)
        out.write("static const unsigned int desktopIconPixels[%d] = {\n" % (size * size))
        for row in range(size):
            out.write("    " + ", ".join(words[row * size:(row + 1) * size]) + ",\n")
        out.write("};\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: draw-icon.py PALETTE SIZE OUT.png|OUT.h")
    icon = draw(int(sys.argv[2]), read_palette(sys.argv[1]))
    if sys.argv[3].endswith(".h"):
        write_header(icon, sys.argv[3])
    else:
        icon.save(sys.argv[3])
