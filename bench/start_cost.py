#!/usr/bin/env python3
"""What a start costs against a bare SDL program's, measured side by side.

    bench/start_cost.py [--build DIR] [--binary PATH] [--baseline PATH] [--runs N]

A headless first start (a fresh data folder; the driver runs one frame and
quits) against bench/bare_start (SDL's dummy video driver, a software renderer
on a 720 x 1280 surface, one frame, quit): the CPU time of the whole process
(user and system) and its peak resident memory, medians of N runs taking
turns, and the shared libraries each loads. Then a window's quit: the time
from the last output of a window run (on a virtual display) to the end of the
process. With --baseline, another build of the game is measured in the same
turns and the ratios of the two are printed too."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from xvfb import virtual_display  # noqa: E402


def timed(spawn, args, script=None):
    """(CPU seconds, peak resident KiB) of one run, which must succeed, through bench/spawn_cost."""
    out = subprocess.run([spawn, *(["--stdin", script] if script else []), *args], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"start_cost: {args[0]} failed")
    ms, kib = out.stdout.split()
    return float(ms) / 1000, int(kib)


def libraries(args, stdin_text=None):
    """How many shared objects the dynamic loader initialises in one run."""
    env = dict(os.environ, LD_DEBUG="libs")
    p = subprocess.run(args, input=stdin_text or "", capture_output=True, text=True, env=env)
    return sum(1 for line in p.stderr.splitlines() if "calling init:" in line)


def first_start(binary):
    data = tempfile.mkdtemp(prefix="td-start-")
    return [binary, "--headless", "--data-dir", data, "--seed", "1", "--script", "-"], data


def quit_ms(binary, display_env):
    """Milliseconds from a window run's last line of output to its end."""
    data = tempfile.mkdtemp(prefix="td-quit-")
    try:
        p = subprocess.Popen([binary, "--bare", "--data-dir", data, "--script", "-"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=display_env, text=True)
        p.stdin.write("frames 30\nstats\nquit\n")
        p.stdin.close()
        p.stdout.readline()
        t0 = time.monotonic()
        p.wait()
        return (time.monotonic() - t0) * 1000
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("--binary", help="the game binary (default: BUILD/tessel-drop)")
    ap.add_argument("--baseline", help="a second game binary to compare with")
    ap.add_argument("--runs", type=int, default=21)
    a = ap.parse_args()
    games = {"game": os.path.abspath(a.binary or os.path.join(a.build, "tessel-drop"))}
    if a.baseline:
        games["baseline"] = os.path.abspath(a.baseline)
    bare = os.path.join(a.build, "bench", "bare_start")
    spawn = os.path.join(a.build, "bench", "spawn_cost")
    script = "frames 1\nquit\n"
    scratch = tempfile.mkdtemp(prefix="td-start-")
    script_file = os.path.join(scratch, "first-frame.txt")
    with open(script_file, "w") as f:
        f.write(script)

    cpu = {name: [] for name in [*games, "bare"]}
    rss = {name: [] for name in cpu}
    try:
        for _ in range(a.runs):
            for name, binary in games.items():
                args, data = first_start(binary)
                c, m = timed(spawn, args, script_file)
                shutil.rmtree(data, ignore_errors=True)
                cpu[name].append(c)
                rss[name].append(m)
            c, m = timed(spawn, [bare])
            cpu["bare"].append(c)
            rss["bare"].append(m)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    libs = {"bare": libraries([bare])}
    for name, binary in games.items():
        args, data = first_start(binary)
        libs[name] = libraries(args, script)
        shutil.rmtree(data, ignore_errors=True)

    print(f"headless first start, medians of {a.runs} runs taking turns")
    print(f"{'':10} {'CPU ms':>8} {'x bare':>7} {'RSS MB':>8} {'x bare':>7} {'libraries':>10}")
    base_cpu, base_rss = statistics.median(cpu["bare"]), statistics.median(rss["bare"])
    for name in cpu:
        c, m = statistics.median(cpu[name]), statistics.median(rss[name])
        print(f"{name:10} {c * 1000:8.2f} {c / base_cpu:7.2f} {m / 1024:8.1f} {m / base_rss:7.2f} {libs[name]:10d}")

    with virtual_display(720, 1280) as display:
        env = dict(os.environ, DISPLAY=display)
        print("a window's quit, from its last output to its end (ms, medians of 5)")
        for name, binary in games.items():
            print(f"{name:10} {statistics.median(quit_ms(binary, env) for _ in range(5)):8.1f}")


if __name__ == "__main__":
    main()
