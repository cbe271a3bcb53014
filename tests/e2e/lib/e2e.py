"""What every end-to-end script in Python needs, whatever it plays: a data
folder of its own, the binary run headless on a driver script, the store file
seeded before a run, nodes found in a printed scene tree, and the kill points
of a kill-anywhere test checked side by side. The helpers of
one game (reading its board off a tree) live beside the tests, in
game<N>_screen.py. Scripts put tests/e2e on sys.path and import `lib.e2e`."""
import atexit
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def temp_data(prefix):
    """A fresh data folder, removed when the script exits, however it exits."""
    data = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, data, True)
    return data


def run(binary, data, script, *options, seed=11, clock="2025-01-10 12:00:00", timeout=20):
    """Runs a headless script; returns (exit status, stdout lines, stderr)."""
    args = [binary, "--headless", "--data-dir", data, "--seed", str(seed), "--clock", clock, *options,
            "--script", "-"]
    p = subprocess.run(args, input=script, capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout.splitlines(), p.stderr


def seed_store(data, values):
    """Writes {key: (kind, value)} into <data>/prefs.sqlite3, creating the table."""
    db = sqlite3.connect(f"{data}/prefs.sqlite3")
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
               "CHECK (kind IN ('int', 'float', 'string')), value NOT NULL) WITHOUT ROWID")
    db.executemany("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)",
                   [(k, kind, v) for k, (kind, v) in values.items()])
    db.commit()
    db.close()


def json_lines(lines):
    return [json.loads(line) for line in lines]


def walk(tree):
    """Every node of a printed `tree`, depth first."""
    yield tree
    for child in tree["children"]:
        yield from walk(child)


def find(tree, name):
    """The first node named `name` in a printed `tree`, active or not; None when there is none."""
    return next((n for n in walk(tree) if n["name"] == name), None)


def find_active(tree, name):
    """The first active node named `name` in a printed `tree`; None when there is none."""
    return next((n for n in walk(tree) if n["name"] == name and n["active"]), None)


def has_node(tree, name):
    return find_active(tree, name) is not None


def check_kill_points(test, check, points, since):
    """Runs check(n) for every kill point n, eight at a time; check returns the
    problems of a run killed n frames after `since`. Exits with all of them."""
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        results = list(pool.map(check, points))
    failed = [(n, problems) for n, problems in zip(points, results) if problems]
    for n, problems in failed:
        print(f"{test}: killed {n} frames after {since}:", file=sys.stderr)
        for p in problems:
            print(f"    {p}", file=sys.stderr)
    if failed:
        sys.exit(f"{test}: {len(failed)} kill points failed: {[n for n, _ in failed]}")
