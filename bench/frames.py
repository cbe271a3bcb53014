#!/usr/bin/env python3
"""Frame times of the start, the screen changes and each game's play in a
window, at a small and a phone-sized window, next to a bare SDL loop's.

    bench/frames.py [--build DIR] [--binary PATH] [--baseline PATH] [--seconds S]
                    [--sizes WxH,...] [--runs N] [--renderer auto|software|gpu] [CASE ...]

CASE is one of (all by default):
  start    a first start: the start screen, its change to the main screen, the
           main screen's opening curtain and first-launch guide (7 s)
  restart  a second start on the same data folder (the curtain, no guide; 6 s)
  game1    a start (guides done), Play on the main screen's first card, then S
           seconds of game 1 (bench/play_stats.py's player)
  game2    the same with the second card (one swipe) and game 2
  game3    a start on a saved game-3 run, which the main screen opens after
           its curtain, then boards solved one after another for S seconds;
           each change to the next board (win dialog, new board) is also
           timed on its own (the row "game3 next": the worst of those spans)
Every run is timed from its first frame to its last (the driver's --stats),
as a player meets it: start screen, main screen, the game.
The figures are the main thread's CPU time per frame in milliseconds: the
median, the 99th percentile and the longest frame. The bare loop
(bench/bare_window: clear and present at 60 fps) runs S seconds at each size.
All runs take turns on one virtual X display (Xvfb) large enough for the
largest window. With --baseline, a second build of the game plays each case
right after the first, and the ratios (this build / baseline) are printed.
--renderer is passed to the game (docs/driver.md; the bare loop always draws
in software)."""
import argparse
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import play_stats  # noqa: E402
from play_stats import seed_store  # noqa: E402
from xvfb import virtual_display  # noqa: E402

CLOCK = "2025-01-10 12:00:00"
SEED = 7
GUIDES_DONE = {"LocalData_guide_game01": ("int", 1), "LocalData_guide_game0102": ("int", 1), "LocalData_guide_game02": ("int", 1)}
# From the start to the main screen with its curtain lifted; then to each game's screen.
START = "wait 4.5"
OPEN = {1: ["tap m_btn_start", "wait 1"], 2: ["drag -100 20 200 20 10", "wait 1", "tap m_btn_start", "wait 1"], 3: []}
# A run of game 3's first checkpoint, at the top level (no level-up dialog).
GAME3_RUN = {"LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", "0,0,30001"), "LocalData_Lv": ("int", 120)}
CASES = ["start", "restart", "game1", "game2", "game3"]
RENDERER = []  # the game's --renderer option, when one is given


def start_run(binary, data, size, seconds):
    """A start without --bare; the frame stats of the whole run."""
    stats = os.path.join(data, "stats.json")
    subprocess.run([binary, "--data-dir", data, "--seed", str(SEED), "--clock", CLOCK, "--window", size, *RENDERER,
                    "--stats", stats, "--script", "-"], input=f"wait {seconds}\nquit\n", text=True,
                   capture_output=True, timeout=120, check=True)
    with open(stats) as f:
        return json.load(f)


def game_run(binary, data, size, game, seconds):
    """One game played; the stats of the whole run (and of game 3's board changes)."""
    stats = os.path.join(data, "stats.json")
    seed_store(data, GUIDES_DONE)
    if game == 3:
        seed_store(data, GAME3_RUN)
    d = play_stats.Driver(binary, data, SEED, ["--window", size, *RENDERER, "--stats", stats], bare=False)
    d.send(START, *OPEN[game])
    rnd = random.Random(SEED)
    spans = []
    until = d.seconds + seconds  # of game time, after the start
    if game == 1:
        play_stats.play1(d, rnd, until)
    elif game == 2:
        play_stats.play2(d, rnd, until)
    else:
        play_stats.play3(d, rnd, until, os.path.join(os.path.dirname(binary), "assets"), spans)
    d.close()
    with open(stats) as f:
        whole = json.load(f)
    return whole, spans


