#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 as static files, with the types the
page needs (application/wasm for the game, application/manifest+json for the
manifest, text/javascript for the scripts and the service worker). The
service worker and the page are served with Cache-Control: no-cache, so that
the browser asks each time whether a new version was published.

Usage: serve_web.py [--port PORT] [--dir DIR] [--quiet]
(PORT 0 picks a free port; the port is printed on the first line.)
"""
import argparse
import functools
import http.server
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
NO_CACHE = (".html", "sw.js", ".webmanifest")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False

    def end_headers(self):
        path = self.path.split("?", 1)[0]
        if path.endswith("/") or path.endswith(NO_CACHE):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.quiet:
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--quiet", action="store_true")
    a = parser.parse_args()
    Handler.quiet = a.quiet
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), functools.partial(Handler, directory=a.dir))
    print(f"serving {a.dir} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    sys.exit(0)


if __name__ == "__main__":
    main()
