#!/usr/bin/env python3
"""The browser build as an app: the web app manifest's fields and icons and
the types the files are served with; loaded once, then with the server
stopped, a reload starts the game from the service worker's cache, the save
from before is there and a game-1 merge plays; a changed version published
meanwhile is fetched in the background, the running version stays for that
start, and the next start runs the new one with the save kept.

Usage: browser_app.py --web BUILD_WEB_DIR [--bin DESKTOP_BINARY]
"""
import argparse
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from game1_screen import cell_centre, standing_groups  # noqa: E402
from lib import browser  # noqa: E402

ROOT = browser.ROOT
TYPES = {"index.html": "text/html", "tessel-drop.wasm": "application/wasm", "tessel-drop.js": "text/javascript",
         "sw.js": "text/javascript", "manifest.webmanifest": "application/manifest+json"}
# Game 1 through the menu: the lesson, then the guide's drop, which merges.
LESSON = "".join(f"drag -230 -340 {c * 120 - 120} -100 10\nwait 2\n" for c in [1, 0, 2, 1, 1, 1])
TO_GAME1 = "frames 1\nuntil MainScene 3\nwait 3.2\ntap m_btn_start\nwait 1.5\n" + LESSON + "tap m_btn_confirm\nwait 1\n"
MERGE = "drag -230 -380 0 -40 10\nwait 3\n"
SAVED = ("LocalData_OldGame", "LocalData_OldScore", "LocalData_Diamond", "LocalData_OldLife")


def fail(msg):
    sys.exit(f"browser_app: {msg}")


def expect(cond, msg):
    if not cond:
        fail(msg)


def publish(web, site):
    """The build's files, copied (a later version replaces some)."""
    with open(os.path.join(web, "sw.js")) as f:
        files = json.loads(f.read().split("const FILES = ", 1)[1].split(";", 1)[0])
    for name in list(files) + ["sw.js", "index.unstamped.html"]:
        shutil.copy(os.path.join(web, name), os.path.join(site, name))
    return [f for f in files if f != "index.html"]


def publish_new_version(site, files):
    """A changed page, stamped as the build stamps a version; returns its marker."""
    marker = '<meta name="td-test-version" content="2">'
    path = os.path.join(site, "index.unstamped.html")
    with open(path) as f:
        page = f.read()
    with open(path, "w") as f:
        f.write(page.replace("<head>", "<head>\n" + marker, 1))
    out = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "web", "stamp_version.py"), site,
                          os.path.join(ROOT, "web", "sw.js"), path, *files], capture_output=True, text=True, check=True)
    return out.stdout.strip()


def check_manifest(base, site):
    for name, kind in TYPES.items():
        with urllib.request.urlopen(f"{base}/{name}") as r:
            got = r.headers.get("Content-Type", "")
        expect(got.startswith(kind), f"{name} is served as {got!r}, not {kind}")
    with urllib.request.urlopen(f"{base}/manifest.webmanifest") as r:
        m = json.load(r)
    with open(os.path.join(ROOT, "assets", "theme", "palette.json")) as f:
        start = json.load(f)["skins"][0]
    expect(m.get("name") == "Tessel Drop" and m.get("short_name") == "Tessel Drop", f"names: {m.get('name')!r}")
    expect(m.get("display") in ("standalone", "fullscreen"), f"display {m.get('display')!r}")
    expect(m.get("orientation") == "portrait", f"orientation {m.get('orientation')!r}")
    expect(m.get("background_color") == start["background"], f"background {m.get('background_color')!r}")
    expect(m.get("theme_color") == start["background"], f"theme colour {m.get('theme_color')!r}")
    expect(m.get("start_url") and m.get("scope"), "no start_url or scope")
    expect(set(m.get("translations", {})) >= {"zh-Hans", "zh-Hant", "ja", "ru"}, "names in the other languages missing")
    expect("\u200b" not in json.dumps(m, ensure_ascii=False), "the text table's phrase breaks are in the manifest's texts")
    from PIL import Image
    seen = set()
    for icon in m.get("icons", []):
        w, h = (int(v) for v in icon["sizes"].split("x"))
        with urllib.request.urlopen(f"{base}/{icon['src']}") as r:
            img = Image.open(io.BytesIO(r.read()))
        expect(img.size == (w, h), f"{icon['src']} is {img.size}, the manifest says {icon['sizes']}")
        seen.add((w, icon.get("purpose", "any")))
        if icon.get("purpose") == "maskable":
            corner = img.convert("RGBA").getpixel((0, 0))
            expect(corner[3] == 255, f"the maskable {icon['src']} does not fill its corners")
    for need in [(192, "any"), (512, "any"), (192, "maskable"), (512, "maskable")]:
        expect(need in seen, f"no {need[1]} icon of {need[0]} px")


