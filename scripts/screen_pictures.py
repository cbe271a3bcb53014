#!/usr/bin/env python3
"""Pictures of the game's own screens, in both skins, for a person to look at
and for comparing a change that must not alter what the player sees (a
refactoring): the start screen, the three games' boards (fresh, in the middle
of a shot's chain and after it), their pause and end-of-game dialogs, and
game 3's selection pages and victory, its largest board half drawn, the daily
puzzle's entry and month, and the end of the chapter list. Every run is seeded and clocked, so the
same build writes the same pixels.

Usage: screen_pictures.py BINARY OUT_DIR   (then compare_pictures.py BEFORE AFTER)
The meta-game pages and the languages are pictured by tests/e2e/meta_screens.sh.
"""
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from lib.e2e import run, seed_store  # noqa: E402
from game3_screen import TO_PAGE, drag_commands, load_boards  # noqa: E402

SKINS = {"bright": 1, "dark": 2}
# A returning player past every guide, so that boards open as play shows them.
RETURNING = {"LocalData_InitTime": ("string", "2025-01-01"), "LocalData_FirstGame": ("int", 1),
             "LocalData_guide_game01": ("int", 1), "LocalData_guide_game0102": ("int", 1),
             "LocalData_guide_game02": ("int", 1), "LocalData_Diamond": ("int", 1000)}

G1_BOARD = "1,2,3,4,5,2,3,4,5,1,3,4,5,1,2,4,5,1,2,3,5,1,2,3,4"
# Column 1 holds 8 over 2, column 2 a 2 (a shot up column 2 chains twice),
# column 4 16 over 32; the coin waits below column 1.
G2_BOARD = [0] * 35
G2_BOARD[31], G2_BOARD[26], G2_BOARD[32], G2_BOARD[34], G2_BOARD[29] = 8, 2, 2, 16, 32
G2_RUN = {"LocalData_GameId": ("int", 2), "LocalData_OldGame": ("string", ",".join(map(str, G2_BOARD))),
          "LocalData_OldLife": ("string", "0,0,2,0,0"), "LocalData_OldScore": ("string", "0,0,0"),
          "LocalData_coin_game02": ("int", 21)}


def shots(prefix, steps):
    """Driver lines that take a picture after each (name, lines) step."""
    out = []
    for name, lines in steps:
        out += lines
        if name:
            out.append(f"screenshot {{out}}/{{skin}}_{prefix}_{name}.png")
    return out


# The clock of a scene, where the default (a day before the daily puzzle's table) will not do.
CLOCKS = {"g3_daily": "2027-03-10 10:00:00"}


