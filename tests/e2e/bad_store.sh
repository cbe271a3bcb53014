#!/bin/bash
# Every kind of bad store at start: a truncated file, random bytes, a log
# (WAL) of garbage or torn mid-write, a foreign `prefs` table, values of the
# wrong SQL type, a read-only folder (as an unprivileged user), a data
# "folder" that is a file, a full disk (a small tmpfs), and a store held by a
# second copy of the game or locked by another program. For each: the exit
# status, the log line that says what happened, which stored keys survive,
# and whether the player is told that progress cannot be saved.
# Cases that need privileges they cannot get (mounting a tmpfs, an
# unprivileged user) are skipped with a message.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, os, random, shutil, signal, sqlite3, subprocess, sys, tempfile, threading, time
from concurrent.futures import ThreadPoolExecutor
sys.path.insert(0, sys.argv[2])
from lib.e2e import has_node, seed_store, walk

binary = os.path.abspath(sys.argv[1])
CLOCK = "2025-01-10 12:00:00"
DB = "prefs.sqlite3"
BASE = {
    "LocalData_InitTime": ("string", "2025-01-01"),
    "LocalData_Diamond": ("int", 250),
    "LocalData_Lv": ("int", 3),
    "LocalData_Exp": ("int", 20),
    "LocalData_Record_Score": ("string", "300,50,0"),
    "LocalData_guide_game01": ("int", 1),
    "LocalData_guide_game0102": ("int", 1),
    **{f"LocalData_Task_{i}": ("string", f"-1,2,{i},-1") for i in range(100101, 100106)},
    **{f"LocalData_Achive_{t}": ("string", f"{t},4,{t}0001,-1") for t in range(1, 7)},
}
ALL = set(BASE)
# Prints the store after the start, plays one number (so that the run writes)
# and prints the screen: the notice, if any, is a "confirm" dialog.
SCRIPT = "store\nopen Prefabs/G001\nframes 5\ndrag -230 -380 0 -40 10\nwait 2\ntree\nstore\nquit\n"


def command(data, *options):
    return [binary, "--headless", "--bare", "--data-dir", data, "--seed", "3", "--clock", CLOCK, *options,
            "--script", "-"]


