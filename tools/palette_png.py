#!/usr/bin/python3
"""Writes a PNG again with a palette, for the web app's icons: drawn by
packaging/draw-icon.py in full colour, they would be most of what a first
visit loads. The drawing is flat colours with smoothed edges between them, so
the palette is its flat colours, exactly, and two steps between each pair
of them (a third, two thirds), each pixel taking the nearest: smooth edges,
and with four flat colours sixteen in all, four bits a pixel. A palette
fitted to the pixels shifts the flat colours, and its dithering costs more
bytes than it gives. Usage: palette_png.py IN.png OUT.png"""
import sys

from PIL import Image

# A flat colour covers at least this share of the picture.
FLAT = 0.01
STEPS = (1 / 3, 2 / 3)


def palette(image):
    pixels = image.width * image.height
    flat = [c for n, c in image.getcolors(pixels) if n >= FLAT * pixels]
    if not flat:
        sys.exit("palette_png.py: the picture has no flat colours")
    flat.sort()
    colours = list(flat)
    for i, a in enumerate(flat):
        for b in flat[i + 1:]:
            for t in STEPS:
                colours.append(tuple(round(x + (y - x) * t) for x, y in zip(a, b)))
    if len(colours) > 256:
        sys.exit("palette_png.py: %d flat colours need more than 256 in the palette" % len(flat))
    return colours


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: palette_png.py IN.png OUT.png")
    image = Image.open(sys.argv[1]).convert("RGB")
    colours = palette(image)
    table = Image.new("P", (1, 1))
    table.putpalette([v for c in colours for v in c])
    image.quantize(palette=table, dither=Image.Dither.NONE).save(sys.argv[2], optimize=True)
