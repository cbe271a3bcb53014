#!/usr/bin/env python3
"""Flings game 3's chapter list from its top to its end and back in a window
and reports the frame times of the fling with the driver's `stats` (frame
count, median, 99th percentile and maximum of the CPU time per frame).

    bench/g3_fling.py [--binary PATH] [--runs N] [--chapters N] [--json]

With --chapters N the run uses a copy of the binary's assets whose chapter
table is stretched to N chapters (copies of the shipped ones with their
boards), so that a list longer than the shipped one can be measured too.
Without a DISPLAY the run goes under xvfb-run (720 x 1280 virtual screen).
Each run is a fresh start; the figures are the medians over the runs."""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from play_stats import PHASES, print_phases  # noqa: E402

# The third card of the carousel opens the selection page (its chapter list).
TO_PAGE = ["open Prefabs/MainScene", "wait 3.2", "drag 200 20 -100 20 10", "wait 1", "tap m_btn_start", "wait 1"]
# A quick upward flick, then the glide; repeated until the list has reached its end.
FLING_DOWN = ["drag 0 -300 0 250 6", "wait 0.6"]
FLING_UP = ["drag 0 250 0 -300 6", "wait 0.6"]


def stretched_assets(source, chapters, into):
    """A copy of `source` whose chapter and board tables hold `chapters` chapters."""
    shutil.copytree(source, into, symlinks=True)
    cfg = os.path.join(into, "Config")
    with open(os.path.join(cfg, "G003.json"), encoding="utf-8") as f:
        base = json.load(f)
    with open(os.path.join(cfg, "G00301.json"), encoding="utf-8") as f:
        boards = json.load(f)
    out_chapters, out_boards = [], []
    next_id = boards[0]["ID"]
    for i in range(chapters):
        proto = base[i % len(base)]
        chapter = dict(proto, ID=base[0]["ID"] + i, Lv=i + 1)
        out_chapters.append(chapter)
        for b in (b for b in boards if b["G003"] == proto["ID"]):
            out_boards.append(dict(b, ID=next_id, Next=next_id + 1, Level=len(out_boards) + 1, G003=chapter["ID"]))
            next_id += 1
    out_boards[-1]["Next"] = out_boards[-1]["ID"]
    with open(os.path.join(cfg, "G003.json"), "w", encoding="utf-8") as f:
        json.dump(out_chapters, f, ensure_ascii=False)
    with open(os.path.join(cfg, "G00301.json"), "w", encoding="utf-8") as f:
        json.dump(out_boards, f, ensure_ascii=False)


def one_run(binary, assets, flings):
    data = tempfile.mkdtemp(prefix="td-fling-")
    try:
        args = [binary, "--bare", "--data-dir", data, "--seed", "3", "--clock", "2025-01-10 12:00:00",
                "--script", "-"]
        if assets:
            args += ["--assets", assets]
        if not os.environ.get("DISPLAY"):
            args = ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24"] + args
        script = TO_PAGE + ["stats"] + (FLING_DOWN * flings + FLING_UP * flings) + ["stats", "quit"]
        p = subprocess.run(args, input="\n".join(script) + "\n", capture_output=True, text=True, timeout=300)
        if p.returncode != 0:
            sys.exit(f"g3_fling: the run failed: {p.stderr.strip()[-400:]}")
        return json.loads(p.stdout.splitlines()[-1])
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--binary", default=os.path.join(HERE, "..", "build", "tessel-drop"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--chapters", type=int, default=0)
    ap.add_argument("--json", action="store_true", help="print only the medians as one object")
    a = ap.parse_args()
    source = os.path.join(os.path.dirname(os.path.abspath(a.binary)), "assets")
    work = tempfile.mkdtemp(prefix="td-fling-assets-")
    try:
        assets = None
        count = len(json.load(open(os.path.join(source, "Config", "G003.json"), encoding="utf-8")))
        if a.chapters:
            assets = os.path.join(work, "assets")
            stretched_assets(source, a.chapters, assets)
            count = a.chapters
        # A fling moves the list by about seven chapters; enough of them to reach the end.
        flings = count // 5 + 2
        runs = [one_run(a.binary, assets, flings) for _ in range(a.runs)]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    med = {phase: {k: statistics.median(r[phase][k] for r in runs) for k in ("p50", "p99", "max")} for phase in PHASES}
    med["frames"] = statistics.median(r["frames"] for r in runs)
    if a.json:
        print(json.dumps(med))
        return
    print(f"game 3 chapter list ({count} chapters): {med['frames']:.0f} frames of flings, CPU time per frame (ms), "
          f"median of {a.runs} runs")
    print_phases(med)


if __name__ == "__main__":
    main()
