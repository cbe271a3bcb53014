#!/bin/bash
# Game 3 from a fresh store, through the main screen (opened alone): the
# chapter list, chapter 301, checkpoint 30001 with the guide hand, its lines
# drawn, the victory wave, the dialog and its award paid once into the store,
# then next to 30002. Then kills: half-way through a line and during the
# victory wave nothing is recorded and the board comes back empty; with the
# dialog open the win and its award are kept, exactly once, the restart shows
# the game list and the level-up the second win brought (its dialog was open
# at the kill too), whose OK pays it, and playing the checkpoint again pays
# nothing.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, os, shutil, sys, tempfile
sys.path.insert(0, sys.argv[2])
from game3_screen import MAIN, TO_PAGE, drag_commands, load_boards, run
from lib.e2e import find

binary = sys.argv[1]
assets = os.path.join(os.path.dirname(binary), "assets")
boards = load_boards(assets)
data = tempfile.mkdtemp(prefix="td-g3-")


def fail(msg):
    shutil.rmtree(data, ignore_errors=True)
    sys.exit(f"game3_play: {msg}")


def play(script, label):
    rc, out, err = run(binary, data, script)
    if rc != 0:
        fail(f"{label} exited {rc}: {err.strip()[-600:]}")
    return [json.loads(line) for line in out]


def lines(board, count=None):
    cmds = drag_commands(board)
    return "\n".join(cmds[:count] if count is not None else cmds) + "\n"


def expect(cond, msg):
    if not cond:
        fail(msg)


# 1. The whole first checkpoint.
b1, b2 = boards[30001], boards[30002]
out = play(TO_PAGE + "tree chapter_301\ntap chapter_301\nwait 0.5\ntree checkpoint_30002\ntap checkpoint_30001\nwait 1\n"
           "tree guide_finger\n" + lines(b1) + "frames 2\ntree dialogs\nuntil G00303 5\nwait 0.5\ntree G00303\nstore\n"
           "tap btn_next\nframes 3\nstore\ntext txt_level\nquit\n", "first checkpoint")
chapter, locked, hand, no_dialog, dialog, won, after_next, level = out
expect(find(chapter, "Label")["text"] == "0/30", f"chapter 301 shows {find(chapter, 'Label')}")
expect(find(locked, "img_lock")["active"], "checkpoint 30002 is not shown locked")
expect(hand["active"], "no guide hand on 30001")
expect(find(no_dialog, "G00303") is None, "the dialog opened before the wave")
expect(find(dialog, "panel_award")["active"], "no award panel on a first win")
expect(find(dialog, "m_txt_coin")["text"] == f"+ {b1['Award']}", f"award shows {find(dialog, 'm_txt_coin')}")
expect(won.get("LocalData_Diamond") == b1["Award"], f"diamonds {won.get('LocalData_Diamond')}")
expect(won.get("LocalData_Exp") == b1["Target"] * 10, f"experience {won.get('LocalData_Exp')}")
expect(won.get("LocalData_Record_Score") == "0,0,30001", f"game-3 record {won.get('LocalData_Record_Score')}")
expect(won.get("LocalData_G003_Record_Score_301") == "30001", "chapter record not 30001")
expect(won.get("LocalData_GameId") == 0, "a won board left a run to resume")
expect(after_next.get("LocalData_GameId") == 3 and after_next.get("LocalData_OldScore") == "0,0,30002",
       f"next did not save 30002 as the run: {after_next.get('LocalData_OldScore')}")
expect(after_next.get("LocalData_Diamond") == b1["Award"], "next paid again")
expect(level == str(b2["Level"]), f"next shows level {level}")

# 2. Killed half-way through a line, then during the victory wave: the
#    restart resumes 30002 with an empty board and nothing won.
for label, tail in [("half a line", lines(b2, 2)), ("the victory wave", lines(b2) + "frames 40\n")]:
    play(MAIN + tail + "kill\n", f"kill during {label}")
    out = play(MAIN + "tree G00301\nstore\nquit\n", f"restart after {label}")
    screen, store = out
    expect(store.get("LocalData_Record_Score") == "0,0,30001", f"after {label}: record {store.get('LocalData_Record_Score')}")
    expect(store.get("LocalData_Diamond") == b1["Award"], f"after {label}: diamonds {store.get('LocalData_Diamond')}")
    expect(screen["active"] and find(screen, "txt_level")["text"] == str(b2["Level"]), f"after {label}: 30002 not resumed")
    cells = b2["Row"] * b2["Col"]
    expect(not any(find(screen, f"line_{i}") for i in range(cells)), f"after {label}: lines survived the restart")

# 3. Killed with the dialog open: the win and its award stay, once.
play(MAIN + lines(b2) + "until G00303 5\nkill\n", "kill with the dialog open")
out = play(MAIN + "store\ntree list\ntext m_txt_lv_value\ntap m_btn_ok\nframes 3\nstore\nquit\n",
           "restart after the dialog")
store, home, level_up, after_ok = out
paid = b1["Award"] + b2["Award"]
expect(store.get("LocalData_Diamond") == paid, f"diamonds {store.get('LocalData_Diamond')}, expected {paid}")
expect(level_up == "Level 2" and store.get("LocalData_LevelReward") == "2",
       f"the level-up of the win is not offered again: {level_up!r}, {store.get('LocalData_LevelReward')!r}")
with open(os.path.join(assets, "Config", "Player.json"), encoding="utf-8") as f:
    paid += next(row["Item"] for row in json.load(f) if row["Lv"] == 2)
expect(after_ok.get("LocalData_Diamond") == paid and after_ok.get("LocalData_LevelReward") == "",
       f"the level-up's OK left diamonds {after_ok.get('LocalData_Diamond')}, expected {paid}")
expect(store.get("LocalData_Record_Score") == "0,0,30002", f"record {store.get('LocalData_Record_Score')}")
expect(store.get("LocalData_GameId") == 0, "the won board is resumed")
expect(home["active"], "the game list is not shown after a won board")

# 4. The back key pauses the board; the same checkpoint again pays nothing.
out = play(TO_PAGE + "tap chapter_301\nwait 0.5\ntap checkpoint_30002\nwait 1\nback\nframes 20\ntree pause\n"
           "tap m_btn_continue\nframes 3\n" + lines(b2) + "until G00303 5\nwait 0.5\ntree G00303\nstore\nquit\n",
           "second win")
pause, dialog, store = out
expect(pause["active"], "the back key did not pause the board")
expect(not find(dialog, "panel_award")["active"], "award panel shown for a checkpoint won before")
expect(store.get("LocalData_Diamond") == paid, f"a second win paid: diamonds {store.get('LocalData_Diamond')}")
shutil.rmtree(data, ignore_errors=True)
print("game3_play: ok")
PY
