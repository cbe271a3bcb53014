#!/usr/bin/env python3
"""Packs the browser build's assets: the desktop build's asset folder with
every font face subset to the characters the game can show and the sound
effects encoded as Ogg Vorbis (the game finds a clip's .ogg where there is no
.wav), into one emscripten preload package (tessel-drop.data and its loader
tessel-drop.data.js), so that the download suits a phone.

The characters: every column of the text table, the non-ASCII characters of
the game's own source (literal texts such as the language names), and
printable ASCII (numbers, signs). A font collection's face is picked by the
language of a text (engine/res/Fonts: the face whose family ends in JP, SC,
TC, ...; any other language takes the first face), so each face keeps the
characters of the languages that pick it; a face that an earlier one of the
same ending shadows is never picked and is left out. A file that is the
same as another (font_ru is font_common's face) is packed once; the page
makes the other one a link to it (Module.tdAssetLinks, engine/web/pre.js).

The package is stored gzip-compressed (the game's tables are text and shrink
to a sixth): the page inflates it with the browser's DecompressionStream and
hands it to the loader as a preloaded package (web/index.html).

Does nothing when no input changed since the last run.

Usage: pack_assets.py HOST_ASSETS TABLE SOURCE_DIR OUT_DIR
"""
import gzip
import hashlib
import json
import logging
import os
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The text table's column for the languages that pick a collection face by its ending.
FACE_COLUMNS = {"JP": "L_JP", "SC": "L_ZH_CN", "TC": "L_ZH_TW", "KR": None, "HK": None}
SKIP = {"CMakeFiles", "CTestTestfile.cmake", "cmake_install.cmake", "Makefile", ".generated"}
FILE_PACKAGER = "/usr/share/emscripten/tools/file_packager.py"


def inputs(host_assets, table, source_dir):
    files = [table, __file__]
    for root, dirs, names in os.walk(host_assets):
        dirs[:] = sorted(d for d in dirs if d not in SKIP)
        files += [os.path.join(root, n) for n in sorted(names) if n not in SKIP]
    for root, dirs, names in os.walk(source_dir):
        dirs.sort()
        files += [os.path.join(root, n) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    return files


def digest(files):
    h = hashlib.sha256()
    for f in files:
        st = os.stat(f)
        h.update(f"{f}\0{st.st_size}\0{st.st_mtime_ns}\n".encode())
    return h.hexdigest()


def characters(table, source_dir):
    """(characters every face keeps, {column: its characters})."""
    with open(table, encoding="utf-8") as f:
        rows = json.load(f)
    columns = {}
    for row in rows:
        for key, value in row.items():
            if key.startswith("L_"):
                columns.setdefault(key, set()).update(value)
    base = {chr(c) for c in range(0x20, 0x7F)}
    for root, _, names in os.walk(source_dir):
        for n in names:
            if n.endswith((".cpp", ".h")):
                with open(os.path.join(root, n), encoding="utf-8") as f:
                    base.update(c for c in f.read() if ord(c) > 0x7F)
    return base, columns


def subset_face(font, chars):
    options = subset.Options()
    options.name_IDs = ["*"]  # the family name tells the faces of a collection apart
    options.notdef_outline = True
    # Without the outlines' hints: the page draws on a high-density canvas, where hinting changes
    # little, and the CJK faces are a sixth smaller without them.
    options.hinting = False
    sub = subset.Subsetter(options)
    sub.populate(text="".join(sorted(chars)))
    sub.subset(font)
    return font


def face_ending(font):
    family = font["name"].getDebugName(1) or ""
    return family.rsplit(" ", 1)[-1]


def subset_font(src, dst, base, columns):
    everything = set(base).union(*columns.values())
    if not src.endswith(".ttc"):
        font = subset_face(TTFont(src, recalcTimestamp=False), everything)
        font.save(dst)
        return
    picked = {c for c in FACE_COLUMNS.values() if c}
    others = set().union(*(v for k, v in columns.items() if k not in picked))
    out = TTCollection()
    seen = set()
    # Timestamps kept: the same font always packs to the same bytes.
    for i, face in enumerate(TTCollection(src, recalcTimestamp=False).fonts):
        ending = face_ending(face)
        if ending in seen:
            continue  # shadowed: an earlier face has this ending
        seen.add(ending)
        chars = set(base)
        column = FACE_COLUMNS.get(ending)
        if column:
            chars |= columns.get(column, set())
        if i == 0:
            chars |= others  # the face of every other language
        out.fonts.append(subset_face(face, chars))
    out.save(dst, shareTables=True)


def link_duplicates(staging):
    """Removes every staged file that repeats an earlier one; {its path in
    the page: the path of the one kept}."""
    kept, links = {}, {}
    for root, dirs, names in os.walk(staging):
        dirs.sort()
        for n in sorted(names):
            path = os.path.join(root, n)
            with open(path, "rb") as f:
                h = hashlib.sha256(f.read()).hexdigest()
            page_path = "/assets/" + os.path.relpath(path, staging)
            if h in kept:
                links[page_path] = kept[h]
                os.remove(path)
            else:
                kept[h] = page_path
    return links


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops on purpose
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    host_assets, table, source_dir, out_dir = sys.argv[1:]
    stamp = os.path.join(out_dir, "tessel-drop.data.stamp")
    files = inputs(host_assets, table, source_dir)
    key = digest(files)
    if os.path.exists(stamp) and open(stamp).read() == key:
        return
    staging = os.path.join(out_dir, "assets-staging")
    shutil.rmtree(staging, ignore_errors=True)
    shutil.copytree(host_assets, staging, ignore=shutil.ignore_patterns(*SKIP, "font", "*.wav"))
    for root, _, names in os.walk(host_assets):
        for n in sorted(names):
            if n.endswith(".wav"):
                wav = os.path.join(root, n)
                ogg = os.path.join(staging, os.path.relpath(wav, host_assets))[:-4] + ".ogg"
                os.makedirs(os.path.dirname(ogg), exist_ok=True)
                subprocess.run(["oggenc", "--quiet", "--quality=4", "--output=" + ogg, wav], check=True)
    os.makedirs(os.path.join(staging, "font"))
    base, columns = characters(table, source_dir)
    font_dir = os.path.join(host_assets, "font")
    for name in sorted(os.listdir(font_dir)):
        subset_font(os.path.realpath(os.path.join(font_dir, name)), os.path.join(staging, "font", name), base, columns)
    links = link_duplicates(staging)
    subprocess.run([sys.executable, FILE_PACKAGER, os.path.join(out_dir, "tessel-drop.data"),
                    "--preload", f"{staging}@/assets", "--js-output=" + os.path.join(out_dir, "tessel-drop.data.js"),
                    "--no-node"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    package = os.path.join(out_dir, "tessel-drop.data")
    with open(package, "rb") as f:
        packed = gzip.compress(f.read(), 9, mtime=0)  # no time stamp: the same assets pack to the same bytes
    with open(package, "wb") as f:
        f.write(packed)
    with open(os.path.join(out_dir, "tessel-drop.data.js"), "a", encoding="utf-8") as f:
        f.write(f"\nModule['tdAssetLinks'] = {json.dumps(links, sort_keys=True)};\n")
    with open(stamp, "w") as f:
        f.write(key)


if __name__ == "__main__":
    main()
