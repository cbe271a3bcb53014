# Sourced by the end-to-end shell tests (tests/e2e/*.sh), after
# `set -euo pipefail`:
#
#   source "$(dirname "$0")/lib/common.bash"
#   e2e_setup "$@"
#
# It checks the test's one argument (the tessel-drop binary), gives the test a
# scratch folder removed at exit, runs the binary headless on a driver script
# and reads what it printed. The Python helpers in lib/e2e.py stay the one
# place for store files and scene trees; the functions here call them.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
E2E_NAME=$(basename "$0" .sh)

# Stops the test with its name and the reason on standard error.
fail() {
    echo "$E2E_NAME: $*" >&2
    exit 1
}

# e2e_setup BINARY: sets bin (the binary, absolute), tmp (a fresh folder,
# removed when the test exits) and data (the empty data folder $tmp/data).
e2e_setup() {
    [[ $# -eq 1 && -x $1 && -f $1 ]] || fail "usage: $0 BINARY (the tessel-drop binary to drive); got: $*"
    bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/td-$E2E_NAME.XXXXXX")
    trap 'rm -rf "$tmp"' EXIT
    data=$tmp/data
    mkdir "$data"
}

# drive [OPTION...]: runs the binary headless on the driver script read from
# standard input, on $data, with the seed $seed and the local clock $clock
# (set them in the test, or for one call: `clock="..." drive --bare`). The
# driver's output goes to standard output, the log is added to $tmp/stderr.txt;
# the exit status is the binary's.
drive() {
    "$bin" --headless --data-dir "$data" --seed "${seed:-1}" --clock "${clock:-2025-01-10 12:00:00}" "$@" \
        --script - 2>>"$tmp/stderr.txt"
}

# The last lines the binary logged, for a failure message.
log_tail() { tail -n "${1:-20}" "$tmp/stderr.txt" 2>/dev/null || true; }

# line N TEXT: the N-th line (1 first) of TEXT.
line() { sed -n "$1p" <<<"$2"; }

# json_get JSON KEY: the value of KEY in a JSON object (a `store` print), empty when absent.
json_get() { python3 -c 'import json,sys; d=json.loads(sys.argv[1]); print(d.get(sys.argv[2], ""))' "$1" "$2"; }

# store_put KEY KIND VALUE [KEY KIND VALUE ...]: writes values into the store
# file of $data between runs (KIND is int, float or string), creating it.
store_put() {
    python3 - "$E2E_DIR" "$data" "$@" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from lib.e2e import seed_store
args = sys.argv[3:]
if len(args) % 3:
    sys.exit("store_put: KEY KIND VALUE triples expected")
kinds = {"int": int, "float": float, "string": str}
seed_store(sys.argv[2], {args[i]: (args[i + 1], kinds[args[i + 1]](args[i + 2])) for i in range(0, len(args), 3)})
PY
}
