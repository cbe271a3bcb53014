"""The two ways a window is drawn show the same screens: the same driver
script runs in a window on a virtual display once drawn in software into the
window's surface (--renderer software) and once with SDL's accelerated
renderer (--renderer gpu: OpenGL, here on Mesa's software rasteriser), and
the screenshots are compared. Two rasterisers place an edge half a pixel
apart and round a blend differently, so a pixel matches when the other
picture has, within one pixel of it, one that differs by at most TOLERANCE
in each channel; what a real fault leaves (a missing, moved or recoloured
element) is a patch of unmatched pixels, and no 3 x 3 patch is allowed.

    renderers_match.py BINARY"""
import os
import shutil
import subprocess
import sys
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from compare_pictures import decode  # noqa: E402
from lib.e2e import seed_store, temp_data  # noqa: E402

TOLERANCE = 16
MAX_UNMATCHED = 0.01  # share of a picture's pixels, scattered along edges
RETURNING = {"LocalData_InitTime": ("string", "2025-01-01"), "LocalData_FirstGame": ("int", 1),
             "LocalData_guide_game01": ("int", 1), "LocalData_guide_game0102": ("int", 1),
             "LocalData_guide_game02": ("int", 1), "LocalData_Diamond": ("int", 1000)}
# The main screen, the first game's board with a number dragged onto it,
# and the pause dialog over it.
SCRIPT = """wait 4.5
screenshot {out}/main.png
tap m_btn_start
wait 1.5
drag -230 -380 0 0 12
wait 1.5
screenshot {out}/game1.png
back
wait 1
screenshot {out}/pause.png
quit
"""

def fail(msg):
    print(f"renderers_match: {msg}", file=sys.stderr)
    sys.exit(1)


def shoot(binary, renderer, out):
    data = temp_data("renderers_match.")
    seed_store(data, RETURNING)
    os.makedirs(out)
    # A display number of our own keeps parallel test runs from racing for :99.
    display = str(100 + (os.getpid() * 7 + len(renderer)) % 800)
    env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    p = subprocess.run(["xvfb-run", "-a", "-n", display, "-s", "-screen 0 720x1280x24", binary, "--data-dir", data,
                        "--seed", "7", "--clock", "2025-01-10 12:00:00", "--window", "540x960", "--renderer", renderer,
                        "--script", "-"], input=SCRIPT.format(out=out), capture_output=True, text=True, timeout=240, env=env)
    if p.returncode != 0:
        fail(f"{renderer}: exit status {p.returncode}\n{p.stderr[-3000:]}")
    return p.stderr


def pixels(path):
    w, h, c, rows = decode(Path(path))
    return w, h, [bytes(r[x * c + k] for x in range(w) for k in range(3)) for r in rows]


def unmatched(a, b, w, h):
    """The pixels of a that b matches nowhere within one pixel, as a set of (x, y)."""
    out = set()
    for y in range(h):
        ra, rb = a[y], b[y]
        near = [b[yy] for yy in (y - 1, y, y + 1) if 0 <= yy < h]
        for x in range(w):
            p = ra[3 * x:3 * x + 3]
            if p == rb[3 * x:3 * x + 3]:
                continue
            if not any(all(abs(p[k] - q[3 * xx + k]) <= TOLERANCE for k in range(3))
                       for q in near for xx in (x - 1, x, x + 1) if 0 <= xx < w):
                out.add((x, y))
    return out


def patch(miss):
    """A pixel whose 3 x 3 neighbourhood is all unmatched, or None."""
    return next(((x, y) for x, y in miss
                 if all((xx, yy) in miss for xx in (x - 1, x, x + 1) for yy in (y - 1, y, y + 1))), None)


binary = sys.argv[1]
if not shutil.which("xvfb-run"):
    fail("xvfb-run is missing (scripts/setup.sh installs it)")
root = temp_data("renderers_match_pictures.")
soft, gpu = os.path.join(root, "software"), os.path.join(root, "gpu")
shoot(binary, "software", soft)
log = shoot(binary, "gpu", gpu)
if "drawn with opengl" not in log and "drawn with direct3d" not in log and "drawn with metal" not in log:
    fail("the gpu run did not draw with an accelerated renderer:\n" + log[-2000:])
for name in sorted(os.listdir(soft)):
    w, h, a = pixels(os.path.join(soft, name))
    wb, hb, b = pixels(os.path.join(gpu, name))
    if (w, h) != (wb, hb):
        fail(f"{name}: {w}x{h} in software, {wb}x{hb} with the gpu")
    for label, miss in (("software", unmatched(a, b, w, h)), ("gpu", unmatched(b, a, w, h))):
        where = patch(miss)
        if where or len(miss) > MAX_UNMATCHED * w * h:
            fail(f"{name}: {len(miss)} pixels of the {label} picture have no match in the other"
                 + (f", a patch of them at {where}" if where else ""))
print("renderers_match: ok")
