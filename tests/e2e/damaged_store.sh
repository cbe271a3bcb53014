#!/bin/bash
# A store holding a damaged value under one key must not crash the game nor
# change any other key. For every stored key and every kind of damage (wrong
# kind, empty, garbage, too few parts, non-integers, huge or negative numbers)
# the binary starts on an otherwise sound store with a saved game-1 run. A
# normal start must reach the main screen (the saved game or the game list);
# a bare start opens the game-1 screen alone, plays one number onto the board
# and quits. Checked: exit status 0, every other key as seeded after the
# start, and on the game-1 screen a board of 25 positive cells that the store
# holds too.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, os, shutil, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
sys.path.insert(0, sys.argv[2])
from game1_screen import board_from_tree, int_list, life_from_tree, packed_life
from lib.e2e import has_node, run, seed_store

binary = sys.argv[1]
TASKS = [f"LocalData_Task_{i}" for i in range(100101, 100106)]
ACHIVES = [f"LocalData_Achive_{t}" for t in range(1, 7)]
BOARD = "4,1,1,5,5,1,3,3,4,2,3,4,1,3,1,3,4,5,5,3,5,1,2,4,2"

# A sound store on the clock's day (no day change at start) with a saved game-1 run.
BASE = {
    "LocalData_InitTime": ("string", "2025-01-01"),
    "LocalData_Diamond": ("int", 250),
    "LocalData_Lv": ("int", 3),
    "LocalData_Exp": ("int", 20),
    "LocalData_GameId": ("int", 1),
    "LocalData_OldGame": ("string", BOARD),
    "LocalData_OldLife": ("string", "1,2,1,3,2"),
    "LocalData_OldPosX": ("float", 0.0),
    "LocalData_OldPosY": ("float", 0.0),
    "LocalData_OldScore": ("string", "100,0,0"),
    "LocalData_Record_Score": ("string", "300,50,0"),
    "LocalData_G003_Record_Score_1": ("string", "3"),
    "LocalData_FirstGame": ("int", 1),
    "LocalData_IsFirstFinish": ("int", 2),
    "LocalData_SkinID": ("int", 1),
    "LocalData_SkinData": ("string", "0,1"),
    "LocalData_SkinFreeTime": ("string", "-1,-1"),
    "LocalData_FirstShare": ("int", 0),
    **{k: ("string", f"-1,{n},{k[-6:]},-1") for n, k in enumerate(TASKS)},
    **{k: ("string", f"{t},{t - 1},{t}0001,-1") for t, k in enumerate(ACHIVES, 1)},
    "LocalData_SerialLogin": ("int", 2),
    "LocalData_SignData": ("string", "1,1,0,0,0,0,0"),
    "LocalData_LastLogin": ("string", "2025-01-09"),
    "LocalData_Music": ("int", 1),
    "LocalData_Effect": ("int", 1),
    "LocalData_LanguageId": ("int", 10),
    "LocalData_Timer": ("string", "2025-01-10"),
    "LocalData_guide_game01": ("int", 1),
    "LocalData_guide_game0102": ("int", 1),
    "LocalData_guide_game02": ("int", 0),
}

S = "string"
HUGE = 2147483647
WRONG_TEXT = [(S, ""), (S, "garbage"), (S, "12abc")]
INT_DAMAGE = [(S, "7"), ("float", 1.5), ("int", HUGE), ("int", -HUGE - 1), ("int", -1)] + WRONG_TEXT
FLOAT_DAMAGE = [(S, "x"), ("int", 5), ("float", 1e30), ("float", -1e30)]
LIST_DAMAGE = [("int", 3), *WRONG_TEXT, (S, "1"), (S, "a,b,c"), (S, "1,,2"), (S, "0,0,"),
               (S, "99999999999,1,1"), (S, f"{HUGE},{HUGE},{HUGE}"), (S, "-5,-5,-5")]
DATE_DAMAGE = [("int", 20250110), *WRONG_TEXT, (S, "2025-01"), (S, "2025-13-45"), (S, "0-0-0"),
               (S, "99999999-1-1"), (S, "-2025--1--1"), (S, "2025-01-10,garbage"), (S, "garbage,-1")]
RECORD_DAMAGE = LIST_DAMAGE + [(S, "1,2,3"), (S, "0,0,0,0"), (S, "-1,-5,-100101,-1"),
                               (S, f"1,{HUGE},99999999,1"), (S, "1,2,3,4,5,6")]


def cells(*values):
    return (S, ",".join(str(v) for v in values))


BOARD_DAMAGE = LIST_DAMAGE + [cells(*[0] * 25), cells(*[-3] * 25), cells(*[HUGE] * 25),
                              cells(*[HUGE - 1] * 24, 1), cells(*range(1, 25)), cells(*range(1, 27))]
LIFE_DAMAGE = LIST_DAMAGE + [cells(0, 0, 0, 0, 0), cells(-3, -3, -3, -3, -3), cells(*[HUGE] * 5),
                             cells(1, 2), cells(*range(1, 9)), cells(-2, -1, -2, -1, 1)]

