#!/usr/bin/env python3
"""The browser build played on a phone in headless Chromium (412 x 915, DPR
2.6, touch): the start screen and the main screen look as the desktop build
draws them; touches swipe the carousel, play game 1's lesson and a merge; a
reload brings the board, score and purse back; a second tab is refused while
the first plays on; the browser's back asks to quit without leaving the page;
a game-2 shot and, with the page hidden, its pause; a game-3 board won by
touch drags; sound waits for the first touch. Storage that cannot be opened
says so once and the game plays; a browser that cannot inflate the asset
package is told it is too old. Prints the load time to the first frame, the
frame CPU times in the page against the desktop window's for the same script,
and the download's size.

Usage: browser_play.py --web BUILD_WEB_DIR --bin DESKTOP_BINARY
"""
import argparse
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from game2_screen import cells, column_x, index  # noqa: E402
from game3_screen import drag_commands, load_boards  # noqa: E402
from lib import browser  # noqa: E402
from lib.e2e import find_active as find  # noqa: E402
from lib.e2e import run as run_desktop  # noqa: E402
from lib.e2e import temp_data, walk  # noqa: E402

SEED, CLOCK = 11, "2025-01-10 12:00:00"
SERVED = ["index.html", "tessel-drop.js", "tessel-drop.wasm", "tessel-drop.data", "tessel-drop.data.js",
          "manifest.webmanifest", "sw.js", "icon-192.png", "icon-512.png", "icon-maskable-192.png",
          "icon-maskable-512.png", "apple-touch-icon.png"]
# A tolerance for the canvas against the desktop's picture: WebGL at 2.6 pixels
# a point, scaled back to 720 x 1280, against the desktop's software renderer.
MAX_PICTURE_DIFFERENCE = 6.0
SWIPE_LEFT, SWIPE_RIGHT = (200, 20, -100, 20), (-200, 20, 100, 20)
# Game 1's lesson: slot 0 sits at (-230, -340), cell i of its row at (120 i - 120, 0);
# a dragged number floats 100 units above the finger.
LESSON = [(-230, -340, c * 120 - 120, -100) for c in [1, 0, 2, 1, 1, 1]]
NO_SAVE_TEXT = "Progress can't be saved"
MEASURE = "until MainScene 3\nwait 3.2\nstats\n" + "drag 200 20 -100 20 10\nwait 1\n" * 3 + "wait 4\nstats\n"


def fail(msg):
    sys.exit(f"browser_play: {msg}")


def expect(cond, msg):
    if not cond:
        fail(msg)


def centred_card(view):
    cards = [n for n in walk(view) if n["name"].startswith("page_")]
    return next((int(c["name"][5:]) for c in cards if abs(c["rect"][0] - view["rect"][0]) < 1), None)


def site(web, scripts):
    """A folder to serve: the build's files (linked) and the driver scripts."""
    d = tempfile.mkdtemp(prefix="td-site-")
    for f in SERVED:
        src = os.path.join(web, f)
        expect(os.path.exists(src), f"no {src}: run make web")
        os.symlink(src, os.path.join(d, f))
    for name, text in scripts.items():
        with open(os.path.join(d, name), "w") as f:
            f.write(text)
    return d


def page_url(base, script=None, **extra):
    q = {"seed": SEED, "clock": CLOCK, **extra}
    if script:
        q["script"] = script
    return f"{base}/index.html?" + urllib.parse.urlencode(q)


def desktop_picture(binary, script):
    from PIL import Image
    data = temp_data("td-web-desktop-")
    shot = os.path.join(data, "shot.png")
    rc, _, err = run_desktop(binary, data, script + f"screenshot {shot}\n", seed=SEED, clock=CLOCK)
    expect(rc == 0, f"the desktop screenshot run failed: {err[-400:]}")
    return Image.open(shot).convert("RGB")


def compare_with_desktop(b, binary, script, what, out_dir):
    page = b.design_image()
    desk = desktop_picture(binary, script)
    page.save(os.path.join(out_dir, f"{what}-page.png"))
    desk.save(os.path.join(out_dir, f"{what}-desktop.png"))
    diff = browser.image_difference(page, desk)
    expect(diff <= MAX_PICTURE_DIFFERENCE, f"the page's {what} differs from the desktop's by {diff:.1f} "
           f"(pictures in {out_dir})")
    return diff


