#!/bin/bash
# Kill soak: chains of runs in parallel, each run playing a random number of
# turns and then killed, either by the driver's `kill` at a random frame or
# by SIGKILL at a random moment; the next run of the chain starts on the same
# data folder and checks what the kill left:
# - after a driver kill the store equals the one printed just before it;
# - every key of the first start is there, and no file was moved aside;
# - the resumed board, once its animations have run, is a valid board that
#   the store holds too, with its incoming numbers;
# - the best score never falls, nor the run's score while that run goes on.
# A game takes part through one entry of GAMES (screen, a turn, a board check).
# Game 3 keeps only the checkpoint of its run: a chain that plays it saves a
# run of a checkpoint first (as choosing one on its page would), the main
# screen resumes it on its board, and a turn draws some or all of the
# checkpoint's solution lines.
# TD_SOAK_KILLS (default 240) sets the number of kills, TD_SOAK_SEED the seed.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, os, random, shutil, signal, subprocess, sys, tempfile, time
from concurrent.futures import ThreadPoolExecutor
sys.path.insert(0, sys.argv[2])
from game1_screen import CELLS, board_from_tree, cell_centre, int_list, shown_matches_store, standing_groups
from game2_screen import board_from_tree as tiles_from_tree, column_x
from game3_screen import HINT, UNDO, drag_commands, line_cells, load_boards, saved_board
from lib.e2e import find, has_node, seed_store

binary = sys.argv[1]
KILLS = int(os.environ.get("TD_SOAK_KILLS", "240"))
SEED = int(os.environ.get("TD_SOAK_SEED", "1"))
WORKERS = min(8, os.cpu_count() or 1)
CHAINS = WORKERS * 2
CLOCK = "2025-01-10 12:00:00"
FIRST_START_KEYS = (["LocalData_InitTime", "LocalData_Timer"] +
                    [f"LocalData_Task_{i}" for i in range(100101, 100106)] +
                    [f"LocalData_Achive_{t}" for t in range(1, 7)])


def game1_turn(rnd, store):
    """Drops the first incoming number on a random cell (it floats 100 units
    above the finger) and lets up to four seconds of the turn run."""
    x, y = cell_centre(rnd.randrange(CELLS))
    return f"drag -230 -380 {x} {y - 100} {rnd.randint(4, 12)}\nframes {rnd.randint(0, 240)}\n"


def game1_problems(scene, store):
    if has_node(scene, "finish") or has_node(scene, "G00102"):
        return board_from_tree(scene)[1]  # the run is over; its board is no longer saved
    problems = shown_matches_store("resumed", scene, store)
    saved = int_list(store.get("LocalData_OldGame"), CELLS)
    if not problems and standing_groups(saved):
        problems.append(f"the settled board {saved} still holds the groups {standing_groups(saved)}")
    return problems


def game2_turn(rnd, store):
    """Shoots the incoming number into a random column and lets up to 2.5 s run."""
    return f"tap-at {column_x(rnd.randrange(5))} 0\nframes {rnd.randint(0, 150)}\n"


def is_tile(v):
    return 2 <= v <= 1 << 20 and v & (v - 1) == 0


def game2_problems(scene, store):
    if has_node(scene, "finish") or has_node(scene, "G00203"):
        return []  # the run is over; its board is no longer saved
    problems = []
    saved = int_list(store.get("LocalData_OldGame"), 35)
    if saved is None or not all(v == 0 or is_tile(v) for v in saved):
        problems.append(f"stored board {store.get('LocalData_OldGame')!r}")
    elif tiles_from_tree(scene) != {i: v for i, v in enumerate(saved) if v}:
        problems.append(f"stored board {saved}, the screen shows {tiles_from_tree(scene)}")
    life = int_list(store.get("LocalData_OldLife"), 5)
    if not life or not is_tile(life[2]):
        problems.append(f"stored incoming numbers {store.get('LocalData_OldLife')!r}")
    return problems


BOARDS3 = load_boards(os.path.join(os.path.dirname(binary), "assets"))


def game3_board(store):
    """The checkpoint record of the saved game-3 run, or None."""
    return BOARDS3.get(score(store, 3, "LocalData_OldScore")) if store.get("LocalData_GameId") == 3 else None


