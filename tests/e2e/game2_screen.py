"""Helpers shared by the game-2 end-to-end scripts: the menu path to the
game-2 screen, and the board read off the store and off the scene tree."""
import json

from lib.e2e import find_active, walk

CELLS = 35
COLS = 5
CELL = 110

# Through the start screen to the main screen, then to the game-2 card (the
# carousel opens on game 1's) and its play button, and the time the game face
# takes to grow in.
OPEN_FROM_MENU = "until MainScene 3\nwait 3.2\ndrag -200 20 100 20 10\nwait 1\ntap m_btn_start\nuntil G002 2\nwait 0.6\n"
# A saved game-2 run opens on the game face by itself.
RESUME = "until G002 5\nwait 3.2\n"


def column_x(col):
    """A design x inside column col of the board."""
    return (col - 2) * CELL


def shot(col, wait=2.0):
    """A press on the board in column col, then time for the flight and what follows."""
    return f"tap-at {column_x(col)} 0\nwait {wait}\n"


def cells(store):
    """The saved board of a `store` print, row 0 first (index = row * 5 + col)."""
    return [int(v) for v in store["LocalData_OldGame"].split(",")]


def index(row, col):
    return row * COLS + col


def board_from_tree(tree):
    """{cell: number} of the active "tile_<i>" views under m_map in `tree`."""
    board = find_active(tree, "m_map")
    shown = {}
    for n in walk(board) if board else []:
        if n["name"].startswith("tile_") and n["name"][5:].isdigit() and n["active"]:
            text = next((c.get("text") for c in n["children"] if c["name"] == "txt_number"), None)
            shown[int(n["name"][5:])] = int(text) if text and text.isdigit() else text
    return shown
