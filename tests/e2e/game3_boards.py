"""Plays every game-3 checkpoint to victory through the test driver, in one
run: 30001 from a fresh store, then next after each dialog. Each board's lines
are dragged from its stored solution; every board must end in the victory
dialog showing its level, and the game-3 record must reach the last board.

    python3 game3_boards.py BINARY
"""
import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game3_screen import drag_commands, load_boards, run  # noqa: E402


def win(board):
    """Driver lines that draw the board's lines and wait for its dialog."""
    return "\n".join(drag_commands(board)) + "\nuntil G00303 5\ntext m_txt_level\n"


def main():
    binary = sys.argv[1]
    boards = load_boards(os.path.join(os.path.dirname(binary), "assets"))
    ids = sorted(boards)
    script = "open Prefabs/G003Standalone\nframes 3\ntap chapter_301\nframes 2\ntap checkpoint_30001\nframes 3\n"
    script += "wait 0.5\ntap btn_next\nframes 3\n".join(win(boards[i]) for i in ids) + "store\nquit\n"
    data = tempfile.mkdtemp(prefix="td-g3all-")
    try:
        rc, out, err = run(binary, data, script, timeout=600)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if rc != 0:
        sys.exit(f"game3_boards: exited {rc}: {err.strip()[-300:]}")
    faults = [f"{i}: the dialog shows level {t}" for i, t in zip(ids, out) if json.loads(t) != str(boards[i]["Level"])]
    record = json.loads(out[-1]).get("LocalData_Record_Score", "")
    if record.split(",")[-1] != str(ids[-1]):
        faults.append(f"game-3 record {record}")
    for f in faults:
        print(f"game3_boards: {f}", file=sys.stderr)
    if faults:
        sys.exit(1)
    print(f"game3_boards: {len(ids)} boards won")


if __name__ == "__main__":
    main()