def display_and_fingers(b):
    """The canvas has devicePixelRatio pixels a CSS pixel and fills the
    viewport, turned too; a second finger does nothing while the first is
    down, and one finger taps."""
    free = b.css_point(0, 380)  # between the page buttons and the carousel
    x, y, _, _ = b.node_rect("m_btn_shop")
    shop = b.css_point(x, y)
    b.touch("touchStart", [(0, free)])
    b.command("frames 2")
    b.touch("touchStart", [(0, free), (1, shop)])
    b.command("frames 2")
    b.touch("touchEnd", [(0, free)])
    b.command("frames 2")
    b.touch("touchEnd", [])
    b.command("wait 1")
    expect(find(b.tree(), "shop") is None, "a second finger opened the shop")
    b.tap_node("m_btn_shop")
    b.command("wait 1")
    expect(find(b.tree(), "shop") is not None, "a tap on the shop button did not open it")
    b.command("back\nwait 1")
    size = b.js("var c = document.getElementById('canvas');"
                "return [c.width, c.height, innerWidth, innerHeight, devicePixelRatio];")
    w, h, vw, vh, dpr = size
    expect(abs(w - vw * dpr) <= 1 and abs(h - vh * dpr) <= 1, f"the canvas is {w} x {h} for {vw} x {vh} at {dpr}")
    b.cdp("Emulation.setDeviceMetricsOverride", {"width": browser.PHONE["height"], "height": browser.PHONE["width"],
                                                  "deviceScaleFactor": browser.PHONE["pixelRatio"], "mobile": True})
    b.command("frames 5")
    turned = b.design_image()
    w, h, vw, vh, dpr = b.js("var c = document.getElementById('canvas');"
                             "return [c.width, c.height, innerWidth, innerHeight, devicePixelRatio];")
    expect(vw > vh and abs(w - vw * dpr) <= 1, f"turned, the canvas is {w} x {h} for {vw} x {vh}")
    box = b.canvas_box()
    expect(box["x"] > 100 and box["y"] < 1, f"turned, the design space is not letterboxed left and right: {box}")
    b.cdp("Emulation.setDeviceMetricsOverride", {"width": browser.PHONE["width"], "height": browser.PHONE["height"],
                                                  "deviceScaleFactor": browser.PHONE["pixelRatio"], "mobile": True})
    b.command("frames 5")
    expect(turned.getbbox() is not None, "nothing drawn turned")



def wait_synced(b):
    """Until the copy of the last frame's changes reached IndexedDB."""
    b.command("frames 1")
    b.wait_for("return !Module.tdWeb.syncing && !Module.tdWeb.pendingSync", "the store's copy to IndexedDB")


def audio_state(b):
    return b.js("var a = Module.SDL2 && Module.SDL2.audioContext; return a ? a.state : null;")


def play_first_run(b, binary, shots):
    """Start and main screens against the desktop, swipes, lesson, a merge."""
    b.command("frames 1")
    splash = b.tree("Splash")
    expect(find(splash, "m_logo") is not None, "the start screen shows no logo")
    diff_start = compare_with_desktop(b, binary, "frames 1\n", "start", shots)
    b.command("until MainScene 3\nwait 3.2")
    diff_main = compare_with_desktop(b, binary, "frames 1\nuntil MainScene 3\nwait 3.2\n", "main", shots)
    expect(audio_state(b) == "suspended", f"sound runs before any touch: {audio_state(b)}")
    display_and_fingers(b)

    centred = []
    for swipe in (SWIPE_LEFT, SWIPE_RIGHT, SWIPE_RIGHT, SWIPE_LEFT):
        b.drag_design(*swipe)
        b.command("wait 1")
        centred.append(centred_card(b.tree("view")))
    expect(centred == [2, 1, 0, 1], f"the swipes centred the cards {centred}, not [2, 1, 0, 1]")
    b.wait_for("var a = Module.SDL2 && Module.SDL2.audioContext; return a && a.state === 'running'",
               "the sound to start after the first touch", timeout=10)

    b.tap_node("m_btn_start")
    b.command("wait 1.5")
    expect(find(b.tree(), "G00103") is not None, "the first game-1 start did not open the lesson")
    for x1, y1, x2, y2 in LESSON:
        b.drag_design(x1, y1, x2, y2)
        b.command("wait 2")
    b.tap_node("m_btn_confirm")
    b.command("wait 1")
    expect(find(b.tree(), "G001") is not None, "the lesson did not hand over to game 1")
    before = b.store().get("LocalData_OldGame")
    b.drag_design(-230, -380, 0, -40)  # the guide's number onto the centre cell, which merges
    b.command("wait 3")
    store = b.store()
    score = int(str(store.get("LocalData_OldScore", "0")).split(",")[0])
    expect(score > 0 and store.get("LocalData_OldGame") != before, f"the guide's drop merged nothing: {store}")
    return diff_start, diff_main, store


