#!/bin/bash
# Game 3 from the main screen: the carousel's third card opens the selection
# page, a checkpoint opens the board on the game list's face, a win's home
# brings the list back, and the page shows the progress the next time (the
# grid it was left on, back to the chapter list). The
# face's return button pauses the board; its home leaves no run to resume.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from game3_screen import drag_commands, load_boards
from lib.e2e import find, json_lines, run, temp_data

binary = sys.argv[1]
boards = load_boards(os.path.join(os.path.dirname(binary), "assets"))
data = temp_data("td-g3menu-")


def fail(msg):
    sys.exit(f"game3_menu: {msg}")


def play(script, label):
    rc, out, err = run(binary, data, script, seed=4, timeout=120)
    if rc != 0:
        fail(f"{label} exited {rc}: {err.strip()[-600:]}")
    return json_lines(out)


# The third card is one swipe to the left of the first game's card.
TO_GAME3 = "until MainScene 3\nwait 3.2\ndrag 200 20 -100 20 10\nwait 1\ntap m_btn_start\nwait 1\n"
out = play(TO_GAME3 + "tree G003\ntap chapter_301\nwait 0.5\ntap checkpoint_30001\nwait 1\ntree G00301\n"
           + "\n".join(drag_commands(boards[30001])) + "\nuntil G00303 5\nwait 0.6\ntap btn_home\nwait 1\n"
           "tree list\nstore\ntap m_btn_start\nwait 1\ntree checkpoint_30002\nback\nframes 2\ntree chapter_301\nquit\n",
           "a win")
page, board, home, store, grid, again = out
if not page["active"]:
    fail("the third card's play button did not open the selection page")
if find(board, "txt_level")["text"] != "1" or not find(board, "guide_finger")["active"]:
    fail("checkpoint 30001 did not open with its guide")
if not home["active"]:
    fail("home in the victory dialog did not bring the game list back")
if store.get("LocalData_Record_Score") != "0,0,30001" or store.get("LocalData_Diamond") != boards[30001]["Award"]:
    fail(f"the win was not recorded once: {store.get('LocalData_Record_Score')}, {store.get('LocalData_Diamond')}")
if find(grid, "img_lock")["active"]:
    fail("the page shown again keeps 30002 locked")
if find(again, "Label")["text"] != "1/30":
    fail(f"the chapter shows {find(again, 'Label')['text']} after the win")

out = play(TO_GAME3 + "tap chapter_301\nwait 0.5\ntap checkpoint_30002\nwait 1\ntap m_btn_return\nuntil pause 1\n"
           "tap m_btn_home\nwait 1\ntree list\nstore\nquit\n", "pause")
home, store = out
if not home["active"] or store.get("LocalData_GameId") != 0:
    fail(f"pause home left game {store.get('LocalData_GameId')} to resume")
print("game3_menu: ok")
PY
