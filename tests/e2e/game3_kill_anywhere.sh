#!/bin/bash
# Killing the process at any frame of a game-3 board and starting again
# resumes what the uninterrupted run showed. Checkpoint 30002 is played from
# a saved run with 300 diamonds: two lines' runs, a paid hint, the rest of the
# lines, and the victory wave up to the open dialog. The process is killed
# after every frame of every touch (the finger still down, through `hold`),
# after the hint, and after every frame of the victory wave. The store
# printed just before the kill is what the restart must hold, and:
# - before the win, the board shows the lines it showed at the last release
#   of the uninterrupted run (a touch not yet released is lost), with the
#   hint's line and its price kept; playing the rest from there wins with the
#   uninterrupted run's record, diamonds and experience;
# - once the last line is joined, the win is recorded and paid at once, a
#   restart shows the victory dialog without paying again, and its next
#   leads on as in the uninterrupted run.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from game3_screen import MAIN, drag_commands, load_boards, run
from lib.e2e import check_kill_points, json_lines, seed_store, temp_data, walk

binary = sys.argv[1]
board = load_boards(os.path.join(os.path.dirname(binary), "assets"))[30002]
SEED = 5
START = {"LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", "0,0,30002"),
         "LocalData_Diamond": ("int", 300)}
# The keys a win, its award and the next board change.
WON_KEYS = ("LocalData_Diamond", "LocalData_Exp", "LocalData_Lv", "LocalData_Record_Score",
            "LocalData_G003_Record_Score_301", "LocalData_GameId", "LocalData_OldScore")
drags = drag_commands(board)
COMMANDS = drags[:2] + ["tap btn_prompt"] + drags[2:]
WAVE_FRAMES = 100  # the wave over a 5 x 5 board and the dialog's opening take about 80


def fail(msg):
    sys.exit(f"game3_kill_anywhere: {msg}")


def play(data, script, label):
    rc, out, err = run(binary, data, script, seed=SEED, timeout=60)
    if rc != 0:
        return None, f"{label} exited {rc}: {err.strip()[-400:]!r}"
    return json_lines(out), None


def fresh():
    data = temp_data("td-g3kill-")
    seed_store(data, START)
    return data


def lines_of(tree):
    """The line pieces a board tree shows: name -> rect (which gives their direction)."""
    return {n["name"]: n["rect"] for n in walk(tree) if n["name"].startswith("line_") and n["active"]}


def partial(cmd, j):
    """The first j moves of a drag, the finger still down."""
    _, x1, y1, x2, y2, n = cmd.split()
    x1, y1, x2, y2, n = float(x1), float(y1), float(x2), float(y2), int(n)
    return f"hold {x1} {y1} {x1 + (x2 - x1) * j / n:.2f} {y1 + (y2 - y1) * j / n:.2f} {j}"


# The uninterrupted run: the board after every command, then the dialog and its next.
out, err = play(fresh(), MAIN + "".join(c + "\ntree G00301\n" for c in COMMANDS) +
                "until G00303 5\nwait 0.5\nstore\ntap btn_next\nframes 3\nstore\nquit\n", "uninterrupted run")
if err:
    fail(err)
AFTER = [lines_of(t) for t in out[:len(COMMANDS)]]
WON, NEXT = out[len(COMMANDS)], out[len(COMMANDS) + 1]
if WON.get("LocalData_Record_Score") != "0,0,30002":
    fail(f"the uninterrupted run did not win 30002: {WON.get('LocalData_Record_Score')}")

# Kill points by the frames played since the board opened: (commands done, the
# partial command after them, or frames after the last). A drag of N moves is
# N + 2 frames (down, the moves, up), a tap 2.
POINTS = {}
frame = 0
for k, cmd in enumerate(COMMANDS):
    if cmd.startswith("drag"):
        moves = int(cmd.split()[-1])
        POINTS.update({frame + 1 + j: (k, partial(cmd, j)) for j in range(1, moves + 1)})
        frame += moves + 2
    else:
        frame += 2
    POINTS[frame] = (k + 1, "")
POINTS.update({frame + f: (len(COMMANDS), f"frames {f}") for f in range(1, WAVE_FRAMES + 1)})


def check(n):
    done, extra = POINTS[n]
    data = fresh()
    script = MAIN + "".join(c + "\n" for c in COMMANDS[:done]) + (extra + "\n" if extra else "") + "store\nkill\n"
    out, err = play(data, script, "killed run")
    if err:
        return [err]
    at_kill = out[-1]
    won = at_kill.get("LocalData_Record_Score") == "0,0,30002"
    rest = "until G00303 5\nwait 0.5\nstore\ntap btn_next\nframes 3\nstore\n" if won else \
        "".join(c + "\n" for c in COMMANDS[done:]) + "until G00303 5\nwait 0.5\nstore\n"
    out, err = play(data, "store\n" + MAIN + "tree\n" + rest + "quit\n", "restart")
    if err:
        return [err]
    problems = []
    at_start, shown = out[0], out[1]
    if at_start != at_kill:
        diff = sorted(k for k in set(at_start) | set(at_kill) if at_start.get(k) != at_kill.get(k))
        problems.append(f"the store differs from the one printed before the kill: {diff}")
    if won:
        dialog_store, next_store = out[2], out[3]
        for key in WON_KEYS:
            if dialog_store.get(key) != WON.get(key):
                problems.append(f"{key} {dialog_store.get(key)!r} with the dialog shown again, {WON.get(key)!r} "
                                "in the uninterrupted run")
            if next_store.get(key) != NEXT.get(key):
                problems.append(f"{key} {next_store.get(key)!r} after next, {NEXT.get(key)!r} in the uninterrupted run")
    else:
        expected = AFTER[done - 1] if done else {}
        if lines_of(shown) != expected:
            problems.append(f"the restart shows the lines {sorted(lines_of(shown))}, the last release showed "
                            f"{sorted(expected)}")
        final = out[2]
        for key in WON_KEYS:
            if final.get(key) != WON.get(key):
                problems.append(f"{key} {final.get(key)!r} after playing on, {WON.get(key)!r} in the uninterrupted run")
    return problems


check_kill_points("game3_kill_anywhere", check, sorted(POINTS), "the board opened")
print(f"game3_kill_anywhere: ok ({len(POINTS)} kill points)")
PY