def reload_resumes(b, url, before):
    wait_synced(b)
    b.driver.get(url)
    b.wait_for("return !!(window.Module && Module.tdWeb && Module.tdWeb.started)", "the reloaded game")
    b.command("until G001 5\nwait 3.2")  # the saved game at once, the main screen's splash behind it
    after = b.store()
    for key in ("LocalData_OldGame", "LocalData_OldScore", "LocalData_Diamond", "LocalData_OldLife"):
        expect(after.get(key) == before.get(key), f"the reload lost {key}: {before.get(key)!r} -> {after.get(key)!r}")


def page_message(b, what):
    """The text of the page's own message (shown instead of the game), once it shows."""
    b.wait_for("var m = document.getElementById('message'); return m && m.style.display === 'flex'", what)
    return b.js("return document.getElementById('message-text').textContent")


def second_tab_refused(b, url):
    first = b.driver.current_window_handle
    before = b.store()
    b.driver.switch_to.new_window("tab")
    b.driver.get(url)
    text = page_message(b, "the second tab's message")
    expect("another tab" in text, f"the second tab says {text!r}")
    expect(not b.js("return !!Module.tdWeb.started"), "the second tab started the game")
    b.driver.close()
    b.driver.switch_to.window(first)
    b.command("frames 2")
    expect(b.store() == before, "the first tab's store changed while the second was refused")


def back_asks_to_quit(b):
    b.tap_node("m_btn_return")
    b.command("until pause 1\nwait 0.5")
    b.tap_node("m_btn_home")
    b.command("wait 1")
    expect(find(b.tree(), "list") is not None, "home did not bring the game list back")
    url = b.driver.current_url
    b.driver.back()  # the browser's back button or gesture
    b.command("frames 2\nuntil confirm 1\nwait 0.5")
    expect(b.driver.current_url == url, f"the back button left the page for {b.driver.current_url}")
    b.tap_node("m_btn_cancel")
    b.command("wait 0.5")
    expect(find(b.tree(), "confirm") is None, "the quit question stayed open")


def links_and_share(b, base):
    """The mail link to the mail handler and the social page in a new tab,
    without leaving the game; sharing without a share sheet copies the link
    and says so."""
    b.js("window.tdOpened = []; window.open = function (u, t) { tdOpened.push(['open', u, t]); return null; };"
         "document.addEventListener('click', function (e) { if (e.target.href) { tdOpened.push(['link', e.target.href]);"
         " e.preventDefault(); } }, true);")
    b.tap_node("btn_mail")
    b.tap_node("btn_social")
    opened = b.js("return tdOpened")
    expect(len(opened) == 2 and opened[0][0] == "link" and opened[0][1].startswith("mailto:"),
           f"the mail link went {opened[:1]}")
    expect(opened[1][0] == "open" and opened[1][1].startswith("https://") and opened[1][2] == "_blank",
           f"the social page went {opened[1:]}")
    expect(find(b.tree(), "list") is not None, "a link left the game")
    b.cdp("Browser.grantPermissions", {"origin": base, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    b.js("Module.tdWeb.share()")  # as the host's "share" call does
    b.command("frames 20")
    toasts = [n.get("text", "") for n in walk(b.tree("toasts")) if n["active"]]
    expect(any("Link copied" in t for t in toasts), f"no toast says the link was copied: {toasts}")
    copied = b.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], () => arguments[0](null))")
    expect(copied == f"{base}/index.html", f"the clipboard holds {copied!r}")
    b.command("wait 3")


