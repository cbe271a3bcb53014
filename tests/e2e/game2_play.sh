#!/bin/bash
# Game 2 on a fresh store, through the menu: the guide's forced columns and
# hints, play on until a tile crosses the end line, continue for a video
# (three rows cleared, the board lifted and sinking again), lose again,
# decline, and the result dialog's score and record against the store.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from game2_screen import OPEN_FROM_MENU, board_from_tree, cells, index, shot
from lib.e2e import find_active as node, json_lines as lines, run, temp_data

binary = sys.argv[1]
data = temp_data("td-game2-")


def fail(msg):
    sys.exit(f"game2_play: {msg}")


script = ("host video ready\n" + OPEN_FROM_MENU + "tree G002\n"
          # The guide: whatever column is pressed, 2, 2 and 3 are taken.
          + shot(0) + "store\ntree m_txt_tips\n"
          + shot(4, 2.5) + "store\ntree m_txt_tips\n"
          + shot(0) + "store\ntree m_txt_tips\ntree m_img_finger\n"
          + shot(0) + "store\n"
          # Play on: five shots stack column 0 five deep, then the board sinks.
          + shot(0) * 5
          + "until finish 120\nstore\ntree G002\nwait 1\ntap m_btn_continue\nwait 0.5\nstore\ntree G002\n"
          + "wait 2\nstore\n"
          + "until finish 120\nstore\nwait 2.4\ntap m_btn_no\nuntil G00203 2\nwait 0.5\n"
          + "text m_txt_score_value\ntext m_txt_record_value\nstore\nquit\n")
rc, out, err = run(binary, data, script, timeout=60)
if rc != 0 or len(out) != 18:
    fail(f"exited {rc} with {len(out)} lines: {err.strip()[-800:]}")
(opened, s1, t1, s2, t2, s3, t3, finger, s4, lost, at_loss, continued, after_continue, moving,
 lost_again, score_text, record_text, final) = lines(out)

# The guide.
if node(opened, "m_img_finger") is None:
    fail("the guide's finger is not shown at the start")
if cells(s1)[index(6, 2)] != 2:
    fail(f"the first guide shot did not go up column 2: {cells(s1)}")
if cells(s2)[index(6, 2)] != 4 or cells(s2)[index(5, 2)] != 0:
    fail(f"the second guide shot did not merge into a 4 at the top of column 2: {cells(s2)}")
if cells(s3)[index(6, 3)] != 2:
    fail(f"the third guide shot did not go up column 3: {cells(s3)}")
t1, t2, t3 = (t["children"][0]["text"] for t in (t1, t2, t3))
if not (t1 != t2 != t3):
    fail(f"the hint did not change with the guide's steps: {t1!r}, {t2!r}, {t3!r}")
if finger["rect"][0] < 150:
    fail(f"the finger does not point at the last launcher before the fourth shot: {finger['rect']}")
if s4.get("LocalData_guide_game02") != 1 or cells(s4)[index(6, 0)] == 0:
    fail("the fourth shot did not finish the guide into the chosen column")
if s3.get("LocalData_OldPosY", 0) != 0 or s4.get("LocalData_OldPosY", 0) >= 0:
    fail("the board moved during the guide, or not once it was over")

# The loss.
if lost.get("LocalData_GameId") != 0:
    fail("a lost board is still the saved game")
board = cells(lost)
y = lost["LocalData_OldPosY"]
line = -372
crossing = min(i for i in range(35) if board[i] and 70 + y + (i // 5) * 110 + 55 - 385 <= line + 0.551)
if board_from_tree(at_loss) != {i: v for i, v in enumerate(board) if v}:
    fail(f"the board on screen {board_from_tree(at_loss)} is not the saved one {board}")

# The continue: three rows from the crossing tile's cleared, the board lifted.
row = crossing // 5
after = cells(continued)
for i in range(35):
    cleared = row <= i // 5 < min(row, 4) + 3
    if cleared and after[i] != 0:
        fail(f"cell {i} in the cleared rows still holds {after[i]}")
    if not cleared and after[i] != board[i]:
        fail(f"cell {i} outside the cleared rows changed from {board[i]} to {after[i]}")
# Up by 770 at most, never above the start; it sinks again for 0.4 s of the 0.5.
if not any(after):
    fail("no tile above the cleared rows: the scenario no longer shows what stays")
lift = continued["LocalData_OldPosY"] - y
if not (min(770, -y) - 5 <= lift <= min(770, -y)):
    fail(f"the continue lifted the board by {lift} from {y}")
if node(after_continue, "finish") is not None or node(after_continue, "m_g00201") is not None:
    fail("the continue window is still open")
if not moving["LocalData_OldPosY"] < continued["LocalData_OldPosY"] - 15:
    fail("the board does not sink again after the continue")
if continued.get("LocalData_GameId") != 2:
    fail("the continued board is not the saved game again")

# Declined: the result dialog with the score and the record; the score slot reset.
record = int(final["LocalData_Record_Score"].split(",")[1])
score = int(lost_again["LocalData_OldScore"].split(",")[1])
if score_text.replace(",", "") != str(score) or record_text.replace(",", "") != str(record) or record < score:
    fail(f"the result shows {score_text} / {record_text}, the run scored {score}, best {record}")
if final["LocalData_OldScore"].split(",")[1] != "0" or final.get("LocalData_GameId") != 0:
    fail(f"the result dialog left the run saved: {final['LocalData_OldScore']}, {final.get('LocalData_GameId')}")
print("game2_play: ok")
PY
