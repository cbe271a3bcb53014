"""Plays game-3 checkpoints to victory through the test driver by dragging
each line of the board's stored solution; every board must end in the
victory dialog showing its level.

    python3 game3_boards.py BINARY          # every chapter's first and last board (CI)
    python3 game3_boards.py BINARY --all    # all 1,500 boards in one run: 30001 from a
                                            # fresh store, then next after each dialog
"""
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.e2e import seed_store  # noqa: E402
from game3_screen import MAIN, TO_PAGE, drag_commands, load_boards, run  # noqa: E402


def win(board):
    """Driver lines that draw the board's lines and wait for its dialog."""
    return "\n".join(drag_commands(board)) + "\nuntil G00303 5\ntext m_txt_level\n"


def shown_level(board, line):
    return None if json.loads(line) == str(board["Level"]) else f"{board['ID']}: the dialog shows level {line}"


def one(binary, board):
    """Resumes `board` as the saved run and wins it; a fault or None."""
    data = tempfile.mkdtemp(prefix="td-g3b-")
    try:
        seed_store(data, {"LocalData_GameId": ("int", 3), "LocalData_OldScore": ("string", f"0,0,{board['ID']}")})
        rc, out, err = run(binary, data, MAIN + win(board) + "quit\n")
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return f"{board['ID']}: exited {rc}: {err.strip()[-300:]}" if rc != 0 else shown_level(board, out[-1])


def chain(binary, boards):
    """Every board in one run; the faults."""
    ids = sorted(boards)
    script = TO_PAGE + "tap chapter_301\nwait 0.5\ntap checkpoint_30001\nwait 1\n"
    script += "wait 0.5\ntap btn_next\nframes 3\n".join(win(boards[i]) for i in ids) + "store\nquit\n"
    data = tempfile.mkdtemp(prefix="td-g3all-")
    try:
        # At the top level no level-up dialog opens over the next board.
        seed_store(data, {"LocalData_Lv": ("int", 120)})
        rc, out, err = run(binary, data, script, timeout=900)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if rc != 0:
        return [f"exited {rc}: {err.strip()[-300:]}"]
    faults = [f for f in (shown_level(boards[i], t) for i, t in zip(ids, out)) if f]
    record = json.loads(out[-1]).get("LocalData_Record_Score", "")
    if record.split(",")[-1] != str(ids[-1]):
        faults.append(f"game-3 record {record}")
    return faults


def main():
    binary = sys.argv[1]
    boards = load_boards(os.path.join(os.path.dirname(binary), "assets"))
    if "--all" in sys.argv[2:]:
        faults, count = chain(binary, boards), len(boards)
    else:
        chapters = {}
        for b in boards.values():
            chapters.setdefault(b["G003"], []).append(b["ID"])
        picked = sorted({i for ids in chapters.values() for i in (min(ids), max(ids))})
        with ThreadPoolExecutor(max_workers=2) as pool:
            faults = [f for f in pool.map(lambda i: one(binary, boards[i]), picked) if f]
        count = len(picked)
    for f in faults:
        print(f"game3_boards: {f}", file=sys.stderr)
    if faults:
        sys.exit(1)
    print(f"game3_boards: {count} boards won")


if __name__ == "__main__":
    main()
