#!/bin/bash
# The daily puzzle through the screen, from a fresh store with diamonds for
# hints (each board is won with hints, so no board text is needed):
# - 10 March 2027: the entry opens the month, today's board pays 25 with the
#   win's step (streak 1); the victory dialog goes back to the month;
# - 11 March: today's pays 30, the streak reads 2; the 5th, played from the
#   month, pays nothing and shows solved; the 12th cannot be played;
# - the clock moved back to the 10th: today is done, and solving it again
#   pays nothing;
# - killed during a daily victory wave: the restart shows its dialog and the
#   pay is kept once;
# - at local midnight the entry turns to the next day;
# - the 13th to the 16th: the streak grows to 7, and the pay of 20 plus 5 a
#   streak day stops at 50.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import shutil, sys
sys.path.insert(0, sys.argv[2])
from game3_screen import HINT, MAIN, TO_PAGE, run, saved_board
from lib.e2e import find_active, json_lines, seed_store, temp_data

binary = sys.argv[1]
data = temp_data("td-g3daily-")
seed_store(data, {"LocalData_Diamond": ("int", 20000), "LocalData_Lv": ("int", 120)})
STREAK = "Day streak: {}"
HINTS = 30  # more than any board has colours


def fail(msg):
    sys.exit(f"game3_daily: {msg}")


def play(script, clock, label):
    rc, out, err = run(binary, data, script, clock=clock, timeout=120)
    if rc != 0:
        fail(f"{label} exited {rc}: {err.strip()[-600:]}")
    return json_lines(out)


def claim_sign_in(clock):
    """The first start of a new day opens the sign-in window: a start of its own, so that
    the runs of that day begin on the game list."""
    play(MAIN + "quit\n", clock, "a new day")


def win_with_hints():
    """Hints until the board is won, the store after each; then the dialog."""
    return "".join(f"tap-at {HINT[0]} {HINT[1]}\nframes 2\nstore\n" for _ in range(HINTS)) + "until G00303 5\nwait 0.5\n"


def pay_of(stores):
    """What the win's step paid: the change of diamonds at the hint that won, less its
    price; the stores begin with the one of the board just opened."""
    for k, (before, after) in enumerate(zip(stores, stores[1:]), 1):
        if saved_board(after)["won"] and not saved_board(before)["won"]:
            return after["LocalData_Diamond"] - (before["LocalData_Diamond"] - 100), k
    fail("no hint won the board")


def play_day(day_cell, clock, label):
    """Opens the month, plays a day (today's button or a day's cell), wins it; the
    month after the victory dialog's way back, the store and what it paid."""
    claim_sign_in(clock)
    out = play(TO_PAGE + "tap daily_entry\nwait 0.5\n" + open_day(day_cell) + win_with_hints() +
               "tree G00303\ntap btn_next\nwait 1\ntree G00306\ntext txt_streak\nstore\nquit\n", clock, label)
    dialog, month, streak, store = out[1 + HINTS:]
    paid, _ = pay_of(out[:1 + HINTS])
    return dialog, month, streak, store, paid


def open_day(day_cell):
    """Today's button or a day's cell, then the store of the board it opened."""
    return ("tap btn_today\n" if day_cell is None else f"tap day_{day_cell}\n") + "wait 1.2\nstore\n"


dialog, month, streak, store, paid = play_day(None, "2027-03-10 10:00:00", "the 10th")
if paid != 25 or not find_active(dialog, "panel_award"):
    fail(f"the 10th paid {paid}, expected 25")
if streak != STREAK.format(1) or not find_active(month, "day_10"):
    fail(f"after the 10th the month shows {streak!r}")
if store.get("LocalData_G003_Daily") != "2027-03-10*":
    fail(f"daily record {store.get('LocalData_G003_Daily')!r}")

dialog, month, streak, store, paid = play_day(None, "2027-03-11 10:00:00", "the 11th")
if paid != 30 or streak != STREAK.format(2):
    fail(f"the 11th paid {paid} with {streak!r}, expected 30 and a streak of 2")
