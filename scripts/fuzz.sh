#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ (or
# $FUZZ_BUILD_DIR) and runs every target for FUZZ_SECONDS seconds (default
# 60), FUZZ_JOBS targets at a time (default: one per core), each from its
# corpus in tests/fuzz/corpus/<target>; FUZZ_TARGETS="a b" runs only those.
# Inputs that find new paths are kept under <build>/corpus/<target>; a crash
# leaves its input under <build>/artifacts/<target>/ and makes the script
# fail. At the end it prints each target's inputs run and inputs per second.
#
# With --merge (make fuzz-long), each target's corpus in the repository then
# becomes the smallest set of inputs that covers what the committed corpus
# and the new inputs cover (libFuzzer's -merge=1); the seeds written by hand
# (any name that is not a 40-digit SHA-1, the name libFuzzer gives) stay.
set -euo pipefail
cd "$(dirname "$0")/.."

MERGE=0
[[ ${1:-} == --merge ]] && MERGE=1
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
JOBS=${FUZZ_JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTD_FUZZ=ON -DTD_BUILD_TESTS=OFF -DTD_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target fuzz_targets

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp}
HASH_NAME='.*/[0-9a-f]{40}'  # libFuzzer names an input by its SHA-1

# One target's run; its log is <build>/artifacts/<target>.log, its exit status <target>.rc.
fuzz_one() {
  local name=$1
  mkdir -p "$BUILD/corpus/$name" "$BUILD/artifacts/$name"
  local rc=0
  "$BUILD/tests/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$name/" "$BUILD/corpus/$name" "tests/fuzz/corpus/$name" \
    2> "$BUILD/artifacts/$name.log" || rc=$?
  echo "$rc" > "$BUILD/artifacts/$name.rc"
}

# The committed corpus of one target, minimised together with the new inputs.
merge_one() {
  local name=$1 committed=tests/fuzz/corpus/$1 merged=$BUILD/merged/$1
  rm -rf "$merged"
  mkdir -p "$merged"
  find "$committed" -maxdepth 1 -regextype posix-extended -type f ! -regex "$HASH_NAME" -exec cp {} "$merged/" \;
  "$BUILD/tests/fuzz/fuzz_$name" -merge=1 -timeout=20 -rss_limit_mb=2560 "$merged" "$committed" "$BUILD/corpus/$name" \
    > "$BUILD/artifacts/$name.merge.log" 2>&1 || { tail -20 "$BUILD/artifacts/$name.merge.log"; return 1; }
  find "$committed" -maxdepth 1 -regextype posix-extended -type f -regex "$HASH_NAME" -delete
  find "$merged" -maxdepth 1 -regextype posix-extended -type f -regex "$HASH_NAME" -exec cp {} "$committed/" \;
}

# The value of one of libFuzzer's final stats in a log.
stat_of() { sed -n "s/^stat::$2: *//p" "$BUILD/artifacts/$1.log" | tail -1; }

names=()
for seeds in tests/fuzz/corpus/*/; do names+=("$(basename "$seeds")"); done
if [[ -n ${FUZZ_TARGETS:-} ]]; then read -ra names <<<"$FUZZ_TARGETS"; fi
echo "fuzz: ${#names[@]} targets for ${SECONDS_EACH} s each, $JOBS at a time"
start=$(date +%s)
for name in "${names[@]}"; do
  while (($(jobs -rp | wc -l) >= JOBS)); do wait -n || true; done
  fuzz_one "$name" &
done
wait
echo "fuzz: all targets ran in $(($(date +%s) - start)) s"

failed=0
for name in "${names[@]}"; do
  rc=$(cat "$BUILD/artifacts/$name.rc")
  printf 'fuzz: %-14s %10s inputs, %7s inputs/s, %5s new inputs kept%s\n' "$name" \
    "$(stat_of "$name" number_of_executed_units)" "$(stat_of "$name" average_exec_per_sec)" \
    "$(stat_of "$name" new_units_added)" "$( ((rc == 0)) || echo ", FAILED ($rc)")"
  if ((rc != 0)); then
    tail -40 "$BUILD/artifacts/$name.log"
    failed=1
  fi
done

# A crash keeps its input out of the corpus, so the other inputs merge all the same.
if ((MERGE)); then
  for name in "${names[@]}"; do
    merge_one "$name"
    echo "fuzz: tests/fuzz/corpus/$name holds $(find "tests/fuzz/corpus/$name" -type f | wc -l) inputs" \
      "($(du -sk "tests/fuzz/corpus/$name" | cut -f1) KB)"
  done
fi
((failed == 0))
