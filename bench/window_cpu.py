#!/usr/bin/env python3
"""Measures the CPU that animated screens cost in a window, against the bare
SDL loop (bench/bare_window) presenting at 60 frames a second.

    bench/window_cpu.py [--build DIR] [--runs N] [--seconds S] [SCREEN ...]

SCREEN is one of: main (the main screen idle, on a second start, so without the
first-launch guide), guide (the first-game guide on a fresh store), sinking (the
game-2 board sinking), drag (a game-3 line being dragged back and forth); all
four by default. Each run starts the binary on one virtual X display (Xvfb,
720 x 1280), lets the screen settle, and reads the process's CPU time (all its
threads) over S seconds of it from /proc; the bare loop is measured the same
way. Screens and the bare loop take turns, N times each, and the figures are
medians: per screen its share of a core, the bare loop's, and the ratio of the
two measured side by side."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from lib.e2e import seed_store  # noqa: E402
from game3_screen import cell_centre as cell3, legs, load_boards, solution_lines  # noqa: E402

SETTLE = 5.0  # seconds from launch before the CPU is read (start, splash, the screen's entrance)
TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of a process so far, all threads."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def game3_drag(assets, seconds):
    """Drags the first leg of board 30001's first line to its end and back until the time is up."""
    board = load_boards(assets)[30001]
    n = board["Col"]
    first, last, _ = legs(n, solution_lines(board)[0])[0]
    (x1, y1), (x2, y2) = cell3(n, first), cell3(n, last)
    moves = []
    for _ in range(int(seconds) + 1):  # about a second a drag
        moves.append(f"drag {x1} {y1} {x2} {y2} 30")
        moves.append(f"drag {x1} {y1} {x2} {y2} 30")
    # The main screen resumes the saved run on its board once its opening curtain has lifted.
    return ["open Prefabs/MainScene", "wait 3.2"] + moves


class Screen:
    def __init__(self, name, bare, prepare, script):
        self.name, self.bare, self.prepare, self.script = name, bare, prepare, script


def screens(build, binary, seconds):
    assets = os.path.join(build, "assets")
    total = SETTLE + seconds + 2

    def first_start(data):
        # The first start shows the first-launch guide; the measured one is the second.
        subprocess.run([binary, "--data-dir", data, "--seed", "7", "--clock", "2025-01-10 12:00:00", "--script", "-"],
                       input="wait 6\nquit\n", text=True, capture_output=True, timeout=60, check=True)

    def guides_done(data):
        seed_store(data, {"LocalData_guide_game0102": ("int", 1), "LocalData_guide_game02": ("int", 1)})

    def game3_run(data):  # a run of the first checkpoint, at the top level (no level-up dialog)
        guides_done(data)
        seed_store(data, {"LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", "0,0,30001"),
                          "LocalData_Lv": ("int", 120)})

    return {
        "main": Screen("main screen idle", False, first_start, [f"wait {total}"]),
        "guide": Screen("game-1 guide", True, None, ["open Prefabs/G001", f"wait {total}"]),
        "sinking": Screen("game-2 board sinking", True, guides_done, ["open Prefabs/G002", f"wait {total}"]),
        "drag": Screen("game-3 line dragged", True, game3_run, game3_drag(assets, total)),
    }


def measure(args, stdin_text, env, seconds):
    """Share of one core that the process uses from SETTLE seconds after launch, over `seconds`."""
    p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                         text=True)
    if stdin_text is not None:
        p.stdin.write(stdin_text)
    p.stdin.close()
    start = time.monotonic()
    time.sleep(SETTLE)
    c0, t0 = cpu_seconds(p.pid), time.monotonic()
    time.sleep(seconds)
    c1, t1 = cpu_seconds(p.pid), time.monotonic()
    if p.poll() is not None:
        sys.exit(f"window_cpu: {args[0]} ended after {time.monotonic() - start:.1f} s, before the measurement did")
    p.kill()
    p.wait()
    return (c1 - c0) / (t1 - t0)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("screens", nargs="*", default=["main", "guide", "sinking", "drag"])
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("--binary", help="the game binary (default: BUILD/tessel-drop)")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--seconds", type=float, default=8)
    a = ap.parse_args()
    binary = a.binary or os.path.join(a.build, "tessel-drop")
    bare = os.path.join(a.build, "bench", "bare_window")
    table = screens(a.build, binary, a.seconds)
    unknown = [s for s in a.screens if s not in table]
    if unknown:
        sys.exit(f"window_cpu: unknown screen {unknown[0]} (one of {', '.join(table)})")

    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 64).decode().strip()
    os.close(read)
    env = dict(os.environ, DISPLAY=f":{display}")
    try:
        print(f"{'screen':22} {'CPU':>7} {'bare':>7} {'ratio':>7}   (share of one core, medians of {a.runs} runs)")
        for key in a.screens:
            s = table[key]
            own, base, ratios = [], [], []
            for _ in range(a.runs):
                data = tempfile.mkdtemp(prefix="td-cpu-")
                try:
                    if s.prepare:
                        s.prepare(data)
                    cmd = [binary] + (["--bare"] if s.bare else []) + [
                        "--data-dir", data, "--seed", "7", "--clock", "2025-01-10 12:00:00", "--script", "-"]
                    own.append(measure(cmd, "\n".join(s.script) + "\nquit\n", env, a.seconds))
                finally:
                    shutil.rmtree(data, ignore_errors=True)
                base.append(measure([bare, str(SETTLE + a.seconds + 5)], None, env, a.seconds))
                ratios.append(own[-1] / base[-1] if base[-1] > 0 else float("inf"))
            print(f"{s.name:22} {statistics.median(own):7.3f} {statistics.median(base):7.3f} "
                  f"{statistics.median(ratios):7.2f}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
