#!/bin/bash
# Game 3 from a fresh store, through the main screen (opened alone): the
# chapter list, chapter 301, checkpoint 30001 with the guide hand, its lines
# drawn, the victory wave, the dialog and its award paid once into the store,
# then next to 30002. Then kills: with some lines drawn the restart shows them
# again; during the victory wave or with the dialog open the win and its award
# are kept, exactly once, and the restart shows the dialog again, with the
# level-up the second win brought (its dialog was open at the kill too); the
# level-up's OK pays it, home leaves no run, and playing the checkpoint again
# pays nothing. (game3_kill_anywhere.sh kills at every frame.)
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
expect(won.get("LocalData_GameId") == 3 and (won.get("LocalData_G003_Board") or "").startswith("30001;-1;1;"),
       f"the won board is not the run to resume: {won.get('LocalData_G003_Board')!r}")
expect(after_next.get("LocalData_GameId") == 3 and after_next.get("LocalData_OldScore") == "0,0,30002",
       f"next did not save 30002 as the run: {after_next.get('LocalData_OldScore')}")
expect(after_next.get("LocalData_Diamond") == b1["Award"], "next paid again")
expect(level == str(b2["Level"]), f"next shows level {level}")

# 2. Killed with two runs of lines drawn: the restart shows them again.
cells = b2["Row"] * b2["Col"]
shown = lambda tree: sorted(n for n in range(cells) if find(tree, f"line_{n}"))
before, _ = play(MAIN + lines(b2, 2) + "tree G00301\nstore\nkill\n", "kill with two runs drawn")
screen, store = play(MAIN + "tree G00301\nstore\nquit\n", "restart after two runs")
expect(screen["active"] and find(screen, "txt_level")["text"] == str(b2["Level"]), "30002 not resumed")
expect(shown(before) and shown(screen) == shown(before), f"lines {shown(screen)} after the restart, {shown(before)} before")
expect(store.get("LocalData_Record_Score") == "0,0,30001", f"record {store.get('LocalData_Record_Score')}")

# 3. Killed during the victory wave, then with the dialog open: the win and
#    its award stay, once, and the dialog shows again with the level-up the
#    win brought; its OK pays that reward and home ends the run.
paid = b1["Award"] + b2["Award"]
for label, tail in [("the victory wave", "frames 40\n"), ("the dialog open", "until G00303 5\n")]:
    play(MAIN + (lines(b2) if label == "the victory wave" else "") + tail + "kill\n", f"kill during {label}")
    store, dialog, level_up = play(MAIN + "store\nuntil G00303 5\nwait 0.5\ntree G00303\ntext m_txt_lv_value\nquit\n",
                                   f"restart after {label}")
    expect(store.get("LocalData_Diamond") == paid, f"after {label}: diamonds {store.get('LocalData_Diamond')}, expected {paid}")
    expect(store.get("LocalData_Record_Score") == "0,0,30002", f"after {label}: record {store.get('LocalData_Record_Score')}")
    expect(find(dialog, "panel_award")["active"], f"after {label}: the dialog shows no award")
    expect(level_up == "Level 2" and store.get("LocalData_LevelReward") == "2",
           f"after {label}: the level-up of the win is not offered again: {level_up!r}, {store.get('LocalData_LevelReward')!r}")
home, store = play(MAIN + "until G00303 5\nwait 0.5\ntap m_btn_ok\nframes 3\ntap btn_home\nwait 1\ntree list\nstore\nquit\n",
                   "the level-up's OK and home")
with open(os.path.join(assets, "Config", "Player.json"), encoding="utf-8") as f:
    paid += next(row["Item"] for row in json.load(f) if row["Lv"] == 2)
expect(home["active"] and store.get("LocalData_GameId") == 0, "home left a run to resume")
expect(store.get("LocalData_Diamond") == paid and store.get("LocalData_LevelReward") == "",
       f"after the level-up's OK and home: diamonds {store.get('LocalData_Diamond')}, expected {paid}")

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
