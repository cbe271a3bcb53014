"""Drives the browser build in Debian's headless Chromium (chromium-driver and
python3-selenium) at a phone's size: 412 x 915 CSS pixels, devicePixelRatio
2.6, touch. Serves the build folder on 127.0.0.1 itself (scripts/serve_web.py)
and shuts both down however the test ends.

Touches are real input events of the DevTools protocol (Input.dispatchTouchEvent)
at the CSS pixels of design points, as a finger on the phone would give them;
the page's test driver (Module.tdWeb) answers `tree`, `store` and the rest.
"""
import base64
import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PHONE = {"width": 412, "height": 915, "pixelRatio": 2.6, "touch": True}
DESIGN_W, DESIGN_H = 720, 1280
PAGE_TIMEOUT = 60


class Failure(Exception):
    pass


def chromium_binary():
    for name in (os.environ.get("TD_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise Failure("no chromium on PATH (scripts/setup.sh installs Debian's)")


def chromium_flags(user_data_dir, headless=True):
    flags = [
        "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--disable-default-apps",
        "--disable-features=Translate,OptimizationHints,MediaRouter",
        "--autoplay-policy=document-user-activation-required", f"--user-data-dir={user_data_dir}",
    ]
    if headless:
        flags.insert(0, "--headless=new")
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses to start as root otherwise
    return flags


@contextlib.contextmanager
def server(directory, port=0):
    """Serves directory on 127.0.0.1 (a free port unless one is given: the
    same port again keeps the page's origin, and so its storage and worker);
    yields the base URL."""
    proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "serve_web.py"), "--port", str(port),
                             "--dir", directory, "--quiet"], stdout=subprocess.PIPE, text=True)
    try:
        line = proc.stdout.readline()
        if "http://" not in line:
            raise Failure("the web server did not start")
        yield line.split()[-1].rstrip("/")
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class Browser:
    """One Chromium with its own profile folder (so its storage starts empty)."""

    def __init__(self, phone=PHONE, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="td-chromium-")
        self._own_profile = profile is None
        options = webdriver.ChromeOptions()
        options.binary_location = chromium_binary()
        for f in chromium_flags(self.profile):
            options.add_argument(f)
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": phone})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_page_load_timeout(PAGE_TIMEOUT)
        self.driver.set_script_timeout(PAGE_TIMEOUT)

    def close(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        if self._own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the page

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def open(self, url, wait_started=True):
        self.driver.get(url)
        if wait_started:
            self.wait_for("return !!(window.Module && Module.tdWeb && Module.tdWeb.started)", "the game to start")

    def wait_for(self, condition, what, timeout=PAGE_TIMEOUT):
        end = time.time() + timeout
        while time.time() < end:
            if self.js(condition):
                return
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {what}; console:\n" + self.console_tail())

    def wait_for_async(self, promise, what, timeout=PAGE_TIMEOUT):
        """Until the JavaScript promise expression resolves to something true."""
        end = time.time() + timeout
        while time.time() < end:
            if self.driver.execute_async_script(
                    f"var done = arguments[0]; Promise.resolve({promise}).then(v => done(!!v), () => done(false));"):
                return
            time.sleep(0.1)
        raise Failure(f"timed out waiting for {what}; console:\n" + self.console_tail())

    def console(self):
        try:
            return [e["message"] for e in self.driver.get_log("browser")]
        except WebDriverException:
            return []

    def console_tail(self, lines=15, width=300):
        return "\n".join(m[:width] for m in self.console()[-lines:])

    # ---- the page's test driver

    def command(self, lines, timeout=PAGE_TIMEOUT):
        """Runs driver lines in the page; returns the JSON values they printed."""
        before = self.js("return Module.tdWeb.driverLines.length")
        self.js("Module.tdWeb.queueLines(arguments[0])", lines)
        self.wait_for("return Module.tdWeb.driverIdle() || Module.tdWeb.driverStatus !== undefined",
                      f"the page's driver to run {lines!r}", timeout)
        status = self.js("return Module.tdWeb.driverStatus")
        if status not in (None, 0):
            raise Failure(f"the page's driver stopped with status {status} on {lines!r}; console:\n" +
                          self.console_tail())
        printed = self.js("return Module.tdWeb.driverLines.slice(arguments[0])", before)
        return [json.loads(p) for p in printed]

    def store(self):
        return self.command("store")[0]

    def tree(self, name=None):
        return self.command("tree" + (f" {name}" if name else ""))[0]

    def node_rect(self, name):
        return self.tree(name)["rect"]

    # ---- the canvas and touches

    def canvas_box(self):
        """The canvas's CSS box and the letterboxed design area inside it."""
        box = self.js("var r = document.getElementById('canvas').getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];")
        x, y, w, h = box
        scale = min(w / DESIGN_W, h / DESIGN_H)
        return {"x": x + (w - DESIGN_W * scale) / 2, "y": y + (h - DESIGN_H * scale) / 2, "scale": scale}

    def css_point(self, dx, dy):
        b = self.canvas_box()
        return b["x"] + (dx + DESIGN_W / 2) * b["scale"], b["y"] + (DESIGN_H / 2 - dy) * b["scale"]

    def touch(self, kind, points):
        self.cdp("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in points]})

    def tap_design(self, dx, dy, frames=4):
        x, y = self.css_point(dx, dy)
        self.touch("touchStart", [(0, (x, y))])
        self.command("frames 2")
        self.touch("touchEnd", [])
        self.command(f"frames {frames}")

    def tap_node(self, name, frames=4):
        x, y, _, _ = self.node_rect(name)
        self.tap_design(x, y, frames)

    def drag_design(self, x1, y1, x2, y2, steps=10, frames=4):
        p1 = self.css_point(x1, y1)
        self.touch("touchStart", [(0, p1)])
        self.command("frames 1")
        for i in range(1, steps + 1):
            t = i / steps
            p = self.css_point(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
            self.touch("touchMove", [(0, p)])
            self.command("frames 1")
        self.touch("touchEnd", [])
        self.command(f"frames {frames}")

    def canvas_png(self):
        """The canvas as the screen shows it (device pixels), PNG bytes."""
        canvas = self.driver.find_element("id", "canvas")
        return canvas.screenshot_as_png

    def design_image(self):
        """The letterboxed design area of the canvas, scaled to 720 x 1280 (PIL)."""
        from PIL import Image
        shot = Image.open(io.BytesIO(self.canvas_png())).convert("RGB")
        cw, ch = shot.size
        scale = min(cw / DESIGN_W, ch / DESIGN_H)
        left, top = (cw - DESIGN_W * scale) / 2, (ch - DESIGN_H * scale) / 2
        area = shot.crop((round(left), round(top), round(left + DESIGN_W * scale), round(top + DESIGN_H * scale)))
        return area.resize((DESIGN_W, DESIGN_H), Image.BILINEAR)


def image_difference(a, b):
    """Mean absolute difference of two same-sized RGB images, 0..255."""
    from PIL import ImageChops, ImageStat
    diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    return sum(ImageStat.Stat(diff).mean) / 3
