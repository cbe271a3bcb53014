#!/bin/bash
# Killing the process at any frame of a game-2 shot that merges twice, and
# starting again, goes on as the uninterrupted run does. A saved run (no coin
# on the board) takes a 2 into column 2: the three 2s merge into an 8, the
# columns close up, that 8 merges with the 8 beside it into a 16, column 1
# closes up once more, and the chain ends with its coin roll. The process is
# killed N frames after the shot for every N from the shot to well after the
# chain. The store printed just before the kill is what the restart shows
# (each column closed up towards the top); once its animations have run, the
# screen and the store agree and no group is left standing. Two more shots
# then leave the board, the incoming numbers, the score, the coin and the
# position of the run's random draws exactly as the uninterrupted run of the
# same seed leaves them (or, for a kill before the landing was saved, as the
# run that never took the shot).
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import shutil, sys, tempfile
sys.path.insert(0, sys.argv[2])
from game2_screen import RESUME, board_from_tree, cells, index, shot
from lib.e2e import check_kill_points, json_lines as lines, run, seed_store

binary = sys.argv[1]
SEED = 1
# The shot lands 86 frames after the tap; the chain's last merge is saved at
# frame 110 and its close-up ends at frame 134.
KILL_AFTER = range(0, 151)
SHOT = "tap-at 0 0\n"
LATER = shot(3, 2.5) + shot(0, 2.5) + "store\nquit\n"
RUN_KEYS = ("LocalData_OldGame", "LocalData_OldLife", "LocalData_OldScore", "LocalData_coin_game02",
            "LocalData_OldDraws")

# Column 1 holds 8, 2, 4 from the top, column 2 a 2, column 4 16 over 32.
board = [0] * 35
board[index(6, 1)], board[index(5, 1)], board[index(4, 1)], board[index(6, 2)] = 8, 2, 4, 2
board[index(6, 4)], board[index(5, 4)] = 16, 32


def fail(msg):
    sys.exit(f"game2_kill_anywhere: {msg}")


def seeded(tag):
    data = tempfile.mkdtemp(prefix=f"td-g2kill-{tag}-")
    seed_store(data, {
        "LocalData_InitTime": ("string", "2025-01-01"), "LocalData_FirstGame": ("int", 1),
        "LocalData_guide_game02": ("int", 1), "LocalData_GameId": ("int", 2),
        "LocalData_OldGame": ("string", ",".join(map(str, board))), "LocalData_OldLife": ("string", "0,0,2,0,0"),
        "LocalData_OldScore": ("string", "0,0,0"), "LocalData_coin_game02": ("int", -1),
    })
    return data


def closed_up(values):
    """Each column's blocks moved up to hang from row 6, in order."""
    out = [0] * 35
    for c in range(5):
        column = [values[index(r, c)] for r in range(6, -1, -1) if values[index(r, c)]]
        for k, v in enumerate(column):
            out[index(6 - k, c)] = v
    return out


def standing_groups(values):
    """Cells that hold the number of an orthogonal neighbour: a settled board has none."""
    def neighbours(i):
        r, c = divmod(i, 5)
        return [rr * 5 + cc for rr, cc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)) if 0 <= rr < 7 and 0 <= cc < 5]
    return [i for i in range(35) if values[i] and any(values[j] == values[i] for j in neighbours(i))]


def whole_run(script):
    data = seeded("whole")
    try:
        rc, out, err = run(binary, data, RESUME + script, seed=SEED, timeout=60)
        if rc != 0 or len(out) != 1:
            fail(f"uninterrupted run exited {rc}: {err.strip()[-400:]}")
        return lines(out)[0]
    finally:
        shutil.rmtree(data, ignore_errors=True)


WHOLE = whole_run(SHOT + "wait 3.5\n" + LATER)
WITHOUT_SHOT = whole_run("wait 2\n" + LATER)


def check(n):
    data = seeded(n)
    try:
        rc, out, err = run(binary, data, RESUME + SHOT + f"frames {n}\nstore\nkill\n", seed=SEED, timeout=60)
        if rc != 0 or len(out) != 1:
            return [f"killed run exited {rc}: {err.strip()[-400:]!r}"]
        at_kill = lines(out)[0]
        rc, out, err = run(binary, data, "until G002 5\nframes 1\ntree G002\nstore\nwait 3\ntree G002\nstore\n" + LATER,
                           seed=SEED, timeout=60)
        if rc != 0 or len(out) != 5:
            return [f"restart exited {rc}, {len(out)} output lines: {err.strip()[-400:]!r}"]
        scene, resumed, scene_after, after, final = lines(out)
        problems = []
        if cells(resumed) != closed_up(cells(at_kill)):
            problems.append(f"restored {cells(resumed)}, {cells(at_kill)} was saved")
        for label, tree, store in (("on restart", scene, resumed), ("after the animations", scene_after, after)):
            if board_from_tree(tree) != {i: v for i, v in enumerate(cells(store)) if v}:
                problems.append(f"{label} the screen shows {board_from_tree(tree)}, the store {cells(store)}")
        if standing_groups(cells(after)):
            problems.append(f"after the animations {cells(after)} still holds groups at {standing_groups(cells(after))}")
        landed = at_kill["LocalData_OldGame"] != ",".join(map(str, board))
        expected = WHOLE if landed else WITHOUT_SHOT
        for key in RUN_KEYS:
            if final.get(key) != expected.get(key):
                problems.append(f"after two more shots {key} is {final.get(key)!r}, "
                                + ("the uninterrupted run's " if landed else "without the shot ")
                                + repr(expected.get(key)))
        return problems
    finally:
        shutil.rmtree(data, ignore_errors=True)


if cells(WHOLE) == cells(WITHOUT_SHOT):
    fail("the shot changes nothing: the scenario no longer tells a lost shot from a kept one")
check_kill_points("game2_kill_anywhere", check, KILL_AFTER, "the shot")
print(f"game2_kill_anywhere: ok (killed at every frame {KILL_AFTER.start}..{KILL_AFTER.stop - 1})")
PY