def game3_won(store):
    board, saved = game3_board(store), saved_board(store)
    return bool(board and saved and saved["won"] and saved["board"] == str(board["ID"]))


def game3_prepare(rnd, store):
    """The keys to store for a game-3 run of a random early checkpoint when none is saved (or, half
    the time, when the saved one is won, as choosing another on its page would), and diamonds
    enough for hints."""
    changes = {} if store.get("LocalData_Diamond", 0) >= 1500 else {"LocalData_Diamond": ("int", 5000)}
    if game3_board(store) and not (game3_won(store) and rnd.random() < 0.5):
        return changes
    parts = int_list(store.get("LocalData_OldScore", "0,0,0"), 3) or [0, 0, 0]
    parts[2] = rnd.choice(sorted(BOARDS3)[:20])
    return {**changes, "LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", ",".join(map(str, parts)))}


def game3_turn(rnd, store):
    """Draws the first few straight runs of the checkpoint's solution lines, or all of them, with a
    hint or an undo now and then (a won board takes no touches)."""
    board = game3_board(store)
    cmds = drag_commands(board) if board and not game3_won(store) else []
    cmds = cmds[:rnd.randint(1, len(cmds))] if cmds else []
    # The hint and undo buttons by their place: what the last store said may be behind a kill.
    for extra in (f"tap-at {HINT[0]} {HINT[1]}", f"tap-at {UNDO[0]} {UNDO[1]}"):
        if cmds and rnd.random() < 0.3:
            cmds.insert(rnd.randrange(len(cmds) + 1), extra)
    return "".join(c + "\n" for c in cmds) + f"frames {rnd.randint(0, 120)}\n"


def game3_problems(scene, store):
    board = game3_board(store)
    if board is None:
        return []  # left: the selection page shows
    screen = find(scene, "G00301")
    level = find(screen, "txt_level") if screen else None
    if not level or not level["active"] or level.get("text") != str(board["Level"]):
        return [f"the saved checkpoint {board['ID']} is not shown: {level}"]
    saved = saved_board(store)
    if saved is None or saved["board"] != str(board["ID"]):
        expected = []  # a run saved before the lines were: an empty board
    elif saved["won"]:
        return [] if find(scene, "G00303") else [f"the won checkpoint {board['ID']} shows no victory dialog"]
    else:
        expected = [n for n, letter in enumerate(saved["lines"]) if letter != "."]
    shown = line_cells(screen, board["Row"] * board["Col"])
    return [] if shown == expected else [f"the resumed board shows the lines {shown}, the store holds {expected}"]


# settle: seconds after which a resumed board has come to rest (a game-1 chain
# whose refills keep making groups can run for half a minute; game 2 sinks;
# the main screen's opening curtain lifts from the game-3 board after 3 s).
# resumes: whether a run saved in this store goes on at the next start (a
# game-2 run interrupted during its guide starts again empty).
GAMES = {
    1: {"screen": "Prefabs/G001", "settle": 120, "turn": game1_turn, "problems": game1_problems,
        "resumes": lambda store: True},
    2: {"screen": "Prefabs/G002", "settle": 3, "turn": game2_turn, "problems": game2_problems,
        "resumes": lambda store: store.get("LocalData_guide_game02") == 1},
    3: {"screen": "Prefabs/MainScene", "settle": 3.2, "turn": game3_turn, "problems": game3_problems,
        "resumes": lambda store: True, "prepare": game3_prepare},
}


def score(store, game, key):
    parts = int_list(store.get(key, "0,0,0"), 3)
    return parts[game - 1] if parts else 0