def run_group(cmd, script, timeout):
    """Runs cmd in its own process group, so that a timeout ends every process
    it started (a child left holding the pipes would keep the wait going)."""
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                         start_new_session=True)
    try:
        out, err = p.communicate(script, timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, err = p.communicate()
        return None, out, f"{err}\n(timed out after {timeout} s)"
    return p.returncode, out, err


def run(data, script=SCRIPT, prefix=(), timeout=30):
    rc, out, err = run_group([*prefix, *command(data)], script, timeout)
    return rc, out.splitlines(), err


def sound_store(data):
    os.makedirs(data, exist_ok=True)
    seed_store(data, BASE)


def values(store):
    return {k: store.get(k) for k in BASE}


def surviving(store):
    return {k for k, (_, v) in BASE.items() if store.get(k) == v}


# ---- how each bad store is made; each returns the --data-dir to use

def truncated(data):
    sound_store(data)
    with open(f"{data}/{DB}", "r+b") as f:
        f.truncate(os.path.getsize(f"{data}/{DB}") // 2)


def random_bytes(data):
    os.makedirs(data)
    with open(f"{data}/{DB}", "wb") as f:
        f.write(random.Random(5).randbytes(16384))


def with_wal(data, extra_commits):
    """A sound store whose later commits sit in its log only (the writer died).
    The writer is a fresh interpreter: forking this threaded one could leave the
    child waiting on a lock that another thread held at the fork."""
    sound_store(data)
    writer = ("import sqlite3, sys, json, os\n"
              "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
              "db.execute('PRAGMA journal_mode=WAL')\n"
              "db.execute('PRAGMA wal_autocheckpoint=0')\n"
              "for key, value in json.loads(sys.argv[2]):\n"
              "    db.execute(\"INSERT OR REPLACE INTO prefs VALUES (?, 'int', ?)\", (key, value))\n"
              "os._exit(0)  # no close: no checkpoint\n")
    subprocess.run([sys.executable, "-c", writer, f"{data}/{DB}", json.dumps(extra_commits)], check=True, timeout=30)


def garbage_wal(data):
    with_wal(data, [])
    with open(f"{data}/{DB}-wal", "wb") as f:
        f.write(random.Random(6).randbytes(9000))


def torn_wal(data):
    with_wal(data, [("LocalData_Diamond", 900), ("LocalData_Lv", 9)])
    with open(f"{data}/{DB}-wal", "r+b") as f:  # the last commit is cut short
        f.truncate(os.path.getsize(f"{data}/{DB}-wal") - 100)


def foreign_schema(data):
    os.makedirs(data)
    db = sqlite3.connect(f"{data}/{DB}")
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)")
    db.execute("INSERT INTO prefs VALUES ('LocalData_Diamond', 99999)")
    db.commit()
    db.close()


def wrong_types(data):
    sound_store(data)
    db = sqlite3.connect(f"{data}/{DB}")
    db.execute("UPDATE prefs SET value = 'garbage' WHERE key = 'LocalData_Lv'")
    db.execute("UPDATE prefs SET value = 4294967546 WHERE key = 'LocalData_Diamond'")
    db.execute("UPDATE prefs SET value = x'00ff' WHERE key = 'LocalData_Exp'")
    db.commit()
    db.close()


def folder_is_a_file(data):
    os.makedirs(data)
    with open(f"{data}/plain", "w") as f:
        f.write("not a folder")
    return f"{data}/plain"


CASES = [
    # name, make, exit status, log line, keys that survive, moved aside, player told
    ("truncated file", truncated, 0, "is damaged", set(), True, False),
    ("random bytes", random_bytes, 0, "is damaged", set(), True, False),
    ("garbage log", garbage_wal, 0, None, ALL, False, False),
    ("log torn mid-commit", torn_wal, 0, None, ALL - {"LocalData_Diamond"}, False, False),
    ("foreign prefs table", foreign_schema, 0, "is not this store's", set(), True, False),
    ("values of the wrong SQL type", wrong_types, 0, "holds text that is no valid int",
     ALL - {"LocalData_Lv", "LocalData_Diamond", "LocalData_Exp"}, False, False),
    ("folder that is a file", folder_is_a_file, 1, "cannot create the data folder", None, False, False),
]


def check(case):
    name, make, status, line, survive, aside, told = case
    base = tempfile.mkdtemp(prefix="td-bad-")
    try:
        data = make(f"{base}/data") or f"{base}/data"
        rc, out, err = run(data)
        problems = []
        if rc == status != 0:  # refused at start: nothing ran
            return [] if line in err else [f"no log line {line!r}; stderr: {err.strip()[-300:]!r}"]
        if rc != status or len(out) != 3:
            return [f"exit status {rc}, {len(out)} output lines; stderr ends {err.strip()[-300:]!r}"]
        start, scene, after = (json.loads(x) for x in out)
        if line and line not in err:
            problems.append(f"no log line {line!r}; stderr: {err.strip()[-300:]!r}")
        if surviving(start) != survive:
            problems.append(f"keys surviving {sorted(surviving(start))}, expected {sorted(survive)}")
        if name == "log torn mid-commit" and start.get("LocalData_Diamond") != 900:
            problems.append(f"the commit before the torn one was lost: {values(start)}")
        if os.path.isdir(data) and any(".corrupt-" in f for f in os.listdir(data)) != aside:
            problems.append(f"moved aside: {os.listdir(data)}")
        if has_node(scene, "confirm") != told:
            problems.append("the player is told that progress cannot be saved" if not told else
                            "the player is not told that progress cannot be saved")
        if not told and os.path.isdir(data):
            rc, out, err = run(data, "store\nquit\n")
            if rc != 0 or json.loads(out[0]) != after:
                problems.append(f"the next start does not read what the run saved (exit {rc})")
        return problems
    finally:
        shutil.rmtree(base, ignore_errors=True)


def read_only_folder():
    """As an unprivileged user: the store is read in place, nothing is saved, the
    player is told; a temporary folder that is missing or unwritable changes nothing."""
    prefix = []
    if os.geteuid() == 0:
        if not shutil.which("setpriv"):
            return None, "no setpriv to run as an unprivileged user"
        prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
    base = tempfile.mkdtemp(prefix="td-bad-ro-")
    try:
        os.chmod(base, 0o755)
        data = f"{base}/data"
        sound_store(data)
        sqlite3.connect(f"{data}/{DB}").execute("PRAGMA journal_mode=WAL").close()  # as the game leaves it
        with_commit = dict(BASE)
        for f in os.listdir(data):
            os.chmod(f"{data}/{f}", 0o444)
        os.chmod(data, 0o555)
        os.makedirs(f"{base}/tmp-unwritable", mode=0o555)
        problems = []
        for tmpdir in (None, f"{base}/tmp-missing", f"{base}/tmp-unwritable"):
            env = ["env", f"TMPDIR={tmpdir}"] if tmpdir else []
            rc, out, err = run(data, prefix=prefix + env)
            if rc != 0 or len(out) != 3:
                problems.append(f"TMPDIR={tmpdir}: exit status {rc}, {len(out)} output lines; "
                                f"stderr ends {err.strip()[-300:]!r}")
                continue
            start, scene, after = (json.loads(x) for x in out)
            if "cannot be written" not in err or "is not saved" not in err:
                problems.append(f"TMPDIR={tmpdir}: no log lines for the read-only store; stderr: {err.strip()[-300:]!r}")
            if surviving(start) != ALL:
                problems.append(f"TMPDIR={tmpdir}: keys read {sorted(surviving(start))}")
            if not has_node(scene, "confirm"):
                problems.append(f"TMPDIR={tmpdir}: the player is not told that progress cannot be saved")
        os.chmod(data, 0o755)
        rc, out, _ = run(data, "store\nquit\n")
        if rc != 0 or surviving(json.loads(out[0])) != set(with_commit):
            problems.append("the read-only run changed the store")
        return problems, None
    finally:
        os.chmod(base, 0o755)
        if os.path.isdir(f"{base}/data"):
            os.chmod(f"{base}/data", 0o755)
        shutil.rmtree(base, ignore_errors=True)


def full_disk():
    """A store on a small tmpfs with no room left: writes fail and are logged,
    the player is told, and the stored keys keep their values."""
    if not shutil.which("unshare"):
        return None, "no unshare to mount a small tmpfs"
    ns = ["unshare", "--mount"] + ([] if os.geteuid() == 0 else ["--user", "--map-root-user"])
    base = tempfile.mkdtemp(prefix="td-bad-full-")
    try:
        sound_store(f"{base}/seed")
        os.makedirs(f"{base}/mnt")
        shell = ('set -e; mount -t tmpfs -o size=256k tmpfs "$1"; cp "$2"/* "$1"/; '
                 'dd if=/dev/zero of="$1"/filler bs=4k 2>/dev/null || true; '
                 'printf "%s" "$3" | "$4" --headless --bare --data-dir "$1" --seed 3 --clock "$5" --script - '
                 '> "$6"/full.out 2> "$6"/full.err || echo "$?" > "$6"/full.rc; '
                 'rm "$1"/filler; printf "store\\nquit\\n" | "$4" --headless --bare --data-dir "$1" --seed 3 '
                 '--clock "$5" --script - > "$6"/after.out 2> "$6"/after.err')
        rc, _, stderr = run_group([*ns, "sh", "-c", shell, "sh", f"{base}/mnt", f"{base}/seed", SCRIPT, binary, CLOCK,
                                   base], "", 60)
        if rc is None:
            return [f"the full-disk run did not end: {stderr.strip()[-300:]!r}"], None
        if rc != 0 and not os.path.exists(f"{base}/full.out"):
            return None, f"cannot mount a tmpfs here ({stderr.strip()[-200:]})"
        read = lambda n: open(f"{base}/{n}").read() if os.path.exists(f"{base}/{n}") else ""
        out, err = read("full.out").splitlines(), read("full.err")
        problems = []
        if read("full.rc") or len(out) != 3:
            return [f"exit status {read('full.rc').strip() or 0}, {len(out)} output lines; "
                    f"stderr ends {err.strip()[-300:]!r}"], None
        if "full" not in err:
            problems.append(f"no log line about the full disk; stderr: {err.strip()[-300:]!r}")
        if not has_node(json.loads(out[1]), "confirm"):
            problems.append("the player is not told that progress cannot be saved")
        after = read("after.out").splitlines()
        if not after or surviving(json.loads(after[0])) != ALL:
            problems.append(f"the stored keys did not keep their values: {after[:1]} {read('after.err')[-300:]!r}")
        return problems, None
    finally:
        shutil.rmtree(base, ignore_errors=True)


def locked():
    """A second copy of the game, and another program holding the file: the
    start is refused with a clear message, or waits for a short lock."""
    base = tempfile.mkdtemp(prefix="td-bad-lock-")
    problems = []
    try:
        data = f"{base}/data"
        sound_store(data)
        first = subprocess.Popen(command(data), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True)
        first.stdin.write("store\n")
        first.stdin.flush()
        watchdog = threading.Timer(60, first.kill)  # a first copy that never answers ends the case
        watchdog.start()
        first.stdout.readline()  # the first copy is up
        rc, out, err = run(data, "store\nquit\n")
        if rc == 0 or "in use by another copy of the game" not in err:
            problems.append(f"second copy: exit status {rc}; stderr: {err.strip()[-300:]!r}")
        first.stdin.write("quit\n")
        first.communicate()
        watchdog.cancel()

        def hold(seconds, locked_event, failed):
            try:
                db = sqlite3.connect(f"{data}/{DB}", isolation_level=None, timeout=10)
                db.execute("PRAGMA locking_mode=EXCLUSIVE")
                db.execute("BEGIN EXCLUSIVE")
            except sqlite3.Error as e:
                failed.append(str(e))
                locked_event.set()
                return
            locked_event.set()
            time.sleep(seconds)
            db.execute("COMMIT")
            db.close()

        for seconds, refused in ((0.5, False), (5, True)):
            ev, failed = threading.Event(), []
            t = threading.Thread(target=hold, args=(seconds, ev, failed))
            t.start()
            ev.wait()
            if failed:
                t.join()
                problems.append(f"cannot lock the store for {seconds} s: {failed[0]}")
                continue
            rc, out, err = run(data, "store\nquit\n")
            t.join()
            if refused and (rc == 0 or "is locked by another process" not in err):
                problems.append(f"file locked for {seconds} s: exit status {rc}; stderr: {err.strip()[-300:]!r}")
            if not refused and (rc != 0 or surviving(json.loads(out[0])) != ALL):
                problems.append(f"file locked for {seconds} s: exit status {rc}, keys not all read")
        return problems, None
    finally:
        shutil.rmtree(base, ignore_errors=True)


def shown_texts(tree):
    return [n.get("text", "") for n in walk(tree) if n["active"]]


def removed_while_running():
    """The store file deleted, replaced by rename, or its whole folder removed
    while the game runs: the next commit writes the session to a fresh file (the
    player is told nothing was lost, and the next start reads all of it), or, with
    the folder gone, the player is told that progress cannot be saved."""
    def delete(data):
        for suffix in ("", "-wal", "-shm"):
            os.remove(f"{data}/{DB}{suffix}")

    def replace(data):
        other = f"{data}/../other.sqlite3"
        sqlite3.connect(other).execute("CREATE TABLE notes (a)").connection.commit()
        os.rename(other, f"{data}/{DB}")
        for suffix in ("-wal", "-shm"):
            os.remove(f"{data}/{DB}{suffix}")

    lost = "nothing was lost"
    problems = []
    for name, change, folder_gone in (("deleted", delete, False), ("replaced by rename", replace, False),
                                      ("folder removed", shutil.rmtree, True)):
        base = tempfile.mkdtemp(prefix="td-bad-gone-")
        try:
            data = f"{base}/data"
            sound_store(data)
            game = subprocess.Popen(command(data), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, text=True, start_new_session=True)
            watchdog = threading.Timer(60, lambda: os.killpg(game.pid, signal.SIGKILL))
            watchdog.start()
            game.stdin.write("open Prefabs/G001\nframes 5\nstore\n")
            game.stdin.flush()
            game.stdout.readline()  # the game is up and has written its start
            change(data)
            out, err = game.communicate("drag -230 -380 0 -40 10\nwait 2\ntree\nstore\nquit\n")
            watchdog.cancel()
            out = out.splitlines()
            if game.returncode != 0 or len(out) != 2:
                problems.append(f"{name}: exit status {game.returncode}, {len(out)} output lines; "
                                f"stderr ends {err.strip()[-300:]!r}")
                continue
            scene, session = json.loads(out[0]), json.loads(out[1])
            told_lost = any(lost in t for t in shown_texts(scene))
            if folder_gone:
                if "nothing more is saved" not in err or not has_node(scene, "confirm") or told_lost:
                    problems.append(f"{name}: not told that progress cannot be saved; stderr: {err.strip()[-300:]!r}")
                continue
            if "written to a fresh store in its place" not in err:
                problems.append(f"{name}: no log line; stderr: {err.strip()[-300:]!r}")
            if not told_lost:
                problems.append(f"{name}: the player is not told that nothing was lost: {shown_texts(scene)}")
            rc, out, err = run(data, "store\nquit\n")
            if rc != 0 or json.loads(out[0]) != session:
                problems.append(f"{name}: the next start does not read the session (exit {rc})")
        finally:
            shutil.rmtree(base, ignore_errors=True)
    return problems, None


with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
    results = list(pool.map(check, CASES))
    specials = {name: pool.submit(fn) for name, fn in
                (("read-only folder", read_only_folder), ("full disk", full_disk), ("locked", locked),
                 ("removed while running", removed_while_running))}
    special_results = {name: f.result() for name, f in specials.items()}

failed = 0
for (name, *_), problems in zip(CASES, results):
    if problems:
        failed += 1
        print(f"bad_store: {name}:", *(f"\n    {p}" for p in problems), file=sys.stderr)
for name, (problems, skipped) in special_results.items():
    if skipped:
        print(f"bad_store: {name}: skipped: {skipped}", file=sys.stderr)
    elif problems:
        failed += 1
        print(f"bad_store: {name}:", *(f"\n    {p}" for p in problems), file=sys.stderr)
if failed:
    sys.exit(f"bad_store: {failed} cases failed")
print(f"bad_store: ok ({len(CASES) + len(special_results)} cases)")
PY
