#!/usr/bin/env python3
"""Compares two folders of PNG pictures pixel by pixel (the ones
screen_pictures.py or tests/e2e/meta_screens.sh write before and after a
change): names each picture that is missing on one side or differs, with the
number of differing pixels and their bounding box; exits 1 if any does.

Usage: compare_pictures.py BEFORE_DIR AFTER_DIR
Decodes the 8-bit truecolour and grey PNGs the game writes, without libraries.
"""
import struct
import sys
import zlib
from pathlib import Path

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # colour type -> samples per pixel


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def decode(path):
    """(width, height, samples per pixel, rows of bytes) of a non-interlaced 8-bit PNG."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise ValueError(f"{path}: depth {depth}, colour type {colour}, interlace {interlace} not handled")
    bpp = CHANNELS[colour]
    raw = zlib.decompress(bytes(idat))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def difference(a, b):
    """None when the pictures are the same, else a sentence saying how they differ."""
    if a.read_bytes() == b.read_bytes():
        return None
    wa, ha, ca, ra = decode(a)
    wb, hb, cb, rb = decode(b)
    if (wa, ha, ca) != (wb, hb, cb):
        return f"{wa}x{ha}x{ca} against {wb}x{hb}x{cb}"
    count, box = 0, [wa, ha, -1, -1]
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][x * ca:(x + 1) * ca] != rb[y][x * ca:(x + 1) * ca]:
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    return f"{count} pixels differ in x {box[0]}..{box[2]}, y {box[1]}..{box[3]}" if count else None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    before, after = Path(sys.argv[1]), Path(sys.argv[2])
    names = {p.name for p in before.glob("*.png")} | {p.name for p in after.glob("*.png")}
    problems = 0
    for name in sorted(names):
        a, b = before / name, after / name
        if not a.is_file() or not b.is_file():
            print(f"{name}: only in {before if a.is_file() else after}")
            problems += 1
        elif (d := difference(a, b)) is not None:
            print(f"{name}: {d}")
            problems += 1
    print(f"{len(names) - problems} of {len(names)} pictures identical")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
