#!/bin/bash
# Rewards of the main screen: enough experience for a level shows the
# level-up dialog, whose OK pays that level's diamonds once; three
# free-diamonds videos pay 240 each and count for the daily video task, whose
# badge lights once the task can be claimed and goes out when it is claimed
# on the task page.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
from lib.e2e import has_node, run, seed_store, temp_data

binary = sys.argv[1]
data = temp_data("td-rewards-")


def fail(msg):
    sys.exit(f"shell_rewards: {msg}")


def dot_lit(tree):
    """Whether the badge ("dot") on the task button is shown."""
    return any(c["name"] == "dot" and c["active"] for c in tree["children"])


# Level 1 with all of its experience: the first merge of game 1 levels up.
# The lesson is done, so game 1 starts at once, on its first-game guide.
seed_store(data, {"LocalData_InitTime": ("string", "2025-01-10"), "LocalData_Lv": ("int", 1),
                  "LocalData_Exp": ("int", 50), "LocalData_guide_game01": ("int", 1)})
START = "until MainScene 3\nwait 3.2\n"
rc, out, err = run(binary, data, START + "tap m_btn_start\nwait 1\ndrag -230 -380 0 -40 10\nuntil LevelUp 3\nwait 0.5\n"
                   "text m_txt_lv_value\ntext m_txt_awards\nstore\ntap m_btn_ok\nwait 2\nstore\nwait 2\nstore\n")
if rc != 0 or len(out) != 5:
    fail(f"level-up run exited {rc} with {len(out)} lines: {err.strip()[-600:]}")
level, award, before, paid, later = (json.loads(x) for x in out)
if level != "Level 2" or award != "+20":
    fail(f"the dialog shows {level!r} and {award!r}")
if before.get("LocalData_Lv") != 2 or before.get("LocalData_Diamond", 0) != 0:
    fail(f"before OK: level {before.get('LocalData_Lv')}, {before.get('LocalData_Diamond')} diamonds")
if paid.get("LocalData_Diamond") != 20 or later.get("LocalData_Diamond") != 20:
    fail(f"OK paid {paid.get('LocalData_Diamond')}, then {later.get('LocalData_Diamond')} diamonds (20 once)")

# Home, three free-diamonds videos, then claim the video task on its page.
rc, out, err = run(binary, data, START + "tap m_btn_return\nuntil pause 1\ntap m_btn_home\nwait 1\ntree m_btn_task\n"
                   + "tap m_btn_video\nwait 1.5\n" * 3 + "store\ntree m_btn_task\n"
                   "tap m_btn_task\nuntil btn_task_100105 2\ntap btn_task_100105\nwait 1.5\nstore\nback\nwait 1\ntree m_btn_task\n")
if rc != 0 or len(out) != 5:
    fail(f"video run exited {rc} with {len(out)} lines: {err.strip()[-600:]}")
idle, watched, lit, claimed, out_again = (json.loads(x) for x in out)
if dot_lit(idle):
    fail("the task badge is lit before any task can be claimed")
if watched.get("LocalData_Diamond") != 20 + 3 * 240:
    fail(f"three videos left {watched.get('LocalData_Diamond')} diamonds (740 expected)")
if watched.get("LocalData_Task_100105") != "-1,3,100105,-2":
    fail(f"the video task reads {watched.get('LocalData_Task_100105')!r} after three videos")
if not dot_lit(lit):
    fail("the task badge is not lit while the video task can be claimed")
if claimed.get("LocalData_Task_100105", "").split(",")[-1] != "-3":
    fail(f"the claim left the task at {claimed.get('LocalData_Task_100105')!r}")
if dot_lit(out_again):
    fail("the task badge stays lit after the claim")
print("shell_rewards: ok")
PY
