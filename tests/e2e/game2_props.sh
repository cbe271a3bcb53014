#!/bin/bash
# Game 2 on a known saved run, resumed through the menu: a merge chain that
# carries the coin up its column twice, a shot onto the coin, the hammer on a
# tile (its row and the two above, at 200 diamonds), the pause window from
# the return button and on focus loss, and the free-diamonds video (the board
# stands still while the window or the advert is open), and a process killed between the chain's first merge and its closing
# up that resumes to the board the uninterrupted run shows, and then draws
# the incoming numbers the uninterrupted run draws.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import os, shutil, sys
sys.path.insert(0, sys.argv[2])
from game2_screen import RESUME, board_from_tree, cells, index, shot
from lib.e2e import find_active as node, json_lines as lines, run, seed_store, temp_data

binary = sys.argv[1]
data = temp_data("td-game2-")


def fail(msg):
    sys.exit(f"game2_props: {msg}")


# Column 1 holds 8 over 2 with the coin below them, column 2 a 2, column 4
# 16 over 32. A 2 shot up column 2 joins both 2s (an 8), which closes up
# beside the other 8 and merges again (a 16): the coin rises to row 5, then 6.
board = [0] * 35
board[index(6, 1)], board[index(5, 1)], board[index(6, 2)] = 8, 2, 2
board[index(6, 4)], board[index(5, 4)] = 16, 32
chained = list(board)
chained[index(6, 1)] = chained[index(5, 1)] = 0
chained[index(6, 2)] = 16


def seed():
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    seed_store(data, {
        "LocalData_InitTime": ("string", "2025-01-01"), "LocalData_FirstGame": ("int", 1),
        "LocalData_guide_game02": ("int", 1), "LocalData_GameId": ("int", 2),
        "LocalData_OldGame": ("string", ",".join(map(str, board))), "LocalData_OldLife": ("string", "0,0,2,0,0"),
        "LocalData_OldScore": ("string", "0,0,0"), "LocalData_coin_game02": ("int", index(4, 1)),
        "LocalData_Diamond": ("int", 1000),
    })