dialog, month, streak, store, paid = play_day(5, "2027-03-11 11:00:00", "the 5th on the 11th")
if paid != 0 or find_active(dialog, "panel_award"):
    fail(f"the 5th played on the 11th paid {paid}")
fifth = find_active(month, "day_5")
if not fifth or not find_active(fifth, "img_check") or streak != STREAK.format(2):
    fail(f"the month after the 5th: {streak!r}, day 5 {fifth}")
if store.get("LocalData_G003_Daily") != "2027-03-05,2027-03-10*,2027-03-11*":
    fail(f"daily record {store.get('LocalData_G003_Daily')!r}")
# Tomorrow's cell opens nothing: the month stays, and no board is saved.
after = play(TO_PAGE + "tap daily_entry\nwait 0.5\ntap day_12\nwait 1.2\ntree G003\nstore\nquit\n", "2027-03-11 12:00:00",
             "the 12th on the 11th")
if not find_active(after[0], "G00306") or saved_board(after[1]) != saved_board(store):
    fail("the 12th opened on the 11th")

# The clock moved back: the 10th is today again, and done.
claim_sign_in("2027-03-10 12:00:00")
page, = play(TO_PAGE + "tree G003\nquit\n", "2027-03-10 12:00:00", "the clock moved back")
if not find_active(page, "img_daily_done") or find_active(page, "daily_reward"):
    fail("after the clock moved back the entry offers a reward for the 10th")
dialog, month, streak, store, paid = play_day(10, "2027-03-10 12:00:00", "the 10th again")
if paid != 0:
    fail(f"the 10th paid {paid} a second time")

# Killed during the victory wave of the 12th: the restart shows its dialog,
# paid once. A copy of the store counts the hints that win the board.
claim_sign_in("2027-03-12 09:00:00")
copy = temp_data("td-g3daily-copy-")
shutil.copytree(data, copy, dirs_exist_ok=True)
rc, out, err = run(binary, copy, TO_PAGE + "tap daily_entry\nwait 0.5\n" + open_day(None) + win_with_hints() + "quit\n",
                   clock="2027-03-12 09:00:00", timeout=120)
if rc != 0:
    fail(f"counting the hints of the 12th exited {rc}: {err.strip()[-400:]}")
paid, hints = pay_of(json_lines(out)[:1 + HINTS])
at_kill = play(TO_PAGE + "tap daily_entry\nwait 0.5\n" + open_day(None) +
               f"tap-at {HINT[0]} {HINT[1]}\nframes 2\n" * hints + "frames 20\nstore\nkill\n",
               "2027-03-12 09:00:00", "a kill during the wave")[-1]
if not saved_board(at_kill)["won"] or at_kill.get("LocalData_G003_Daily", "").count("2027-03-12*") != 1:
    fail(f"the kill came before the win: {at_kill.get('LocalData_G003_Board')!r}")
after = play(MAIN + "until G00303 5\nwait 0.5\ntree G00303\nstore\ntap btn_home\nwait 1\nquit\n", "2027-03-12 09:01:00",
             "restart")
if after[1].get("LocalData_Diamond") != at_kill.get("LocalData_Diamond") or not find_active(after[0], "panel_award"):
    fail(f"after the restart: diamonds {after[1].get('LocalData_Diamond')}, {at_kill.get('LocalData_Diamond')} at the kill")
if paid != 35:
    fail(f"the 12th paid {paid}, expected 35 (a streak of 3)")

# At local midnight the entry turns to the next day.
out = play(TO_PAGE + "text txt_daily_date\nwait 4\ntext txt_daily_date\nquit\n", "2027-03-12 23:59:52", "midnight")
if out != ["March 12, 2027", "March 13, 2027"]:
    fail(f"the entry across midnight shows {out}")

for day, want in ((13, 40), (14, 45), (15, 50), (16, 50)):
    dialog, month, streak, store, paid = play_day(None, f"2027-03-{day} 10:00:00", f"the {day}th")
    if paid != want or streak != STREAK.format(day - 9):
        fail(f"the {day}th paid {paid} with {streak!r}, expected {want} and a streak of {day - 9}")
print("game3_daily: ok")
PY