def game2_shot_and_pause(b):
    b.drag_design(*SWIPE_RIGHT)
    b.command("wait 1")
    b.tap_node("m_btn_start")
    b.command("until G002 2\nwait 0.6")
    shots = []
    for col in (0, 4, 0, 0):  # the guide: 2, 2 and 3 go where it says, the fourth where pressed
        b.tap_design(column_x(col), 0)
        b.command("wait 2.5")
        shots.append(cells(b.store()))
    expect(shots[0][index(6, 2)] == 2, f"the first game-2 shot did not go up column 2: {shots[0]}")
    expect(b.store().get("LocalData_guide_game02") == 1, "the game-2 guide did not finish")
    b.command("wait 1")
    # Hidden: another tab in front. The game pauses at once, and its board stops.
    first = b.driver.current_window_handle
    y_before = b.store().get("LocalData_OldPosY")
    b.driver.switch_to.new_window("tab")
    time.sleep(1)
    b.driver.close()
    b.driver.switch_to.window(first)
    b.command("frames 10")
    expect(find(b.tree(), "pause") is not None, "hiding the page did not pause game 2")
    b.command("wait 2")
    expect(b.store().get("LocalData_OldPosY") == y_before, "game 2's board moved while paused")
    b.tap_node("m_btn_home")
    b.command("wait 1")


def game3_line(b, web):
    boards = load_boards(os.path.join(web, "assets-staging"))
    for _ in range(3):  # on to game 3's card, the last one
        if centred_card(b.tree("view")) == 2:
            break
        b.drag_design(*SWIPE_LEFT)
        b.command("wait 1")
    b.tap_node("m_btn_start")
    b.command("wait 1")
    b.tap_node("chapter_301")
    b.command("wait 0.5")
    b.tap_node("checkpoint_30001")
    b.command("wait 1")
    for cmd in drag_commands(boards[30001]):
        _, x1, y1, x2, y2, steps = cmd.split()
        b.drag_design(float(x1), float(y1), float(x2), float(y2), steps=int(steps) * 3, frames=2)
    b.command("until G00303 5")


def storage_unavailable(base, url):
    """A browser whose IndexedDB cannot be opened (as in some private modes)."""
    with browser.Browser() as b:
        b.cdp("Page.addScriptToEvaluateOnNewDocument",
              {"source": "Object.defineProperty(window, 'indexedDB', {get: function () { return undefined; }});"})
        b.open(url)
        b.command("frames 1\nuntil MainScene 3\nwait 3.2\nframes 5")
        texts = [n.get("text", "") for n in walk(b.tree()) if n["active"]]
        notices = [t for t in texts if NO_SAVE_TEXT in t]
        expect(len(notices) == 1, f"the page without storage shows {len(notices)} notices")
        b.tap_node("m_btn_confirm")
        b.command("wait 1\nframes 120")
        texts = [n.get("text", "") for n in walk(b.tree()) if n["active"]]
        expect(not any(NO_SAVE_TEXT in t for t in texts), "the notice came back")
        b.tap_node("m_btn_start")
        b.command("wait 1.5")
        expect(find(b.tree(), "G00103") is not None, "the game does not play on without storage")


def too_old(url):
    """A browser without DecompressionStream cannot inflate the asset package: the
    page says so in its language, and no part of the game loads."""
    with browser.Browser() as b:
        b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.DecompressionStream;"})
        b.driver.get(url)
        text = page_message(b, "the too-old message")
        expect("too old" in text, f"a browser without DecompressionStream is told {text!r}")
        expect(not b.js("return !!(window.Module && Module.tdWeb)"), "the game's code loaded all the same")