def cell_y(store_, i):
    return 70 + store_["LocalData_OldPosY"] + (i // 5) * 110 + 55 - 385


# 1. The chain, the coin, the hammer, the pause window.
seed()
script = (RESUME + "tree m_img_coin\n" + shot(2, 3) + "store\ntree G002\n" + shot(1, 2.2) + "store\n"
          + "tap item2\nframes 2\ntap tile_34\nwait 1.5\nstore\ntree G002\n"
          + "tap m_btn_return\nuntil pause 1\nstore\nwait 1\nstore\ntap m_btn_continue\nwait 1\nstore\n"
          + "app blur\nuntil pause 1\nstore\nwait 1\nstore\ntap m_btn_continue\napp focus\nwait 1\nstore\n"
          # The game face's own video button: the main screen's has slid out of the game area.
          + "host answer simulate\ntap m_video\nuntil ADSimulator 1\nstore\nwait 1\nstore\nwait 5\nstore\nquit\n")
rc, out, err = run(binary, data, script, timeout=60)
if rc != 0 or len(out) != 15:
    fail(f"run exited {rc} with {len(out)} lines: {err.strip()[-800:]}")
coin0, chain, chain_tree, paid, hammered, hammer_tree, p1, p2, p3, b1, b2, b3, v1, v2, v3 = lines(out)
if abs(coin0["rect"][1] - (70 + (4 * 110 + 55 - 385))) > 1 or abs(coin0["rect"][0] + 110) > 1:
    fail(f"the saved coin is not shown on its cell: {coin0['rect']}")
if cells(chain) != chained:
    fail(f"the chain left {cells(chain)}, expected {chained}")
if chain["LocalData_coin_game02"] != index(6, 1):
    fail(f"the coin did not rise with its column: cell {chain['LocalData_coin_game02']}")
coin = node(chain_tree, "m_img_coin")
if coin is None or abs(coin["rect"][1] - cell_y(chain, index(6, 1))) > 1:
    fail(f"the coin on screen is not at the top of column 1: {coin and coin['rect']}")
if board_from_tree(chain_tree) != {i: v for i, v in enumerate(chained) if v}:
    fail(f"the tiles on screen {board_from_tree(chain_tree)} are not the saved board")
if chain["LocalData_OldScore"].split(",")[1] != "50":
    fail(f"the chain scored {chain['LocalData_OldScore']}, not 2 x 10 + 30")
# The coin is taken (a later chain may place a new one, never on its old cell).
if paid["LocalData_Diamond"] != 1001 or paid["LocalData_coin_game02"] == index(6, 1):
    fail(f"the shot onto the coin paid {paid['LocalData_Diamond'] - 1000} and left the coin at {paid['LocalData_coin_game02']}")
# The hammer on the top row clears that row (the rows above it are off the
# board); the columns then close up towards the top.
expected = cells(paid)
for c in range(5):
    expected[index(6, c)] = 0
    column = [expected[index(r, c)] for r in range(6, -1, -1) if expected[index(r, c)]]
    for k, r in enumerate(range(6, -1, -1)):
        expected[index(r, c)] = column[k] if k < len(column) else 0
if cells(hammered) != expected:
    fail(f"the hammer on the top row left {cells(hammered)}, expected {expected}")
if hammered["LocalData_Diamond"] != 801:
    fail(f"the hammer cost {1001 - hammered['LocalData_Diamond']} diamonds")
if board_from_tree(hammer_tree) != {i: v for i, v in enumerate(expected) if v}:
    fail(f"after the hammer the screen shows {board_from_tree(hammer_tree)}")
for name, (opened, later, resumed) in {"the return button's pause window": (p1, p2, p3),
                                      "the pause window of the focus loss": (b1, b2, b3),
                                      "the free-diamonds video": (v1, v2, v3)}.items():
    if later["LocalData_OldPosY"] != opened["LocalData_OldPosY"]:
        fail(f"the board sank while {name} was open")
    if not resumed["LocalData_OldPosY"] < later["LocalData_OldPosY"] - 5:
        fail(f"the board does not sink again after {name}")
if v3["LocalData_Diamond"] != v2["LocalData_Diamond"] + 240:
    fail(f"the free-diamonds video paid {v3['LocalData_Diamond'] - v2['LocalData_Diamond']}")

# 2. Killed between the chain's first merge and its closing up (the flight
# to row 5 takes 1.46 s, the merge's slide 0.1 s).
SEED = 3  # a seed whose draws after the restart tell the two runs apart
seed()
rc, out, err = run(binary, data, RESUME + "tap-at 0 0\nwait 1.5\nstore\nkill\n", seed=SEED)
killed = lines(out)[0] if rc == 0 and out else fail(f"the killed run exited {rc}: {err.strip()[-400:]}")
mid = cells(killed)
if mid[index(5, 2)] != 8 or mid[index(6, 2)] or mid[index(5, 1)]:
    fail(f"the kill did not fall between the first merge and its closing up: {mid}")
rc, out, err = run(binary, data, RESUME + "wait 2\nstore\ntree G002\nquit\n", seed=SEED)
if rc != 0 or len(out) != 2:
    fail(f"the resumed run exited {rc}: {err.strip()[-400:]}")
resumed, resumed_tree = lines(out)
if cells(resumed) != chained or resumed["LocalData_coin_game02"] != index(6, 1):
    fail(f"resumed to {cells(resumed)} with the coin at {resumed['LocalData_coin_game02']}, "
         f"the uninterrupted run shows {chained} with it at {index(6, 1)}")
if resumed["LocalData_OldScore"].split(",")[1] != "50":
    fail(f"the resumed chain scored {resumed['LocalData_OldScore']}")
if board_from_tree(resumed_tree) != {i: v for i, v in enumerate(chained) if v}:
    fail(f"the resumed screen shows {board_from_tree(resumed_tree)}")

# 3. After the resumed chain, two more shots: the incoming numbers drawn after
# the restart are those of the uninterrupted run of the same seed.
LATER = shot(3, 2.5) + shot(0, 2.5) + "store\nquit\n"
rc, out, err = run(binary, data, RESUME + LATER, seed=SEED)
later = lines(out)[0] if rc == 0 and out else fail(f"the resumed shots exited {rc}: {err.strip()[-400:]}")
seed()
rc, out, err = run(binary, data, RESUME + "tap-at 0 0\nwait 3.5\n" + LATER, seed=SEED)
whole = lines(out)[0] if rc == 0 and out else fail(f"the uninterrupted run exited {rc}: {err.strip()[-400:]}")
for key in ("LocalData_OldGame", "LocalData_OldLife", "LocalData_OldScore", "LocalData_coin_game02"):
    if later.get(key) != whole.get(key):
        fail(f"after the restart and two shots {key} is {later.get(key)!r}, the uninterrupted run's {whole.get(key)!r}")
print("game2_props: ok")
PY
