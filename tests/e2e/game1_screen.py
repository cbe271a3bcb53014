"""Helpers of the game-1 end-to-end scripts: the game-1 screen opened alone,
and game 1's board and incoming numbers read off a printed scene tree and
checked against the store. The helpers every script shares are in lib/e2e.py."""
from lib.e2e import run, walk

CELLS = 25
SLOTS = 5
CELL = 120  # cell pitch in design units; cell i sits at column i % 5, row i // 5
BOARD_CENTRE = (0, 100)


def cell_centre(i):
    return ((i % 5) * CELL - 2 * CELL + BOARD_CENTRE[0], (i // 5) * CELL - 2 * CELL + BOARD_CENTRE[1])


def run_game1(binary, data, script, **kw):
    """run() on the game-1 screen alone: a bare start that opens it, as the
    game list would."""
    return run(binary, data, "open Prefabs/G001\n" + script, "--bare", **kw)


def _number(node):
    for child in node["children"]:
        if child["name"] == "txt_number":
            return child.get("text")
    return None


def board_from_tree(tree):
    """The 25 cell texts shown by the active "block_<i>" nodes anywhere in `tree`
    (the guide lifts some onto its mask). Returns (cells, problems): a cell is
    None when no block shows it; a problem names a block that sits off its
    cell, a cell shown twice, or a text that is not a positive number."""
    cells, problems = [None] * CELLS, []
    for node in walk(tree):
        name = node["name"]
        if not name.startswith("block_") or not node["active"]:
            continue
        i = int(name[len("block_"):])
        if not 0 <= i < CELLS:
            problems.append(f"{name}: no such cell")
            continue
        if cells[i] is not None:
            problems.append(f"{name}: shown twice")
        x, y = node["rect"][:2]
        cx, cy = cell_centre(i)
        if abs(x - cx) > 1 or abs(y - cy) > 1:
            problems.append(f"{name} sits at ({x}, {y}), its cell is at ({cx}, {cy})")
        text = _number(node)
        if text is None or not text.isdigit() or int(text) < 1:
            problems.append(f"{name} shows {text!r}")
            continue
        cells[i] = int(text)
    problems += [f"cell {i} shows no block" for i, c in enumerate(cells) if c is None]
    return cells, problems


def life_from_tree(tree):
    """The incoming numbers shown by the active "blood_<k>" nodes ("+N", "-N")
    anywhere in `tree`, by slot; None where a slot shows none."""
    slots = [None] * SLOTS
    for node in walk(tree):
        name = node["name"]
        if name.startswith("blood_") and name[len("blood_"):].isdigit() and node["active"]:
            text = _number(node) or ""
            k = int(name[len("blood_"):])
            if 0 <= k < SLOTS and text[:1] in "+-" and text[1:].isdigit():
                slots[k] = int(text)
    return slots


def packed_life(values):
    """Whether stored incoming numbers are five slots, the filled ones (non-zero,
    -2 at least: the table offers -2 and -1) packed at the front."""
    if values is None or len(values) != SLOTS or any(v < -2 for v in values):
        return False
    filled = sum(1 for v in values if v != 0)
    return all(v != 0 for v in values[:filled])


def standing_groups(board):
    """Cells of every group of three or more orthogonally connected equal
    numbers: a settled board holds none, since such groups merge."""
    seen, found = set(), []
    for start in range(CELLS):
        if start in seen:
            continue
        group, todo = [], [start]
        seen.add(start)
        while todo:
            i = todo.pop()
            group.append(i)
            r, c = divmod(i, 5)
            for rr, cc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                j = rr * 5 + cc
                if 0 <= rr < 5 and 0 <= cc < 5 and j not in seen and board[j] == board[i]:
                    seen.add(j)
                    todo.append(j)
        if len(group) >= 3:
            found.append(sorted(group))
    return found


def int_list(text, count):
    """The integers of a stored list of exactly `count` parts, else None."""
    if not isinstance(text, str):
        return None
    parts = text.split(",")
    try:
        values = [int(p) for p in parts]
    except ValueError:
        return None
    return values if len(values) == count else None


def shown_matches_store(label, scene, store):
    """Problems, each starting with `label`, where the board and incoming
    numbers on screen differ from the stored ones or are not valid."""
    problems = []
    board, bad = board_from_tree(scene)
    problems += [f"{label}: {p}" for p in bad]
    saved = int_list(store.get("LocalData_OldGame"), CELLS)
    if saved is None or min(saved) < 1:
        problems.append(f"{label}: stored board {store.get('LocalData_OldGame')!r}")
    elif not bad and saved != board:
        problems.append(f"{label}: stored board {saved}, the screen shows {board}")
    life = int_list(store.get("LocalData_OldLife"), 5)
    if not packed_life(life):
        problems.append(f"{label}: stored incoming numbers {store.get('LocalData_OldLife')!r}")
    elif [v or None for v in life] != life_from_tree(scene):
        problems.append(f"{label}: stored incoming numbers {life}, the screen shows {life_from_tree(scene)}")
    return problems