DAMAGE = {
    **{k: INT_DAMAGE for k, (kind, _) in BASE.items() if kind == "int"},
    **{k: FLOAT_DAMAGE for k, (kind, _) in BASE.items() if kind == "float"},
    **{k: LIST_DAMAGE for k in ["LocalData_OldScore", "LocalData_Record_Score", "LocalData_G003_Record_Score_1",
                                "LocalData_SkinData", "LocalData_SignData"]},
    **{k: DATE_DAMAGE for k in ["LocalData_InitTime", "LocalData_SkinFreeTime", "LocalData_LastLogin",
                                "LocalData_Timer"]},
    **{k: RECORD_DAMAGE for k in TASKS + ACHIVES},
    "LocalData_OldGame": BOARD_DAMAGE,
    "LocalData_OldLife": LIFE_DAMAGE,
}
EXTRA = {
    "LocalData_GameId": [("int", 2), ("int", 3), ("int", 99)],
    "LocalData_SkinID": [("int", 0), ("int", 2), ("int", 3)],
    "LocalData_Lv": [("int", 0), ("int", 120), ("int", 121)],
    "LocalData_SerialLogin": [("int", 7), ("int", 8)],
    "LocalData_LanguageId": [("int", 99999)],
}
assert set(DAMAGE) == set(BASE), set(BASE) ^ set(DAMAGE)

# A damaged saved run may be dropped for a new one, and a damaged day-change
# date may run a day change: the keys that these rewrite are then free to change.
# A restored run without incoming numbers ends again, counting a finished game.
RUN = {"LocalData_GameId", "LocalData_OldGame", "LocalData_OldLife", "LocalData_OldScore"}
MAY_CHANGE = {k: RUN | {"LocalData_IsFirstFinish"} for k in RUN}
MAY_CHANGE["LocalData_Timer"] = set(TASKS) | {"LocalData_FirstShare"}
# The sign-in series is one record in three keys: a damaged part breaks the
# series, which then starts again today.
SIGN_IN = {"LocalData_SerialLogin", "LocalData_SignData", "LocalData_LastLogin"}
MAY_CHANGE.update({k: SIGN_IN for k in SIGN_IN})

DROP = "drag -230 -380 0 -40 10\nwait 3\ntree gameBox\ntree bloodBox\nstore\ntree\nquit\n"
# The normal start goes through the start screen to the main screen, which
# resumes the saved run or, when the damage dropped it, shows the game list.
SCRIPTS = {
    "default": "frames 10\nstore\nuntil MainScene 5\nwait 3.5\ntree MainScene\nquit\n",
    "bare": "frames 10\nstore\nopen Prefabs/G001\nframes 10\n" + DROP,
}


def check(key, damage, mode):
    """Problems found for one damaged value in one start mode."""
    data = tempfile.mkdtemp(prefix="td-damaged-")
    try:
        seed_store(data, {**BASE, key: damage} if key else BASE)
        rc, out, err = run(binary, data, SCRIPTS[mode], *(["--bare"] if mode == "bare" else []))
        lines = 5 if mode == "bare" else 2
        if rc != 0 or len(out) != lines:
            return [f"exit status {rc}, {len(out)} output lines; stderr ends: {err.strip()[-400:]!r}"]
        started = json.loads(out[0])
        problems = []
        free = MAY_CHANGE.get(key, set()) | {key}
        for k, (_, v) in BASE.items():
            if k not in free and started.get(k) != v:
                problems.append(f"{k} became {started.get(k)!r} at start (was {v!r})")
        if mode == "default":
            main = json.loads(out[1])
            if not (has_node(main, "list") or has_node(main, "G001") or has_node(main, "G002")):
                problems.append("the main screen shows neither the game list nor the saved game")
            return problems
        game, blood, played, scene = (json.loads(line) for line in out[1:])
        board, bad = board_from_tree(game)
        problems += bad
        saved = int_list(played.get("LocalData_OldGame"), 25)
        if saved is None or min(saved) < 1:
            problems.append(f"stored board {played.get('LocalData_OldGame')!r}")
        elif not bad and saved != board:
            problems.append(f"stored board {saved} but the screen shows {board}")
        life = int_list(played.get("LocalData_OldLife"), 5)
        if life == [0] * 5:
            # No incoming number restored: the run is over and says so (the drop
            # may have closed the continue window for the result dialog).
            if not (has_node(scene, "finish") or has_node(scene, "G00102")):
                problems.append("no incoming numbers and no end-of-game window")
            return problems
        # A day change run by a damaged date may open the sign-in window over the board.
        if played.get("LocalData_OldGame") == started.get("LocalData_OldGame") and not has_node(scene, "activity"):
            problems.append("the drop placed no number")
        if not packed_life(life):
            problems.append(f"stored incoming numbers {played.get('LocalData_OldLife')!r}")
        elif [v or None for v in life] != life_from_tree(blood):
            problems.append(f"stored incoming numbers {life} but the screen shows {life_from_tree(blood)}")
        return problems
    finally:
        shutil.rmtree(data, ignore_errors=True)


cases = [(None, None, mode) for mode in SCRIPTS]
cases += [(k, d, mode) for k in BASE for d in DAMAGE[k] + EXTRA.get(k, []) for mode in SCRIPTS]
with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
    results = list(pool.map(lambda c: check(*c), cases))

failed = 0
for (key, damage, mode), problems in zip(cases, results):
    if problems:
        failed += 1
        what = f"{key} = {damage[1]!r} ({damage[0]})" if key else "sound store"
        print(f"damaged_store: {what}, {mode} start:", file=sys.stderr)
        for p in problems:
            print(f"    {p}", file=sys.stderr)
if failed:
    sys.exit(f"damaged_store: {failed} of {len(cases)} runs failed")
print(f"damaged_store: ok ({len(cases)} runs)")
PY