def case_rows(binary, case, size, seconds):
    """{row name: stats} for one case run once."""
    data = tempfile.mkdtemp(prefix="td-frames-")
    try:
        if case == "start":
            return {"start": start_run(binary, data, size, 7)}
        if case == "restart":
            start_run(binary, data, size, 7)
            return {"restart": start_run(binary, data, size, 6)}
        game = int(case[-1])
        whole, spans = game_run(binary, data, size, game, seconds)
        rows = {case: whole}
        if spans:
            rows["game3 next"] = max(spans, key=lambda s: (s["frame"]["p99"], s["frame"]["max"]))
        return rows
    finally:
        shutil.rmtree(data, ignore_errors=True)


def bare_run(build, size, seconds):
    out = subprocess.run([os.path.join(build, "bench", "bare_window"), str(seconds), "--window", size, "--stats"],
                         capture_output=True, text=True, timeout=seconds + 60, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def median_of(runs, row, key):
    return statistics.median(r[row]["frame"][key] for r in runs)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("cases", nargs="*", default=CASES)
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("--binary", help="the game binary (default: BUILD/tessel-drop)")
    ap.add_argument("--baseline", help="a second game binary to compare with")
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--sizes", default="540x960,1080x2340")
    ap.add_argument("--runs", type=int, default=1, help="runs of each case (the figures are medians)")
    ap.add_argument("--renderer", choices=["auto", "software", "gpu"])
    a = ap.parse_args()
    if a.renderer:
        RENDERER.extend(["--renderer", a.renderer])
    unknown = [c for c in a.cases if c not in CASES]
    if unknown:
        sys.exit(f"frames: unknown case {unknown[0]} (one of {', '.join(CASES)})")
    binary = os.path.abspath(a.binary or os.path.join(a.build, "tessel-drop"))
    builds = {"this": binary}
    if a.baseline:
        builds["base"] = os.path.abspath(a.baseline)
    sizes = a.sizes.split(",")
    width = max(int(s.split("x")[0]) for s in sizes)
    height = max(int(s.split("x")[1]) for s in sizes)

    with virtual_display(width, height) as display:
        os.environ["DISPLAY"] = display
        for size in sizes:
            runs = {name: [] for name in builds}
            bare = []
            for _ in range(a.runs):
                for name, path in builds.items():
                    rows = {}
                    for case in a.cases:
                        rows.update(case_rows(path, case, size, a.seconds))
                    runs[name].append(rows)
                bare.append({"bare": bare_run(a.build, size, a.seconds)})
            print(f"\n{size} window: CPU time per frame (ms), medians of {a.runs} run(s)")
            head = f"{'':12} {'frames':>7} {'p50':>7} {'p99':>7} {'max':>7}"
            if a.baseline:
                head += f" {'base p50':>9} {'base p99':>9} {'base max':>9} {'p50 x':>6} {'p99 x':>6} {'max x':>6}"
            print(head)
            for row in runs["this"][0]:
                frames = statistics.median(r[row]["frames"] for r in runs["this"])
                p50, p99, top = (median_of(runs["this"], row, k) for k in ("p50", "p99", "max"))
                line = f"{row:12} {frames:7.0f} {p50:7.3f} {p99:7.3f} {top:7.3f}"
                if a.baseline:
                    bp50, bp99, btop = (median_of(runs["base"], row, k) for k in ("p50", "p99", "max"))
                    line += (f" {bp50:9.3f} {bp99:9.3f} {btop:9.3f} {p50 / bp50:6.2f} {p99 / bp99:6.2f}"
                             f" {top / btop:6.2f}")
                print(line)
            print(f"{'bare loop':12} {statistics.median(b['bare']['frames'] for b in bare):7.0f} "
                  f"{median_of(bare, 'bare', 'p50'):7.3f} {median_of(bare, 'bare', 'p99'):7.3f} "
                  f"{median_of(bare, 'bare', 'max'):7.3f}")


if __name__ == "__main__":
    main()
