#!/usr/bin/python3
"""Writes the AppStream metadata's releases from NEWS.md.

Usage: releases.py NEWS.md VERSION TEMPLATE OUT

Copies TEMPLATE to OUT with its line "[releases from NEWS.md]" replaced by a
<releases> element at that line's indentation: one <release> for each
heading "## VERSION (YYYY-MM-DD)" of NEWS.md, in its order, with the text
under the heading as the release's description (paragraphs, and "- " items
as a list; `code` marks dropped). Fails, writing nothing, unless the
headings are newest first, their dates never later than the one above, and
the newest is VERSION: the metadata then always names the version built."""

import re
import sys
from xml.sax.saxutils import escape

MARKER = "[releases from NEWS.md]"
HEADING = re.compile(r"## (\d+(?:\.\d+)*) \((\d{4}-\d{2}-\d{2})\)$")


def fail(message):
    sys.exit("releases.py: " + message)


def releases(news):
    """[(version, date, [("p" or "li", text)])] from NEWS.md's text."""
    found = []
    blocks = None
    for number, line in enumerate(news.splitlines(), 1):
        if line.startswith("## "):
            match = HEADING.match(line)
            if not match:
                fail("NEWS.md:%d: a version's heading is '## VERSION (YYYY-MM-DD)', not %r"
                     % (number, line))
            blocks = []
            found.append((match.group(1), match.group(2), blocks))
        elif blocks is None or not line.strip():
            if blocks:
                blocks.append(None)  # the end of a paragraph or an item
        elif line.startswith("- "):
            blocks.append(["li", line[2:].strip()])
        elif blocks and blocks[-1] is not None and line.startswith(" "):
            blocks[-1][1] += " " + line.strip()
        elif blocks and blocks[-1] is not None and blocks[-1][0] == "p":
            blocks[-1][1] += " " + line.strip()
        else:
            blocks.append(["p", line.strip()])
    for version, date, blocks in found:
        blocks[:] = [b for b in blocks if b is not None]
    return found


def check(found, version):
    if not found:
        fail("NEWS.md has no version")
    if found[0][0] != version:
        fail("NEWS.md's newest version is %s, the project's %s: add its entry" % (found[0][0], version))
    for newer, older in zip(found, found[1:]):
        key = lambda v: [int(n) for n in v.split(".")]  # noqa: E731
        if key(older[0]) >= key(newer[0]) or older[1] > newer[1]:
            fail("NEWS.md: %s (%s) comes after %s (%s): newest first"
                 % (older[0], older[1], newer[0], newer[1]))


def xml(found, indent):
    def text(words):
        return escape(words.replace("`", ""))

    lines = [indent + "<releases>"]
    for version, date, blocks in found:
        if not blocks:
            lines.append(indent + '  <release version="%s" date="%s"/>' % (version, date))
            continue
        lines.append(indent + '  <release version="%s" date="%s">' % (version, date))
        lines.append(indent + "    <description>")
        listed = False
        for kind, words in blocks:
            if kind == "li" and not listed:
                lines.append(indent + "      <ul>")
            elif kind == "p" and listed:
                lines.append(indent + "      </ul>")
            listed = kind == "li"
            pad = "        " if listed else "      "
            lines.append(indent + pad + "<%s>%s</%s>" % (kind, text(words), kind))
        if listed:
            lines.append(indent + "      </ul>")
        lines.append(indent + "    </description>")
        lines.append(indent + "  </release>")
    lines.append(indent + "</releases>")
    return "\n".join(lines) + "\n"


def main(news_path, version, template_path, out_path):
    with open(news_path, encoding="utf-8") as f:
        found = releases(f.read())
    check(found, version)
    out = []
    markers = 0
    with open(template_path, encoding="utf-8") as f:
        for line in f:
            if line.strip() == MARKER:
                out.append(xml(found, line[:len(line) - len(line.lstrip())]))
                markers += 1
            else:
                out.append(line)
    if markers != 1:
        fail("%s has %d lines %r, not one" % (template_path, markers, MARKER))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