def storage_refused(url):
    """Storage that stops taking the copies (quota exceeded): said once, and
    the game plays on."""
    with browser.Browser() as b:
        b.open(url)
        b.command("frames 1\nuntil MainScene 3\nwait 3.2")
        b.js("IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };")
        b.tap_node("btn_setting")
        b.command("wait 1")
        b.tap_node("m_img_music_switch")  # a write, whose copy is refused
        b.command("wait 1\nframes 30")
        texts = [n.get("text", "") for n in walk(b.tree()) if n["active"]]
        expect(sum(NO_SAVE_TEXT in t for t in texts) == 1, "a refused copy is not said once")
        b.tap_node("m_btn_confirm")
        b.command("wait 1")
        b.tap_node("m_img_music_switch")  # another refused copy
        b.command("wait 1\nframes 30")
        texts = [n.get("text", "") for n in walk(b.tree()) if n["active"]]
        expect(not any(NO_SAVE_TEXT in t for t in texts), "the refused copy is said again")
        b.command("back\nwait 1")
        b.tap_node("m_btn_start")
        b.command("wait 1.5")
        expect(find(b.tree(), "G00103") is not None, "the game does not play on after a refused copy")


def load_time(base):
    """Milliseconds from the page's start to its first frame, no script."""
    with browser.Browser() as b:
        b.driver.get(f"{base}/index.html")
        b.wait_for("return Module.tdWeb && Module.tdWeb.firstFrameMs !== undefined", "the first frame")
        return b.js("return Module.tdWeb.firstFrameMs")


def page_stats(base):
    with browser.Browser() as b:
        b.open(page_url(base, "measure.txt"))
        b.wait_for("return Module.tdWeb.driverIdle()", "the measuring script", timeout=120)
        return [json.loads(x) for x in b.js("return Module.tdWeb.driverLines")][-1]


def window_stats(binary):
    """The same script in the desktop window, on a virtual display."""
    if not shutil.which("xvfb-run"):
        return None
    data = temp_data("td-web-window-")
    p = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", binary, "--data-dir", data, "--seed",
                        str(SEED), "--clock", CLOCK, "--script", "-"], input=MEASURE + "quit\n",
                       capture_output=True, text=True, timeout=120)
    lines = [x for x in p.stdout.splitlines() if x.startswith("{")]
    return json.loads(lines[-1]) if p.returncode == 0 and lines else None


def download_size(web):
    raw = sum(os.path.getsize(os.path.join(web, f)) for f in SERVED)
    packed = sum(len(gzip.compress(open(os.path.join(web, f), "rb").read(), 9)) for f in SERVED)
    return raw, packed


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--web", required=True)
    a.add_argument("--bin", required=True)
    a.add_argument("--shots", help="keep the compared pictures here")
    args = a.parse_args()
    web = os.path.abspath(args.web)
    shots = args.shots or temp_data("td-web-shots-")
    os.makedirs(shots, exist_ok=True)
    d = site(web, {"measure.txt": MEASURE})
    try:
        with browser.server(d) as base:
            url = page_url(base, "-")
            with browser.Browser() as b:
                b.open(url)
                diff_start, diff_main, played = play_first_run(b, args.bin, shots)
                reload_resumes(b, url, played)
                second_tab_refused(b, url)
                back_asks_to_quit(b)
                links_and_share(b, base)
                game2_shot_and_pause(b)
                game3_line(b, web)
            storage_unavailable(base, url)
            storage_refused(url)
            too_old(url)
            first_frame = load_time(base)
            page = page_stats(base)
        window = window_stats(args.bin)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    raw, packed = download_size(web)
    expect(raw <= 8 * 1024 * 1024, f"the page downloads {raw} bytes, more than 8 MB")
    expect(packed <= 4 * 1024 * 1024, f"the page downloads {packed} bytes compressed, more than 4 MB")
    print(f"pictures against the desktop: start {diff_start:.2f}, main {diff_main:.2f} (of 255)")
    print(f"load to first frame: {first_frame:.0f} ms")
    f = page["frame"]
    print(f"frame CPU in the page: p50 {f['p50']:.3f} ms, p99 {f['p99']:.3f} ms ({page['frames']} frames)")
    if window:
        w = window["frame"]
        print(f"frame CPU in the desktop window: p50 {w['p50']:.3f} ms, p99 {w['p99']:.3f} ms")
    print(f"download: {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB gzip-compressed")


if __name__ == "__main__":
    main()
