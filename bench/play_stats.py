#!/usr/bin/env python3
"""Plays one game in a window through the test driver for a while (a minute
by default) and reports the frame times the driver's `stats` command gives:
the frame count and the median, 99th percentile and maximum of the CPU time
per frame spent in updates, tweens, hit tests, drawing and the whole frame.

    bench/play_stats.py GAME [--seconds S] [--binary PATH] [--seed N] [--json]

GAME is 1, 2 or 3; a game whose screen the binary does not have is refused.
Without a DISPLAY the run goes under xvfb-run (720 x 1280 virtual screen).
The player is simple and seeded: game 1 drops the next number on random
cells, game 2 shoots into random columns, game 3 draws each board's solution
at a finger's pace; lost runs are declined and started again."""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from game1_screen import cell_centre as cell1  # noqa: E402
from lib.e2e import seed_store  # noqa: E402
from game3_screen import cell_centre as cell3, legs, load_boards, solution_lines  # noqa: E402

# Game 3 is played through the main screen, which resumes the saved
# checkpoint on its board once its opening curtain has lifted (3 s).
SCREENS = {1: "Prefabs/G001", 2: "Prefabs/G002", 3: "Prefabs/MainScene"}
FPS = 60


class Driver:
    """The binary reading commands from a pipe; counts the game time asked for."""

    def __init__(self, binary, data, seed):
        args = [binary, "--bare", "--data-dir", data, "--seed", str(seed), "--clock", "2025-01-10 12:00:00",
                "--script", "-"]
        if not os.environ.get("DISPLAY"):
            args = ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24"] + args
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.seconds = 0.0

    def send(self, *commands):
        for c in commands:
            word, *rest = c.split()
            if word == "wait":
                self.seconds += float(rest[0])
            elif word in ("drag", "drag-node"):
                self.seconds += (int(rest[-1]) + 2) / FPS
            elif word in ("tap", "tap-at", "back"):
                self.seconds += 2 / FPS
            self.p.stdin.write(c + "\n")
        self.p.stdin.flush()

    def ask(self, command):
        self.send(command)
        line = self.p.stdout.readline()
        if not line:
            reason = self.p.stderr.read().strip().splitlines()
            sys.exit(f"play_stats: the game stopped at \"{command}\": {reason[-1] if reason else 'no reason given'}")
        return json.loads(line)

    def active(self):
        """Names of the active nodes now on screen."""
        names, stack = set(), [self.ask("tree")]
        while stack:
            n = stack.pop()
            if n["active"]:
                names.add(n["name"])
                stack.extend(n["children"])
        return names

    def close(self):
        self.send("quit")
        self.p.stdin.close()
        self.p.wait(timeout=60)


def declined(d, names, result, again):
    """Declines a continue offer and starts a new run from the result dialog; true when it did either."""
    if "finish" in names:
        d.send("wait 2.5", "tap m_btn_no", "wait 1")
        return True
    if result in names:
        d.send(f"tap {again}", "wait 1")
        return True
    return False


def play1(d, rnd, seconds):
    while d.seconds < seconds:
        if declined(d, d.active(), "G00102", "btn_again"):
            continue
        x, y = cell1(rnd.randrange(25))
        # Slot 0's number floats 100 units above the finger.
        d.send(f"drag -230 -380 {x} {y - 100} 12", "wait 1.5")


def play2(d, rnd, seconds):
    while d.seconds < seconds:
        if declined(d, d.active(), "G00203", "m_btn_again"):
            continue
        d.send(f"tap lane_{rnd.randrange(5)}", "wait 0.7")


def play3(d, rnd, seconds, assets):
    boards = load_boards(assets)
    board = 30001
    while d.seconds < seconds and board in boards:
        n = boards[board]["Col"]
        for line in solution_lines(boards[board]):
            for first, last, steps in legs(n, line):
                (x1, y1), (x2, y2) = cell3(n, first), cell3(n, last)
                d.send(f"drag {x1} {y1} {x2} {y2} {steps * 6}", "wait 0.2")
        d.send("until G00303 5", "wait 1", "tap btn_next", "wait 1")  # the next board opens
        board += 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("game", type=int, choices=sorted(SCREENS))
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--binary", default=os.path.join(HERE, "..", "build", "tessel-drop"))
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--json", action="store_true", help="print only the stats object")
    a = ap.parse_args()
    assets = os.path.join(os.path.dirname(os.path.abspath(a.binary)), "assets")
    data = tempfile.mkdtemp(prefix="td-play-")
    try:
        # The first-game guides are done: the run plays the games themselves.
        seed_store(data, {"LocalData_guide_game0102": ("int", 1), "LocalData_guide_game02": ("int", 1)})
        if a.game == 3:  # a run of the first checkpoint, at the top level (no level-up dialog)
            seed_store(data, {"LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", "0,0,30001"),
                              "LocalData_Lv": ("int", 120)})
        d = Driver(a.binary, data, a.seed)
        d.send(f"open {SCREENS[a.game]}", "wait 3.2" if a.game == 3 else "frames 2")
        d.ask("stats")  # the start and the screen's first frames are not counted
        rnd = random.Random(a.seed)
        if a.game == 1:
            play1(d, rnd, a.seconds)
        elif a.game == 2:
            play2(d, rnd, a.seconds)
        else:
            play3(d, rnd, a.seconds, assets)
        stats = d.ask("stats")
        d.close()
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if a.json:
        print(json.dumps(stats))
        return
    print(f"game {a.game}: {stats['frames']} frames in a window, CPU time per frame (ms)")
    print_phases(stats)


PHASES = ("update", "tweens", "hit_tests", "draw", "frame")


def print_phases(stats):
    """The median, 99th percentile and maximum of each phase of a `stats` object, as a table."""
    print(f"{'':10} {'p50':>8} {'p99':>8} {'max':>8}")
    for phase in PHASES:
        s = stats[phase]
        print(f"{phase:10} {s['p50']:8.3f} {s['p99']:8.3f} {s['max']:8.3f}")


if __name__ == "__main__":
    main()
