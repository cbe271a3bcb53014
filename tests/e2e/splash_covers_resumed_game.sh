#!/bin/bash
# The main screen's splash on a start that resumes a saved game covers the
# game page entirely: its return button and score pop-ups are drawn above the
# game, and the splash must be drawn above all of them. The splash of a start
# with a saved game 2 must look exactly like the splash of a start without one.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from pathlib import Path
from game2_screen import OPEN_FROM_MENU, shot
from lib.e2e import run, temp_data

binary = sys.argv[1]
data = temp_data("td-splash-")
pictures = Path(temp_data("td-splash-pictures-"))


def fail(msg):
    sys.exit(f"splash_covers_resumed_game: {msg}")


def splash_picture(name):
    path = pictures / f"{name}.png"
    rc, _, err = run(binary, data, f"frames 90\nscreenshot {path}\nquit\n")
    if rc != 0:
        fail(f"the {name} start exited {rc}: {err.strip()[-400:]}")
    return path.read_bytes()


rc, _, err = run(binary, data, "until MainScene 3\nwait 4\nquit\n")
if rc != 0:
    fail(f"the first start exited {rc}: {err.strip()[-400:]}")
without_game = splash_picture("without_game")
rc, _, err = run(binary, data, OPEN_FROM_MENU + shot(0) + shot(4, 2.5) + shot(0) + "kill\n", timeout=60)
if rc != 0:
    fail(f"the game-2 run exited {rc}: {err.strip()[-400:]}")
if splash_picture("resumed_game") != without_game:
    fail("the splash of a start that resumes game 2 shows part of the game above it")
PY
