#!/usr/bin/env python3
"""Stamps a published version of the browser build. The version is a hash of
every file the page loads and of the page as written before it carries the
version. DIR/index.html is the page with the version in it (the page names
its version in every request, so that a running game only ever gets the
files of its own version), and DIR/sw.js the service worker's template with
the version and each file's SHA-256. Any change to any file is so a new
version, which the players' browsers fetch whole and run from their next
start. Run it last, when every other file of DIR is in place.

Usage: stamp_version.py DIR SW_TEMPLATE UNSTAMPED_PAGE FILE...
"""
import hashlib
import json
import os
import sys

MARK = "@VERSION@"


def digest(data):
    return hashlib.sha256(data).hexdigest()


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    out_dir, template, page_path, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    hashes = {}
    for name in files:
        with open(os.path.join(out_dir, name), "rb") as f:
            hashes[name] = digest(f.read())
    hashes["index.html"] = digest(page.encode())
    version = digest(json.dumps(hashes, sort_keys=True).encode())[:16]
    page = page.replace(MARK, version)
    with open(os.path.join(out_dir, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    hashes["index.html"] = digest(page.encode())
    with open(template, encoding="utf-8") as f:
        sw = f.read()
    sw = sw.replace(MARK, version).replace("@FILES@", json.dumps(hashes, indent=2))
    with open(os.path.join(out_dir, "sw.js"), "w", encoding="utf-8") as f:
        f.write(sw)
    print(version)


if __name__ == "__main__":
    main()
