#!/usr/bin/env python3
"""The dependency closure of ARCH packages, from `apt-cache depends --recurse`
on stdin: the first choice of each alternative, the first provider of a
virtual package, no package matching EXCLUDED, and architecture-independent
packages left out. Prints one package name a line, roots first.

    apt-cache depends --recurse ... ROOT:ARCH... | sysroot-closure.py ARCH EXCLUDED ROOT...
"""
import re, sys
arch, excluded, roots = sys.argv[1], re.compile(sys.argv[2]), sys.argv[3:]
deps, pkg, group = {}, None, None
for line in sys.stdin:
    line = line.rstrip("\n")
    if not line.startswith(" "):
        pkg = line
        deps.setdefault(pkg, [])
        group = None
        continue
    m = re.match(r"  (\|?)(Pre)?Depends: (.*)", line)
    if m:
        if group is None:
            group = []
            deps[pkg].append(group)
        group.append(m.group(3))
        if not m.group(1):
            group = None
        continue
    # A provider of the virtual package just named.
    if line.startswith("    ") and deps[pkg] and deps[pkg][-1]:
        last = deps[pkg][-1]
        if last[-1].startswith("<"):
            last.append(line.strip())

def pick(choices):
    for c in choices:
        if not c.startswith("<") and not excluded.match(c.split(":")[0]):
            return c
    return None

seen, order, queue = set(), [], [r + ":" + arch for r in roots]
while queue:
    p = queue.pop(0)
    if p in seen:
        continue
    seen.add(p)
    order.append(p.split(":")[0])
    for choices in deps.get(p, []):
        c = pick(choices)
        # Architecture-independent data (X keymaps, ALSA config) is not needed.
        if c and c.endswith(":" + arch):
            queue.append(c)
print("\n".join(order))