def merging_cell(store):
    """A cell where the first incoming number makes a group of three."""
    board = [int(v) for v in store["LocalData_OldGame"].split(",")]
    first = int(store["LocalData_OldLife"].split(",")[0])
    for c in range(25):
        after = list(board)
        after[c] += first
        if any(c in g for g in standing_groups(after)):
            return c
    return None


def wait_cached(b):
    """Until the service worker is active and holds the page's version whole."""
    b.wait_for_async("navigator.serviceWorker.getRegistration().then(r => !!(r && r.active))", "the service worker")
    b.wait_for_async("caches.open('tessel-drop-' + tdVersion).then(c => c.match('__complete__'))",
                     "the page's version held whole")


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--web", required=True)
    a.add_argument("--bin")
    args = a.parse_args()
    site = tempfile.mkdtemp(prefix="td-app-")
    try:
        files = publish(os.path.abspath(args.web), site)
        with browser.Browser() as b:
            with browser.server(site) as base:
                check_manifest(base, site)
                url = f"{base}/index.html?script=-&seed=11&clock=2025-01-10+12%3A00%3A00"
                b.open(url)
                b.command(TO_GAME1 + MERGE)
                before = b.store()
                expect(int(before["LocalData_OldScore"].split(",")[0]) > 0, "no merge before going offline")
                b.command("frames 1")
                b.wait_for("return !Module.tdWeb.syncing && !Module.tdWeb.pendingSync", "the save's copy")
                wait_cached(b)
            # Offline: no server at all.
            b.driver.get(url)
            b.wait_for("return !!(window.Module && Module.tdWeb && Module.tdWeb.started)", "the game offline")
            b.command("until G001 5\nwait 3.2")
            offline = b.store()
            for key in SAVED:
                expect(offline.get(key) == before.get(key), f"offline, {key} is {offline.get(key)!r}, not {before.get(key)!r}")
            score = int(offline["LocalData_OldScore"].split(",")[0])
            cell = merging_cell(offline)
            expect(cell is not None, f"no drop merges on the saved board {offline['LocalData_OldGame']}")
            x, y = cell_centre(cell)
            b.command(f"drag -230 -380 {x} {y - 100} 10\nwait 3")  # the number floats 100 above the finger
            played = b.store()
            expect(int(played["LocalData_OldScore"].split(",")[0]) > score, "no game-1 merge offline")
            b.command("frames 1")
            b.wait_for("return !Module.tdWeb.syncing && !Module.tdWeb.pendingSync", "the offline save's copy")

            # A new version published; the same server address again.
            v2 = publish_new_version(site, files)
            with browser.server(site, port=int(base.rsplit(":", 1)[1])) as base2:
                b.driver.get(url)
                b.wait_for("return !!(window.Module && Module.tdWeb && Module.tdWeb.started)", "the game online")
                expect(not b.js("return !!document.querySelector('meta[name=td-test-version]')"),
                       "the new version took over in the middle of a start")
                b.wait_for_async(f"caches.open('tessel-drop-{v2}').then(c => c.match('__complete__'))",
                                 "the new version to be fetched whole")
                expect(b.js("return !document.querySelector('meta[name=td-test-version]')"),
                       "the page changed version while it ran")
                b.driver.get(url)  # the next start
                b.wait_for("return !!(window.Module && Module.tdWeb && Module.tdWeb.started)", "the new version")
                expect(b.js("return !!document.querySelector('meta[name=td-test-version]')"),
                       "the next start did not run the new version")
                b.wait_for_async(f"caches.keys().then(k => k.length === 1 && k[0] === 'tessel-drop-{v2}')",
                                 "the old version's cache to go")
                expect(b.js("return tdVersion") == v2, "the page does not name the new version")
                b.command("until G001 5")
                kept = b.store()
                for key in SAVED:
                    expect(kept.get(key) == played.get(key), f"the update lost {key}")
    finally:
        shutil.rmtree(site, ignore_errors=True)


if __name__ == "__main__":
    main()