def start(data, script, seed):
    """Starts a run of the script, kept beside (not in) the data folder."""
    with open(data + ".script", "w") as f:
        f.write(script)
    args = [binary, "--headless", "--bare", "--data-dir", data, "--seed", str(seed), "--clock", CLOCK,
            "--script", data + ".script"]
    return subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def chain(index, kills):
    """One data folder through `kills` kills; returns the problems found."""
    rnd = random.Random(SEED * 1000 + index)
    data = tempfile.mkdtemp(prefix=f"td-soak-{index}-")
    problems = []
    last = None  # (how the run ended, the last store it printed)
    try:
        for cycle in range(kills + 1):
            game = rnd.choice(sorted(GAMES))
            g = GAMES[game]
            known = last[1] if last else {}
            if "prepare" in g and (changes := g["prepare"](rnd, known)):
                seed_store(data, changes)
                known = {**known, **{k: v for k, (_, v) in changes.items()}}
                last = (last[0], known) if last else None
            turns = "".join(g["turn"](rnd, known) + "store\n" for _ in range(rnd.randint(0, 6)))
            check = f"store\nopen {g['screen']}\nwait {g['settle']}\ntree\nstore\n"
            by_driver = cycle == kills or rnd.random() < 0.5
            script = check + turns + ("store\nkill\n" if by_driver else "wait 600\n")
            p = start(data, script, rnd.randrange(1 << 30))
            if not by_driver:
                time.sleep(rnd.uniform(0.02, 0.6))
                p.send_signal(signal.SIGKILL)
            out, err = p.communicate(timeout=60)
            status = 0 if p.returncode == (0 if by_driver else -signal.SIGKILL) else p.returncode
            lines = out.splitlines()
            where = f"chain {index}, run {cycle}"
            if status != 0:
                problems.append(f"{where}: exit status {status}: {err.strip()[-300:]!r}")
                break
            if len(lines) < 3:
                if by_driver:
                    problems.append(f"{where}: {len(lines)} output lines: {err.strip()[-300:]!r}")
                    break
                # Killed before its checks ran: the next run checks this kill, from what was printed.
                last = ("signal", json.loads(lines[0]) if lines else (last[1] if last else {}))
                continue
            at_start, scene, settled = json.loads(lines[0]), json.loads(lines[1]), json.loads(lines[2])
            if last:
                how, before = last
                if how == "driver" and at_start != before:
                    diff = sorted(k for k in set(at_start) | set(before) if at_start.get(k) != before.get(k))
                    problems.append(f"{where}: the store differs from the one printed before the kill: {diff}")
                for g_id in GAMES:
                    if score(at_start, g_id, "LocalData_Record_Score") < score(before, g_id, "LocalData_Record_Score"):
                        problems.append(f"{where}: the best score of game {g_id} fell")
                run = before.get("LocalData_GameId", 0)
                if run in GAMES and GAMES[run]["resumes"](before) and at_start.get("LocalData_GameId") == run and \
                        score(at_start, run, "LocalData_OldScore") < score(before, run, "LocalData_OldScore"):
                    problems.append(f"{where}: the score of the running game {run} fell")
            missing = [k for k in FIRST_START_KEYS if k not in at_start]
            if missing:
                problems.append(f"{where}: first-start keys missing: {missing}")
            aside = [f for f in os.listdir(data) if ".corrupt-" in f]
            damage = [l for l in err.splitlines() if l.startswith("store:") and ("damaged" in l or " holds " in l)]
            if aside or damage:
                problems.append(f"{where}: the store was damaged: {aside} {damage}")
            problems += [f"{where}: {p}" for p in g["problems"](scene, settled)]
            stores = [json.loads(line) for line in lines[3:] if line.startswith("{")]
            last = ("driver" if by_driver else "signal", stores[-1] if stores else settled)
            if problems:
                break
    finally:
        shutil.rmtree(data, ignore_errors=True)
        if os.path.exists(data + ".script"):
            os.remove(data + ".script")
    return problems


per_chain = [KILLS // CHAINS + (1 if i < KILLS % CHAINS else 0) for i in range(CHAINS)]
with ThreadPoolExecutor(max_workers=WORKERS) as pool:
    results = list(pool.map(chain, range(CHAINS), per_chain))
failed = [p for p in results if p]
for problems in failed:
    for p in problems:
        print(f"kill_soak: {p}", file=sys.stderr)
if failed:
    sys.exit(f"kill_soak: {len(failed)} of {CHAINS} chains failed (seed {SEED})")
print(f"kill_soak: ok ({KILLS} kills over {CHAINS} chains, seed {SEED})")
PY
