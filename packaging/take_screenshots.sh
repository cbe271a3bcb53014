#!/usr/bin/env bash
# Takes the store screenshots with the test driver: every screenshots/*.driver
# script runs headless on a fresh data folder and writes OUT_DIR/<name>.png.
set -euo pipefail
bin=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in "$here"/screenshots/*.driver; do
  name=$(basename "$script" .driver)
  rm -rf "${data:?}"/*
  sed "s|@OUT@|$out/$name.png|" "$script" |
    ASAN_OPTIONS=detect_leaks=0 "$bin" --headless --bare --data-dir "$data" --seed 7 --clock "2026-06-01 10:00:00" --script - >/dev/null 2>"$data/stderr.txt" ||
    { cat "$data/stderr.txt" >&2; echo "take_screenshots: $name failed" >&2; exit 1; }
done
