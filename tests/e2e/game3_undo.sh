#!/bin/bash
# Undo on the game-3 board through the screen, on checkpoint 30002 resumed
# from a saved run: a line drawn, then another colour's line dragged from its
# end point across it, which cuts it; undo brings the cut line back whole
# (pieces and join) and takes the crossing line away; undoing the runs that
# drew the first line empties the board, and the button then does nothing. Then two lines are drawn, the
# process is killed, and after the restart undo still takes back the last one.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from game3_screen import MAIN, UNDO, cell_centre, legs, line_cells, load_boards, run, saved_board, solution_lines
from lib.e2e import json_lines, seed_store, temp_data

binary = sys.argv[1]
board = load_boards(os.path.join(os.path.dirname(binary), "assets"))[30002]
n = board["Col"]
CELLS = n * n
data = temp_data("td-g3undo-")


def fail(msg):
    sys.exit(f"game3_undo: {msg}")


def play(script, label):
    rc, out, err = run(binary, data, script)
    if rc != 0:
        fail(f"{label} exited {rc}: {err.strip()[-600:]}")
    return json_lines(out)


def neighbours(i):
    r, c = divmod(i, n)
    return [rr * n + cc for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)) if 0 <= rr < n and 0 <= cc < n]


def line_drags(line):
    """Drags that draw one line, a straight run each (as drag_commands does for a whole board)."""
    out = []
    for first, last, steps in legs(n, line):
        (x1, y1), (x2, y2) = cell_centre(n, first), cell_centre(n, last)
        out.append(f"drag {x1} {y1} {x2} {y2} {steps}")
    return out


# A line A, and an end point of another colour beside one of A's middle cells:
# a drag from that end point into the cell crosses A there.
lines = solution_lines(board)
crossing = None
for a in lines:
    for b in lines:
        if a is b:
            continue
        for end in (b[0], b[-1]):
            for cell in neighbours(end):
                if cell in a[1:-1]:
                    crossing = (a, end, cell)
                    break
            if crossing:
                break
        if crossing:
            break
    if crossing:
        break
if not crossing:
    fail("no crossing found on 30002")
line_a, end_b, cut_at = crossing
(x1, y1), (x2, y2) = cell_centre(n, end_b), cell_centre(n, cut_at)
cross = f"drag {x1} {y1} {x2} {y2} 2"

seed_store(data, {"LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", "0,0,30002")})
out = play(MAIN + "\n".join(line_drags(line_a)) + "\ntree G00301\n" + cross + "\ntree G00301\n"
           "tap btn_undo\nframes 2\ntree G00301\nstore\n" + "tap btn_undo\nframes 2\n" * len(line_drags(line_a)) + f"tree G00301\ntap-at {UNDO[0]} {UNDO[1]}\nframes 2\n"
           "tree G00301\nquit\n", "a crossing")
drawn, crossed, undone, store, empty, still = out
joined = line_cells(drawn, CELLS)
if sorted(joined) != sorted(line_a[1:]):
    fail(f"line A drew {joined}, expected {sorted(line_a[1:])}")
if line_cells(crossed, CELLS) == joined:
    fail("the crossing did not cut line A")
if line_cells(undone, CELLS) != joined:
    fail(f"undo after the crossing shows {line_cells(undone, CELLS)}, the cut line was {joined}")
saved = saved_board(store)
if not saved or len(saved["undo"]) != len(line_drags(line_a)):
    fail(f"the saved board after the undo: {store.get('LocalData_G003_Board')!r}")
if line_cells(empty, CELLS) or line_cells(still, CELLS):
    fail("the second undo did not empty the board, or a third one changed it")

# Killed after two lines: the restart keeps the undo history.
first, second = lines[0], lines[1]
before, _ = play(MAIN + "\n".join(line_drags(first)) + "\ntree G00301\n" + "\n".join(line_drags(second)) + "\nstore\nkill\n",
                 "two lines, then a kill")
after = play(MAIN + "tree G00301\ntap btn_undo\nframes 2\ntree G00301\nquit\n", "restart")
if len(line_cells(after[0], CELLS)) <= len(line_cells(before, CELLS)):
    fail("the restart lost the second line")
if line_cells(after[1], CELLS) != line_cells(before, CELLS):
    fail(f"undo after the restart shows {line_cells(after[1], CELLS)}, before the second line {line_cells(before, CELLS)}")
print("game3_undo: ok")
PY
