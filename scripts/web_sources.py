#!/usr/bin/env python3
"""Writes a deb-src list for the browser build's private apt configuration.

Every `deb` entry of the machine's own apt sources whose suite belongs to the
machine's release (bookworm, bookworm-updates, bookworm-security, ...) becomes
a `deb-src` entry of the same archive, suite, components and key, so that
`apt-get source` fetches the source packages of the libraries the desktop
build links, from where the machine's packages come. The machine's apt
configuration is only read.

Usage: web_sources.py OUTPUT.sources
"""
import glob
import re
import sys


def codename():
    with open("/etc/os-release", encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key == "VERSION_CODENAME":
                return value.strip('"')
    sys.exit("web_sources: /etc/os-release names no release")


def one_line_entries(path):
    """Entries of a one-line-style .list file: (uri, suite, components, signed_by)."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            m = re.match(r"^deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)$", line)
            if not m:
                continue
            options = m.group(1) or ""
            key = re.search(r"signed-by=(\S+?)[\s\]]", options + " ")
            yield m.group(2), m.group(3), m.group(4).split(), key.group(1) if key else None


def deb822_entries(path):
    """Entries of a deb822 .sources file, one per URI and suite."""
    with open(path, encoding="utf-8") as f:
        stanzas = re.split(r"\n\s*\n", f.read())
    for stanza in stanzas:
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            name, _, value = line.partition(":")
            fields[name.strip().lower()] = value.strip()
        if "deb" not in fields.get("types", "").split() or fields.get("enabled", "yes") == "no":
            continue
        for uri in fields.get("uris", "").split():
            for suite in fields.get("suites", "").split():
                yield uri, suite, fields.get("components", "").split(), fields.get("signed-by")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    release = codename()
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list") + glob.glob("/etc/apt/sources.list.d/*.list")):
        entries += one_line_entries(path)
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += deb822_entries(path)
    stanzas = []
    for uri, suite, components, key in entries:
        if suite != release and not suite.startswith(release + "-"):
            continue
        stanza = f"Types: deb-src\nURIs: {uri}\nSuites: {suite}\nComponents: {' '.join(components)}\n"
        if key:
            stanza += f"Signed-By: {key}\n"
        if stanza not in stanzas:
            stanzas.append(stanza)
    if not stanzas:
        sys.exit(f"web_sources: the machine's apt sources have no entry for {release}")
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("\n".join(stanzas))


if __name__ == "__main__":
    main()