def scenes(assets):
    boards = load_boards(assets)
    b1, last = boards[30001], boards[max(boards)]
    last_lines = drag_commands(last)
    return [
        # (name, store beyond the skin, options, driver lines)
        ("start", {}, [], shots("start", [("splash", ["frames 1"]), ("splash_mid", ["wait 1"]),
                                          ("main", ["until MainScene 5", "wait 3.6"])])),
        ("g1_guide", {"LocalData_InitTime": ("string", "2025-01-01")}, ["--bare"],
         shots("g1", [("guide", ["open Prefabs/G001", "wait 1"]),
                      ("guide_drag", ["hold -230 -380 0 -40 10"]),
                      ("guide_merge", ["release", "frames 15"]),
                      ("guide_after", ["wait 2"])])),
        ("g1_play", {**RETURNING, "LocalData_GameId": ("int", 1), "LocalData_OldGame": ("string", G1_BOARD),
                     "LocalData_OldLife": ("string", "1,2,3,1,2"), "LocalData_OldScore": ("string", "0,0,0")},
         ["--bare"], shots("g1", [("board", ["open Prefabs/MainScene", "wait 3.6"]),
                                  ("flight", ["tap-at -240 -140", "frames 6"]),
                                  ("merge", ["frames 14"]), ("fall", ["frames 16"]),
                                  ("settled", ["wait 3"]),
                                  ("props", ["tap item2", "frames 3"]), (None, ["tap item2", "frames 3"]),
                                  ("pause", ["back", "wait 0.6"])])),
        ("g1_lost", {**RETURNING, "LocalData_GameId": ("int", 1), "LocalData_OldGame": ("string", G1_BOARD),
                     "LocalData_OldLife": ("string", "0,0,0,0,0"), "LocalData_OldScore": ("string", "0,0,0"),
                     "LocalData_Record_Score": ("string", "420,0,0")},
         ["--bare"], shots("g1", [("continue", ["open Prefabs/G001", "wait 2.5"]),
                                  ("result", ["tap m_btn_no", "until G00102 2", "wait 1"])])),
        ("g2_guide", {"LocalData_InitTime": ("string", "2025-01-01")}, ["--bare"],
         shots("g2", [("guide", ["open Prefabs/G002", "wait 1"]),
                      ("guide_shot", ["tap-at 0 0", "frames 20"]), ("guide_after", ["wait 2"])])),
        ("g2_play", {**RETURNING, **G2_RUN}, ["--bare"],
         shots("g2", [("board", ["open Prefabs/MainScene", "wait 3.6"]),
                      ("flight", ["tap-at 0 0", "frames 20"]), ("merge", ["frames 15"]),
                      ("chain", ["frames 25"]), ("settled", ["wait 3"]),
                      ("coin", ["tap-at -110 0", "wait 2.5"]),
                      ("props", ["tap item2", "frames 3"]), (None, ["tap item2", "frames 3"]),
                      ("pause", ["back", "wait 0.6"])])),
        ("g2_lost", {**RETURNING, **G2_RUN, "LocalData_OldPosY": ("float", -770.0),
                     "LocalData_Record_Score": ("string", "0,640,0")},
         ["--bare"], shots("g2", [("continue", ["open Prefabs/G002", "wait 1", "tap-at -220 0", "wait 4"]),
                                  ("result", ["tap m_btn_no", "until G00203 2", "wait 1"])])),
        ("g3", {**RETURNING}, ["--bare"],
         shots("g3", [("chapters", TO_PAGE.strip().split("\n")),
                      ("checkpoints", ["tap chapter_301", "wait 0.5"]),
                      ("board", ["tap checkpoint_30001", "wait 1"]),
                      ("drawn_one", drag_commands(b1)[:1] + ["frames 2"]),
                      ("wave", drag_commands(b1)[1:] + ["frames 20"]),
                      ("victory", ["until G00303 5", "wait 0.5"])])),
        ("g3_big", {**RETURNING, "LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", f"0,0,{last['ID']}")},
         ["--bare"], shots("g3_big", [("half", ["open Prefabs/MainScene", "wait 3.6"] + last_lines[:len(last_lines) // 2] +
                                       ["frames 2"])])),
        ("g3_daily", {**RETURNING, "LocalData_G003_Daily": ("string", "2027-03-02,2027-03-08*,2027-03-09*")}, ["--bare"],
         shots("g3_daily", [("entry", TO_PAGE.strip().split("\n")), ("month", ["tap daily_entry", "wait 0.6"])])),
        ("g3_list_end", {**RETURNING}, ["--bare"],
         shots("g3", [("chapters_end", TO_PAGE.strip().split("\n") + ["drag 0 -300 0 500 5", "wait 0.3"] * 12 +
                       ["wait 4"])])),
    ]


def picture(binary, out, skin, scene):
    name, store, options, lines = scene
    data = tempfile.mkdtemp(prefix="screen_pictures.")
    try:
        seed_store(data, {**store, "LocalData_SkinID": ("int", SKINS[skin])})
        script = "\n".join(line.format(out=out, skin=skin) for line in lines) + "\n"
        rc, _, err = run(binary, data, script, *options, seed=5, clock=CLOCKS.get(name, "2025-03-05 10:00:00"), timeout=120)
        if rc != 0:
            return f"{skin} {name}: exit status {rc}\n{err[-2000:]}"
        return None
    finally:
        shutil.rmtree(data, True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    jobs = [(skin, scene) for skin in SKINS for scene in scenes(os.path.join(os.path.dirname(binary), "assets"))]
    with ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        errors = [e for e in pool.map(lambda j: picture(binary, out, *j), jobs) if e]
    for e in errors:
        print(e, file=sys.stderr)
    print(f"{len(os.listdir(out))} pictures in {out}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
