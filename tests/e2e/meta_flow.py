"""The meta-game screens end to end on one fresh store, with the clock moved
across days: a task claimed (and the process killed right after), an
achievement tier and its video offer, sign-in days claimed directly in the
window of a new day and by video in the window that opens at midnight, a
skin tried by video until its trial ends, then bought with exactly its
price, the shop's video, music off and on, all seven languages, and the
pages opened from the main screen and left with the back key. The store is
checked after each step."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.e2e import find, run, seed_store, temp_data  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BIN = sys.argv[1]
DATA = temp_data("meta_flow.")
step = "start"

# Column read for each language code the language dialog stores, in toggle order.
COLUMNS = [(10, "L_EN"), (6, "L_ZH_CN"), (41, "L_ZH_TW"), (20, "L_ID"), (28, "L_PT"), (22, "L_JP"), (30, "L_RU")]


def fail(msg):
    print(f"meta_flow: {step}: {msg}", file=sys.stderr)
    sys.exit(1)


def drive(clock, script):
    """Runs one headless bare session; returns the JSON values it printed."""
    rc, lines, err = run(BIN, DATA, script, "--bare", clock=clock, timeout=60)
    if rc != 0:
        fail(f"exit status {rc}\n{err[-3000:]}")
    return [json.loads(line) for line in lines]


def expect(store, **want):
    bad = [f"{k} = {store.get('LocalData_' + k)!r}, expected {v!r}" for k, v in want.items()
           if store.get("LocalData_" + k) != v]
    if bad:
        fail("; ".join(bad))


def active(tree, name):
    """Whether the first node called name in a printed tree is active."""
    node = find(tree, name)
    return bool(node and node["active"])


def texts():
    with open(os.path.join(HERE, "../../assets/Config/Language.json"), encoding="utf-8") as f:
        return {row["ID"]: row for row in json.load(f)}


# 1. Install day: three videos from the task page make the video task
#    claimable; the claim pays 100, and a kill right after it loses nothing.
step = "task"
out = drive("2025-03-01 10:00:00", """
open Prefabs/task
wait 0.5
tap m_video
frames 3
tap m_video
frames 3
tap m_video
frames 3
store
tap btn_task_100105
kill
""")
expect(out[0], Diamond=720, Task_100105="-1,3,100105,-2")
out = drive("2025-03-01 10:05:00", "store\nopen Prefabs/task\nwait 0.5\ntap btn_task_100105\nwait 0.2\nstore\n")
expect(out[0], Diamond=820, Task_100105="-1,3,100105,-3")
expect(out[1], Diamond=820)  # a second claim says it was claimed and pays nothing

# 2. The next day: the sign-in window opens at the start and day 1 is claimed
#    directly; then an achievement tier and its video offer.
step = "sign-in at start, achievement"
seed_store(DATA, {"LocalData_Achive_1": ("string", "1,5,10001,-2")})  # five levels: tier 1 claimable
out = drive("2025-03-02 09:00:00", """
until day_1
frames 30
store
back
frames 2
tree activity
tap btn_claim
store
until m_button
frames 20
tap m_button
open Prefabs/achive
wait 0.5
tap btn_get_1
store
until m_btn_ok
frames 20
tap m_btn_ok
frames 3
store
""")
expect(out[0], SignData="1,0,0,0,0,0,0", SerialLogin=1, Diamond=820)
if not out[1]["active"]:
    fail("the back key closed the sign-in window while its day waited")
expect(out[2], SignData="2,0,0,0,0,0,0", Diamond=840)
expect(out[3], Diamond=860, Achive_1="1,5,10002,-1")
expect(out[4], Diamond=880, Task_100105="-1,1,100105,-1")

# 3. Open late that day: at midnight the day changes, the window opens with
#    day 2 ready, and the video claim pays it.
step = "sign-in at midnight"
out = drive("2025-03-02 23:59:50", """
frames 2
store
wait 12
until day_2
frames 30
tap btn_claim_video
frames 3
store
until m_button
""")
expect(out[0], SignData="2,0,0,0,0,0,0")
expect(out[1], SignData="2,2,0,0,0,0,0", SerialLogin=2, Diamond=910, Task_100105="-1,1,100105,-1")

# 4. A skin tried for a video is in use at once and ends at the first day
#    change more than three days after the day it was tried.
step = "skin trial"
out = drive("2025-03-03 10:00:00", """
open Prefabs/skin
wait 0.5
tap skin_2
until btn_video
frames 20
tap btn_video
frames 3
store
""")
expect(out[0], SkinData="0,2", SkinID=2, SkinFreeTime="2025-03-03,2025-03-03")
expect(drive("2025-03-06 10:00:00", "frames 2\nstore\n")[0], SkinData="0,2", SkinID=2)
expect(drive("2025-03-07 10:00:00", "frames 2\nstore\n")[0], SkinData="0,1", SkinID=1)

# 5. From the main screen: its buttons open the pages; the back key closes a
#    page's dialog first and then goes back to the game list, from the
#    calendar page too (which used to ignore the key). Back on the list, the
#    row of buttons slides back into the game area before it is tapped.
step = "main screen"



out = drive("2025-03-07 10:02:00", """
open Prefabs/MainScene
wait 3.6
tap m_btn_skin
wait 0.6
tree
tap skin_2
until btn_buy
frames 20
back
frames 2
tree
back
frames 2
tree
wait 0.5
tap m_btn_activity
wait 0.6
tree
back
frames 2
tree
""")
if not active(out[0], "skin"):
    fail("the skin button shows no skins page")
if active(out[1], "skinBuy") or not active(out[1], "skin"):
    fail("the back key did not close only the unlock dialog")
if active(out[2], "skin"):
    fail("the back key did not go back to the game list")
if not active(out[3], "activity"):
    fail("the calendar button shows no calendar page")
if active(out[4], "activity") or not active(out[4], "gamelist"):
    fail("the back key on the calendar page did not go back to the game list")

# 6. Bought with exactly its price, the skin is owned and in use, nothing left.
step = "skin bought"
seed_store(DATA, {"LocalData_Diamond": ("int", 100)})
out = drive("2025-03-07 10:05:00", """
open Prefabs/skin
wait 0.5
tap skin_2
until btn_buy
frames 20
tap btn_buy
frames 2
store
""")
expect(out[0], Diamond=0, SkinData="0,0", SkinID=2)

# 7. The shop's video, music off and on, and every language in turn: the
#    choice is stored and the open dialog shows its texts at once.
step = "shop, settings, languages"
script = ["open Prefabs/shop", "wait 0.5", "tap m_video", "frames 3", "store",
          "open Prefabs/setting", "frames 30", "tap m_img_music_switch", "store", "tap m_img_music_switch", "store",
          "tap btn_language", "until toggle_0", "frames 30"]
for i, _ in [(i, c) for i, c in enumerate(COLUMNS)][1:] + [(0, COLUMNS[0])]:
    script += [f"tap toggle_{i}", "store", "text lb_music"]
out = drive("2025-03-07 10:10:00", "\n".join(script) + "\n")
expect(out[0], Diamond=240, Task_100105="-1,1,100105,-1")
expect(out[1], Music=0)
expect(out[2], Music=1)
rows = texts()
order = COLUMNS[1:] + COLUMNS[:1]
for k, (code, column) in enumerate(order):
    store, shown = out[3 + 2 * k], out[4 + 2 * k]
    expect(store, LanguageId=code)
    if shown != rows["TXT_NO_74006"][column]:
        fail(f"language {code} shows {shown!r}, expected {rows['TXT_NO_74006'][column]!r}")

print("meta_flow: ok")
