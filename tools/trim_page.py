#!/usr/bin/python3
"""Writes the page (web/index.html, its Controls panel filled in) as it is
shipped: without its comments, indentation and blank lines, which a first
visit would download for nobody. Only what cannot change the page goes:
HTML comments, CSS comments, JavaScript lines that are a comment alone, and
the spaces that start a line (the page has no <pre>, no template strings).
Usage: trim_page.py IN.html OUT.html"""
import re
import sys


def trim_style(css):
    return re.sub(r"/\*.*?\*/", "", css, flags=re.S)


def trim_script(js):
    return re.sub(r"(?m)^[ \t]*//.*$", "", js)


def trim_lines(text):
    lines = (line.strip(" \t") for line in text.split("\n"))
    return "\n".join(line for line in lines if line) + "\n"


def trim(page):
    parts = re.split(r"(<style>.*?</style>|<script>.*?</script>)", page, flags=re.S)
    out = []
    for part in parts:
        if part.startswith("<style>"):
            part = trim_style(part)
        elif part.startswith("<script>"):
            part = trim_script(part)
        else:
            part = re.sub(r"<!--.*?-->", "", part, flags=re.S)
        out.append(part)
    return trim_lines("".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: trim_page.py IN.html OUT.html")
    with open(sys.argv[1], encoding="utf-8") as f:
        page = f.read()
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(trim(page))
