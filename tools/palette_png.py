#!/usr/bin/python3
"""Writes a PNG again with a palette of at most N colours, for the web app's
icons: drawn by packaging/draw-icon.py in full colour, they would be most of
what a first visit loads. Usage: palette_png.py N IN.png OUT.png"""
import sys

from PIL import Image

if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: palette_png.py N IN.png OUT.png")
    image = Image.open(sys.argv[2]).convert("RGB")
    image.quantize(colors=int(sys.argv[1]), method=Image.Quantize.MEDIANCUT).save(sys.argv[3], optimize=True)
