#!/usr/bin/env bash
# Drives the engine sample scene headless: taps its button, checks what the
# scene, the store and a screenshot show, then kills the process and checks
# that the count survived into a second run.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
seed=7
clock="2024-03-05 10:00:00"
run() { drive --sample; }

out="$(run <<END
until btn_count
text txt_counter
tap btn_count
tap btn_count
text txt_counter
tree btn_count
store
screenshot $tmp/shot.png
kill
END
)"
lines=()
while IFS= read -r l; do lines+=("$l"); done <<<"$out"
[ "${#lines[@]}" -eq 4 ] || fail "expected 4 output lines, got: $out"
[ "${lines[0]}" = '"Count: 0"' ] || fail "before tapping: ${lines[0]}"
[ "${lines[1]}" = '"Count: 2"' ] || fail "after two taps: ${lines[1]}"
python3 - "${lines[2]}" "${lines[3]}" <<'PY' || fail "tree/store output"
import json, sys
tree = json.loads(sys.argv[1])
assert tree["name"] == "btn_count" and tree["active"], tree
assert len(tree["rect"]) == 4 and tree["rect"][2] > 0 and tree["rect"][3] > 0, tree
assert any(c.get("text") for c in tree["children"]), tree
store = json.loads(sys.argv[2])
assert store.get("EngineSample_Count") == 2, store
PY

[ -s "$tmp/shot.png" ] || fail "no screenshot"
python3 - "$tmp/shot.png" <<'PY' || fail "screenshot is not a non-trivial 720x1280 PNG"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (720, 1280), (w, h)
# Concatenate the IDAT chunks and count distinct bytes of the raw image.
pos, idat = 8, b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
assert len(set(raw)) > 16, "the image is nearly one colour"
PY

# The count was written through before the kill: a second run starts from it.
out2="$(run <<END
until btn_count
text txt_counter
tap btn_count
store
quit
END
)"
[ "$(line 1 "$out2")" = '"Count: 2"' ] || fail "after restart: $out2"
python3 -c 'import json,sys; assert json.loads(sys.argv[1])["EngineSample_Count"] == 3' "$(line 2 "$out2")" \
  || fail "store after restart: $out2"

# A failing command stops the script with status 2 and says why on stderr.
set +e
"$bin" --headless --sample --data-dir "$data" --script - >"$tmp/fail.out" 2>"$tmp/fail.err" <<END
tap no_such_node
frames 1
END
status=$?
set -e
[ "$status" -eq 2 ] || fail "failing command gave status $status"
grep -q "no_such_node" "$tmp/fail.err" || fail "no reason on stderr: $(cat "$tmp/fail.err")"
echo OK
