"""Plays game-3 checkpoints and daily boards to victory through the test
driver by dragging each line of the board's stored solution; every board must
end in the victory dialog showing its level (a daily board: its date).

    python3 game3_boards.py BINARY          # every chapter's first and last board and
                                            # a week of daily boards (CI)
    python3 game3_boards.py BINARY --all    # all 1,500 boards in one run: 30001 from a
                                            # fresh store, then next after each dialog;
                                            # and every daily board, a run a month, each
                                            # day opened from the month view on the
                                            # month's last day
"""
import calendar
import datetime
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


def date_of(board):
    return datetime.date(board["ID"] // 10000, board["ID"] // 100 % 100, board["ID"] % 100)


def month(binary, days):
    """Daily boards of one month, each played from the month view with the clock on
    the last of them, in one run; the faults."""
    last = date_of(days[-1])
    clock = f"{last.isoformat()} 10:00:00"
    script = TO_PAGE + "tap daily_entry\nwait 0.5\n" + "".join(
        f"tap day_{date_of(b).day}\nwait 1.2\n" + win(b) + "tap btn_next\nwait 1\n" for b in days) + "quit\n"
    data = tempfile.mkdtemp(prefix="td-g3day-")
    try:
        # The day's first start opens the sign-in window: a start of its own.
        rc, out, err = run(binary, data, MAIN + "quit\n", clock=clock)
        if rc == 0:
            rc, out, err = run(binary, data, script, clock=clock, timeout=300)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if rc != 0:
        return [f"{last:%Y-%m}: exited {rc}: {err.strip()[-300:]}"]
    faults = [f"{b['ID']}: the dialog shows {t}" for b, t in zip(days, out) if json.loads(t) != shown_date(b)]
    if len(out) != len(days):
        faults.append(f"{last:%Y-%m}: {len(out)} of {len(days)} boards won")
    return faults


def shown_date(board):
    d = date_of(board)
    return f"{calendar.month_name[d.month]} {d.day}, {d.year}"


def months(days):
    """The daily boards by month, in date order."""
    out = {}
    for b in sorted(days.values(), key=lambda b: b["ID"]):
        out.setdefault(b["ID"] // 100, []).append(b)
    return list(out.values())


def main():
    binary = sys.argv[1]
    assets = os.path.join(os.path.dirname(binary), "assets")
    boards, days = load_boards(assets), load_boards(assets, "Daily")
    if "--all" in sys.argv[2:]:
        with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            checkpoints = pool.submit(chain, binary, boards)
            faults = [f for fs in pool.map(lambda m: month(binary, m), months(days)) for f in fs]
            faults += checkpoints.result()
        count = len(boards) + len(days)
    else:
        chapters = {}
        for b in boards.values():
            chapters.setdefault(b["G003"], []).append(b["ID"])
        picked = sorted({i for ids in chapters.values() for i in (min(ids), max(ids))})
        # A week, Monday to Sunday: every size of the daily puzzle.
        week = [b for b in months(days)[0] if 4 <= date_of(b).day <= 10]
        with ThreadPoolExecutor(max_workers=2) as pool:
            daily = pool.submit(month, binary, week)
            faults = [f for f in pool.map(lambda i: one(binary, boards[i]), picked) if f] + daily.result()
        count = len(picked) + len(week)
    for f in faults:
        print(f"game3_boards: {f}", file=sys.stderr)
    if faults:
        sys.exit(1)
    print(f"game3_boards: {count} boards won")


if __name__ == "__main__":
    main()
