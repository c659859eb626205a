#!/usr/bin/python3
"""Writes the page's service worker for one build: its cache's name, made
from the contents of the files the build ships, and each file's SHA-256
digest as Subresource Integrity, so that the worker keeps those very bytes
and no others. Shipped without its comments and indentation, as the page is
(trim_page.py). Usage: service_worker.py TEMPLATE DIST OUT FILE..."""
import base64
import hashlib
import json
import os
import sys

from trim_page import trim_lines, trim_script

if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: service_worker.py TEMPLATE DIST OUT FILE...")
    template, dist, out, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    whole = hashlib.sha256()
    digests = {}
    for name in files:
        with open(os.path.join(dist, name), "rb") as f:
            data = f.read()
        whole.update(data)
        digests[name] = "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()
    with open(template) as f:
        text = f.read()
    text = text.replace("@CACHE@", "zarnel-" + whole.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(digests, indent=2))
    with open(out, "w") as f:
        f.write(trim_lines(trim_script(text)))
