#!/bin/bash
# The Debian package: CPack builds it, its dependencies name the runtime
# libraries and the font packages, its files are where a desktop expects them,
# and it installs into a throw-away root whose binary draws a first frame.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
build=$(dirname "$bin")

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.txt" 2>&1) ||
  { cat "$tmp/cpack.txt" >&2; fail "cpack failed"; }
deb=$(ls "$tmp"/out/tessel-drop_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 \
           fonts-noto-cjk fonts-lohit-deva; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tessel-drop ./usr/share/applications/org.tesseldrop.TesselDrop.desktop \
         ./usr/share/metainfo/org.tesseldrop.TesselDrop.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/tessel-drop.png ./usr/share/tessel-drop/assets/Config/Language.json \
         ./usr/share/tessel-drop/assets/font/font_common.ttc; do
  grep -qxF "$f" <<<"$files" || fail "package lacks $f"
done
! grep -q 'CMakeFiles\|cmake_install\|\.generated' <<<"$files" || fail "package carries build files"

# The throw-away root knows this machine's installed packages, so the
# dependencies must really be met for the install to succeed.
root=$tmp/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --log=/dev/null -i "$deb" >"$tmp/dpkg.txt" 2>&1 ||
  { cat "$tmp/dpkg.txt" >&2; fail "dpkg could not install the package"; }
# (The copied status has no file lists, which dpkg notes for every package.)
! grep -v "files list file for package" "$tmp/dpkg.txt" | grep -qi 'warning\|error\|problem' ||
  { cat "$tmp/dpkg.txt" >&2; fail "dpkg reported problems"; }
out=$(printf 'frames 1\ntree Main\n' | "$root/usr/bin/tessel-drop" --headless --data-dir "$tmp/data" --script - 2>"$tmp/stderr.txt") ||
  { cat "$tmp/stderr.txt" >&2; fail "installed binary failed"; }
grep -q '"name":"Main"' <<<"$out" || fail "no first frame: $out"
