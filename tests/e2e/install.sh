#!/bin/bash
# The desktop install: `cmake --install` into a temporary prefix puts the
# binary, its assets, the menu entry, the icons and the AppStream metadata in
# place, the metadata passes the standard validators, and the installed binary
# started from another folder with a fresh user data folder draws its first
# frame and keeps its store there; it reads a store that the build's copy wrote.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
build=$(dirname "$bin")

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
app=org.tesseldrop.TesselDrop
for f in bin/tessel-drop share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/tessel-drop/assets/Config/Player.json share/tessel-drop/assets/theme/palette.json \
         share/tessel-drop/assets/sprites/tile.png share/tessel-drop/assets/music/bgm.ogg; do
  [[ -f $prefix/$f ]] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256 512; do
  [[ -f $prefix/share/icons/hicolor/${size}x${size}/apps/tessel-drop.png ]] || fail "missing ${size}px icon"
done
for font in "$prefix"/share/tessel-drop/assets/font/*; do
  [[ -e $font ]] || fail "font link $(basename "$font") points nowhere"
done
ls "$prefix"/share/tessel-drop/screenshots/*.png >/dev/null 2>&1 || fail "no screenshots installed"
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >"$tmp/as.txt" 2>&1 || { cat "$tmp/as.txt" >&2; fail "metainfo invalid"; }

# From another folder, with the user's data folder (no --data-dir).
mkdir -p "$tmp/elsewhere" "$tmp/xdg"
out=$(cd "$tmp/elsewhere" && XDG_DATA_HOME=$tmp/xdg "$prefix/bin/tessel-drop" --headless --seed 3 \
        --clock "2026-06-01 10:00:00" --script - 2>"$tmp/stderr.txt" <<'S'
frames 1
tree Main
store
S
) || { cat "$tmp/stderr.txt" >&2; fail "installed binary failed"; }
grep -q '"name":"Main"' <<<"$out" || fail "no first frame: $out"
grep -q '"LocalData_InitTime":"2026-06-01"' <<<"$out" || fail "first start not stored: $out"
[[ -f $tmp/xdg/tessel-drop/prefs.sqlite3 ]] || fail "store not in the user's data folder"

# The build's copy and the installed copy share one store.
printf 'store\n' | "$bin" --headless --bare --data-dir "$tmp/xdg/tessel-drop" --script - >"$tmp/build_store.txt" 2>/dev/null ||
  fail "build copy could not read the installed copy's store"
grep -q '"LocalData_InitTime":"2026-06-01"' "$tmp/build_store.txt" || fail "build copy lost the store: $(cat "$tmp/build_store.txt")"
