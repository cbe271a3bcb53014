"""Helpers shared by the game-3 end-to-end scripts: where a board cell sits on
the design screen, each checkpoint's solution lines read from its board
text, and the driver drags that draw them."""
import json
import os

from lib import e2e

MAP = 565.0          # board-local size of every board
BOARD_SCALE = 1.2    # the board is drawn at this scale ...
BOARD_Y = 40.0       # ... centred this far above the screen centre

# The main screen alone (a bare start), once its opening curtain has lifted;
# a saved game-3 run opens on its board there.
MAIN = "open Prefabs/MainScene\nwait 3.2\n"
# On to the selection page: the third card of the carousel is one swipe to
# the left of the first game's, and its play button opens the page.
TO_PAGE = MAIN + "drag 200 20 -100 20 10\nwait 1\ntap m_btn_start\nwait 1\n"
# Where the board screen's hint and undo buttons sit.
HINT = (90, -515)
UNDO = (-210, -515)


def load_boards(assets, table="G00301"):
    """A board table by ID: the checkpoints, or "Daily" (keyed by date, yyyymmdd)."""
    with open(os.path.join(assets, "Config", f"{table}.json"), encoding="utf-8") as f:
        return {b["ID"]: b for b in json.load(f)}


def cell_centre(n, i):
    """Design coordinates of the centre of cell i on an n x n board."""
    w = MAP / n
    r, c = divmod(i, n)
    x = w * c + w / 2 - 282
    y = 281 - w * r - w / 2
    return round(BOARD_SCALE * x, 2), round(BOARD_Y + BOARD_SCALE * y, 2)


def parse_map(text):
    """(colour, step) per cell from a board text "[[c,s],[c,s],...]"."""
    inner = text.strip()[2:-2]
    return [tuple(int(v) for v in pair.split(",")) for pair in inner.split("],[")]


def solution_lines(board):
    """Each colour's solution as cell indexes from one end point to the other."""
    n = board["Col"]
    cells = parse_map(board["Maps"])
    lines = []
    for colour in range(1, board["Target"] + 1):
        mine = sorted((s, i) for i, (c, s) in enumerate(cells) if c == colour)
        ends = [i for s, i in mine if s == 0]
        body = [i for s, i in mine if s > 0]
        # Steps count from one end point; the other one ends the line (an end
        # point may touch the first step too, where the line turns back).
        first, last = ends if adjacent(n, ends[0], body[0]) and adjacent(n, ends[1], body[-1]) else ends[::-1]
        lines.append([first] + body + [last])
    return lines


def adjacent(n, a, b):
    ra, ca = divmod(a, n)
    rb, cb = divmod(b, n)
    return abs(ra - rb) + abs(ca - cb) == 1


def legs(n, line):
    """The straight runs of a line: (first cell, last cell, cells moved)."""
    out, start = [], 0
    for k in range(1, len(line) - 1):
        if not same_direction(n, line[k - 1], line[k], line[k + 1]):
            out.append((line[start], line[k], k - start))
            start = k
    out.append((line[start], line[-1], len(line) - 1 - start))
    return out


def same_direction(n, a, b, c):
    return b - a == c - b and adjacent(n, a, b)


def drag_commands(board):
    """Driver drags that draw every solution line, one straight run per touch:
    each run after the first presses the line's end, which goes on from there."""
    n = board["Col"]
    cmds = []
    for line in solution_lines(board):
        for first, last, steps in legs(n, line):
            x1, y1 = cell_centre(n, first)
            x2, y2 = cell_centre(n, last)
            cmds.append(f"drag {x1} {y1} {x2} {y2} {steps}")
    return cmds


def run(binary, data, script, *options, seed=3, timeout=60, **kw):
    """lib.e2e.run on a bare start; returns (exit status, stdout lines, stderr)."""
    return e2e.run(binary, data, script, "--bare", *options, seed=seed, timeout=timeout, **kw)


def saved_board(store):
    """The saved game-3 board of a printed store, as a dict (board, won, paid,
    lines: one letter per cell, '.' for a cell without a line piece, undo: the
    earlier lines), or None when there is none."""
    text = store.get("LocalData_G003_Board")
    fields = text.split(";") if isinstance(text, str) else []
    if len(fields) != 7:
        return None
    board, guide, won, paid, hinted, lines, undo = fields
    return {"board": board, "guide": int(guide), "won": won == "1", "paid": int(paid),
            "hinted": [int(c) for c in hinted.split(",") if c], "lines": lines,
            "undo": undo.split(",") if undo else []}


def line_cells(tree, cells):
    """The cells that show a line piece in a printed tree."""
    return sorted(n for n in range(cells) if e2e.find_active(tree, f"line_{n}"))
