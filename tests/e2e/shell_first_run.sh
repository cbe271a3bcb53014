#!/bin/bash
# The first run of the product: the start screen, the main screen behind its
# splash, a swipe to every card of the carousel and back, the first game-1
# start that opens the lesson, the lesson played through to game 1, its
# pause and home back to the list, and a process killed during game 1 whose
# restart opens the saved game directly with the buttons away; the back key
# on the list asks to quit, and OK quits with the store closed.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
from lib.e2e import find as node, has_node, run, temp_data, walk

binary = sys.argv[1]
data = temp_data("td-shell-")


def fail(msg):
    sys.exit(f"shell_first_run: {msg}")


def centred_card(view):
    """The carousel card whose centre is at the carousel's centre."""
    cards = [n for n in walk(view) if n["name"].startswith("page_")]
    return next((int(c["name"][5:]) for c in cards if abs(c["rect"][0] - view["rect"][0]) < 1), None)


# The lesson: slot 0 sits at (-230, -340), cell i of its row at (120 i - 120, 0);
# a dragged number floats 100 units above the finger.
LESSON = "".join(f"drag -230 -340 {c * 120 - 120} -100 10\nwait 2\n" for c in [1, 0, 2, 1, 1, 1])
SWIPE_LEFT = "drag 200 20 -100 20 10\nwait 1\ntree view\n"   # to the next card
SWIPE_RIGHT = "drag -200 20 100 20 10\nwait 1\ntree view\n"  # to the one before

rc, out, err = run(binary, data, "frames 1\ntree Splash\nuntil MainScene 3\ntree m_splash\nwait 3.2\ntree MainScene\n"
                   + SWIPE_LEFT + SWIPE_RIGHT + SWIPE_RIGHT + SWIPE_LEFT
                   + "tap m_btn_start\nwait 1.5\ntree G00103\n" + LESSON
                   + "text m_txt_content\ntap m_btn_confirm\nwait 1\ntree MainScene\nstore\n"
                   + "tap m_btn_return\nuntil pause 1\ntap m_btn_home\nwait 1\ntree MainScene\n"
                   + "tap m_btn_start\nwait 1\ndrag -230 -380 0 -40 10\nwait 3\nstore\nkill\n")
if rc != 0 or len(out) != 13:
    fail(f"first run exited {rc} with {len(out)} lines: {err.strip()[-600:]}")
splash, overlay, main, *views = (json.loads(x) for x in out[:7])
lesson, confirm, in_game, after_lesson, home, played = (json.loads(x) for x in out[7:])
if node(splash, "m_logo") is None or node(splash, "m_logo2") is None:
    fail("the start screen shows no logos")
if not overlay["active"]:
    fail("the main screen does not open behind its splash")
if has_node(main, "m_splash") or not has_node(main, "list"):
    fail("after the splash the game list is not shown")
cards = [centred_card(v) for v in views]
if cards != [2, 1, 0, 1]:
    fail(f"the swipes centred the cards {cards}, not [2, 1, 0, 1]")
if not lesson["active"]:
    fail("the first game-1 start did not open the lesson")
if "real game" not in confirm:
    fail(f"the lesson ends with {confirm!r}")
if not has_node(in_game, "G001") or has_node(in_game, "G00103"):
    fail("the lesson did not hand over to game 1")
if after_lesson.get("LocalData_guide_game01") != 1:
    fail("the lesson was not stored as done")
if not has_node(home, "list") or has_node(home, "G001"):
    fail("home in the pause window did not bring the list back")
if played.get("LocalData_GameId") != 1:
    fail(f"game 1 is not the saved game before the kill: {played.get('LocalData_GameId')}")

# The restart, then home and the back key on the list: OK in its question quits
# (the store line after it is never run).
rc, out, err = run(binary, data, "until G001 5\ntree MainScene\nstore\nwait 3.2\ntap m_btn_return\nuntil pause 1\n"
                   "tap m_btn_home\nwait 1\nback\nuntil confirm 1\nwait 0.5\ntap m_btn_ok\nstore\n")
if rc != 0 or len(out) != 2:
    fail(f"restart exited {rc} with {len(out)} lines: {err.strip()[-600:]}")
main, store = (json.loads(x) for x in out)
if has_node(main, "list") or not has_node(main, "G001"):
    fail("the restart did not open the saved game directly")
for name in ["m_btn_shop", "m_btn_skin"]:
    if node(main, name)["rect"][1] > -640 - 40:
        fail(f"{name} is not away at the restart: {node(main, name)['rect']}")
if store.get("LocalData_OldGame") != played.get("LocalData_OldGame"):
    fail("the restart did not resume the saved board")
rc, out, err = run(binary, data, "store\n")
if rc != 0 or json.loads(out[0]).get("LocalData_GameId") != 0:
    fail(f"after the quit the store does not hold the run's end: {out} {err.strip()[-300:]}")
print("shell_first_run: ok")
PY
