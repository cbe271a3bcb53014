#!/bin/bash
# Drives the binary (headless, bare) through a first start, a later day, a run
# kept open across midnight and a start after missed days, and checks the
# local store after each: install date, day-change timer, daily tasks and the
# sign-in series.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
seed=3

# One run at the given clock; the script's commands come on standard input,
# the output lines (one per "store") go to standard output.
run() {
    clock=$1 drive --bare || fail "run at $1 exited $?: $(log_tail)"
}

# Checks a store dump against "KEY=VALUE" pairs; "KEY=" means absent.
# With --only, the dump must hold exactly the keys given.
check() {
    python3 - "$@" <<'PY' || fail "store check failed (see above)"
import json, sys
args = sys.argv[1:]
only = args[0] == "--only"
if only: args = args[1:]
store = json.loads(args[0])
want = dict(a.split("=", 1) for a in args[1:])
bad = []
for k, v in want.items():
    got = store.get(k)
    if v == "" and got is not None: bad.append(f"{k} should be absent, holds {got!r}")
    elif v != "" and str(got) != v: bad.append(f"{k} = {got!r}, expected {v!r}")
if only:
    extra = sorted(set(store) - set(want))
    if extra: bad.append(f"unexpected keys {extra}")
for b in bad: print(b, file=sys.stderr)
sys.exit(1 if bad else 0)
PY
}

# Writes a string value between runs, as a screen of the game would (claiming a
# sign-in day, counting a task).
put() { store_put "$1" string "$2"; }

fresh=(LocalData_Task_100101=-1,0,100101,-1 LocalData_Task_100102=-1,0,100102,-1
       LocalData_Task_100103=-1,0,100103,-1 LocalData_Task_100104=-1,0,100104,-1
       LocalData_Task_100105=-1,0,100105,-1)

# First start: only the install date, the timer and the progress records.
s=$(printf 'frames 1\nstore\nquit\n' | run "2024-03-07 15:00:00")
check --only "$s" LocalData_InitTime=2024-03-07 LocalData_Timer=2024-03-07 "${fresh[@]}" \
    LocalData_Achive_1=1,1,10001,-1 LocalData_Achive_2=2,0,20001,-1 LocalData_Achive_3=3,0,30001,-1 \
    LocalData_Achive_4=4,0,40001,-1 LocalData_Achive_5=5,0,50001,-1 LocalData_Achive_6=6,0,60001,-1

# The next day: sign-in day 1 waits, and the first frame changes the day.
s=$(printf 'frames 1\nstore\nquit\n' | run "2024-03-08 09:00:00")
check "$s" LocalData_InitTime=2024-03-07 LocalData_Timer=2024-03-08 LocalData_SerialLogin=1 \
    LocalData_SignData=1,0,0,0,0,0,0 LocalData_LastLogin=2024-03-08 LocalData_FirstShare=0 "${fresh[@]}"

# Day 1 claimed: the day after, day 2 waits.
put LocalData_SignData 2,0,0,0,0,0,0
s=$(printf 'frames 1\nstore\nquit\n' | run "2024-03-09 09:00:00")
check "$s" LocalData_Timer=2024-03-09 LocalData_SerialLogin=2 LocalData_SignData=2,1,0,0,0,0,0 \
    LocalData_LastLogin=2024-03-09

# Day 2 claimed and a task counted; a run started late that day changes the day
# at midnight, not at start: tasks start again and day 3 waits.
put LocalData_SignData 2,2,0,0,0,0,0
put LocalData_Task_100101 -1,5,100101,-1
out=$(printf 'frames 1\nstore\nwait 15\nstore\nquit\n' | run "2024-03-09 23:59:50")
check "$(line 1 "$out")" LocalData_Timer=2024-03-09 LocalData_SerialLogin=2 \
    LocalData_Task_100101=-1,5,100101,-1
check "$(line 2 "$out")" LocalData_Timer=2024-03-10 LocalData_SerialLogin=3 \
    LocalData_SignData=2,2,1,0,0,0,0 LocalData_LastLogin=2024-03-10 "${fresh[@]}"

# Days missed: the series starts again at day 1. The run stays open: after
# that day change at start-up the next one comes at midnight, not 24 hours
# after the start.
put LocalData_SignData 2,2,2,0,0,0,0
out=$(printf 'frames 1\nstore\nclock "2024-03-13 23:59:58"\nwait 1\nstore\nwait 2\nstore\nquit\n' |
      run "2024-03-13 10:00:00")
check "$(line 1 "$out")" LocalData_InitTime=2024-03-07 LocalData_Timer=2024-03-13 LocalData_SerialLogin=1 \
    LocalData_SignData=1,0,0,0,0,0,0 LocalData_LastLogin=2024-03-13
check "$(line 2 "$out")" LocalData_Timer=2024-03-13
check "$(line 3 "$out")" LocalData_Timer=2024-03-14

echo "core_days: ok"
