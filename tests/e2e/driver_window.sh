#!/usr/bin/env bash
# Runs the engine sample in a real window on a virtual X display: the driver
# taps the button, the count reaches the store, and a screenshot of the
# window's frame is written at the window's size (letterboxed portrait).
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/setup.sh installs it)"

cat >"$tmp/script.txt" <<END
until btn_count
tap btn_count
tap btn_count
text txt_counter
store
screenshot $tmp/window.png
quit
END
# The display stack (D-Bus, Mesa) keeps a few allocations until exit, which
# a sanitizer build would report as leaks; our own code is leak-checked by the
# headless runs and the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# A display number of our own keeps parallel test runs from racing for :99.
out="$(xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24" \
  "$bin" --sample --data-dir "$data" --script "$tmp/script.txt" 2>"$tmp/err.txt")" \
  || fail "window run failed: $(cat "$tmp/err.txt")"

[ "$(line 1 "$out")" = '"Count: 2"' ] || fail "counter: $out"
python3 -c 'import json,sys; assert json.loads(sys.argv[1])["EngineSample_Count"] == 2' "$(line 2 "$out")" \
  || fail "store: $out"
python3 - "$tmp/window.png" <<'PY' || fail "window screenshot"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
w, h = struct.unpack(">II", data[16:24])
# The default window is portrait 9:16, at most 540 x 960 and at most 90 % of the screen's height.
assert 200 <= w <= 540 and 350 <= h <= 960 and abs(w / h - 9 / 16) < 0.01, (w, h)
PY
echo OK
