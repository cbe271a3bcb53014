#!/bin/bash
# Killing the process at any moment of a game-1 turn and starting again
# resumes the same board, incoming numbers and score, as a consistent board.
# From a fresh store the first-game guide drop merges six 2s and chains; the
# process is killed N frames after the drop for every N over the flight, the
# merge, the fall and the chain. The store printed just before the kill is
# what the restart must show: every non-empty cell in place (empty cells of a
# board saved mid-fall are filled from above, as a fall would), the incoming
# numbers and the score. A board saved mid-chain then goes on with its chain:
# after the animations have run out, the store must hold what the screen
# shows, and no group of three may be left standing. The board, incoming
# numbers and score then are those of an uninterrupted run of the same seed
# (each step saves the position of the run's random draws, so a refill drawn
# after the restart is the one the uninterrupted run draws), or, when the kill
# came before the drop's first step was saved, those before the drop. The
# game-1 screen runs alone (a bare start that opens it).
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, shutil, sys, tempfile
sys.path.insert(0, sys.argv[2])
from game1_screen import CELLS, board_from_tree, int_list, run_game1, shown_matches_store, standing_groups
from lib.e2e import check_kill_points

binary = sys.argv[1]
# Frames after the drop: the flight, the six-cell merge, the fall and, on this
# seed, a chain of four more merges that ends about 220 frames after the drop.
KILL_AFTER = range(0, 241, 3)
SEED = 13
GUIDE_DROP = "drag -230 -380 0 -40 10"
RESUME = "frames 5\ntree G001\ntext txt_score\nstore\nwait 6\ntree G001\ntext txt_score\nstore\nquit\n"

base = tempfile.mkdtemp(prefix="td-kill-")
rc, out, err = run_game1(binary, base, "frames 3\nstore\nquit\n", seed=SEED)
if rc != 0 or len(out) != 1:
    sys.exit(f"game1_kill_anywhere: first start exited {rc}: {err.strip()[-400:]}")
before_drop = json.loads(out[0])


RUN_KEYS = ("LocalData_OldGame", "LocalData_OldLife", "LocalData_OldScore")


def uninterrupted_run():
    data = tempfile.mkdtemp(prefix="td-kill-whole-")
    try:
        shutil.copytree(base, data, dirs_exist_ok=True)
        rc, out, err = run_game1(binary, data, f"frames 3\n{GUIDE_DROP}\nwait 8\nstore\nquit\n", seed=SEED)
        if rc != 0 or len(out) != 1:
            sys.exit(f"game1_kill_anywhere: uninterrupted run exited {rc}: {err.strip()[-400:]}")
        return json.loads(out[0])
    finally:
        shutil.rmtree(data, ignore_errors=True)


WHOLE_RUN = uninterrupted_run()


def settled(board):
    """Each column's non-empty cells moved down (row 0 is the bottom); None above."""
    out = [None] * CELLS
    for c in range(5):
        column = [board[r * 5 + c] for r in range(5) if board[r * 5 + c] != 0]
        for r, v in enumerate(column):
            out[r * 5 + c] = v
    return out


def check(n):
    data = tempfile.mkdtemp(prefix=f"td-kill-{n}-")
    try:
        shutil.copytree(base, data, dirs_exist_ok=True)
        rc, out, err = run_game1(binary, data, f"frames 3\n{GUIDE_DROP}\nframes {n}\nstore\nkill\n", seed=SEED)
        if rc != 0 or len(out) != 1:
            return [f"killed run exited {rc}: {err.strip()[-400:]!r}"]
        at_kill = json.loads(out[0])
        rc, out, err = run_game1(binary, data, RESUME, seed=SEED)
        if rc != 0 or len(out) != 6:
            return [f"restart exited {rc}, {len(out)} output lines: {err.strip()[-400:]!r}"]
        scene, score_text, resumed, after, final_text, final = (json.loads(x) for x in out)
        killed_board = int_list(at_kill.get("LocalData_OldGame"), CELLS)
        if killed_board is None:
            return [f"board at the kill {at_kill.get('LocalData_OldGame')!r}"]
        score = lambda store: int((store.get("LocalData_OldScore") or "0").split(",")[0])
        problems = shown_matches_store("on restart", scene, resumed)
        board, _ = board_from_tree(scene)
        for i, v in enumerate(settled(killed_board)):
            if v is not None and board[i] != v:
                problems.append(f"cell {i} shows {board[i]} on restart, {v} was saved")
        for key in ("LocalData_OldLife", "LocalData_OldScore"):
            if resumed.get(key) != at_kill.get(key):
                problems.append(f"{key} {resumed.get(key)!r} on restart, {at_kill.get(key)!r} was saved")
        if score_text.replace(",", "") != str(score(resumed)):
            problems.append(f"score shown {score_text!r} on restart, stored {score(resumed)}")
        if resumed.get("LocalData_GameId") != 1:
            problems.append(f"saved game id {resumed.get('LocalData_GameId')!r} on restart")
        problems += shown_matches_store("after the animations", after, final)
        if final_text.replace(",", "") != str(score(final)):
            problems.append(f"score shown {final_text!r} after the animations, stored {score(final)}")
        step_saved = at_kill.get("LocalData_OldGame") != before_drop.get("LocalData_OldGame")
        expected = WHOLE_RUN if step_saved else before_drop
        for key in RUN_KEYS:
            if final.get(key) != expected.get(key):
                problems.append(f"{key} {final.get(key)!r} after the animations, {expected.get(key)!r} "
                                + ("in the uninterrupted run" if step_saved else "before the drop"))
        if score(final) < score(at_kill):
            problems.append(f"score fell from {score(at_kill)} to {score(final)}")
        settled_board = int_list(final.get("LocalData_OldGame"), CELLS)
        if settled_board and standing_groups(settled_board):
            problems.append(f"after the animations the board {settled_board} still holds the groups "
                            f"{standing_groups(settled_board)}")
        return problems
    finally:
        shutil.rmtree(data, ignore_errors=True)


try:
    check_kill_points("game1_kill_anywhere", check, KILL_AFTER, "the drop")
finally:
    shutil.rmtree(base, ignore_errors=True)
print(f"game1_kill_anywhere: ok (killed at {KILL_AFTER.start}..{KILL_AFTER.stop - 1} frames)")
PY
