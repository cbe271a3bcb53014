#!/bin/bash
# Game 1 on a known saved board: the hammer on cell 0 clears its row and
# column, the star clears every cell of the tapped number, the pause window's
# continue and restart, a process killed in the middle of a chain that
# resumes the same board, incoming numbers and score with every cell filled,
# and a restart that disarms an armed prop.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
seed=5

# Through the menu: the saved run opens directly on the game list's game
# face; its return button pauses, and touches reach it once the splash is over.
run() { { printf 'until G001 5\nwait 3.2\n'; cat; } | drive; }
# Straight after the saved game shows, before anything of it has run on.
resume() { { printf 'until G001 5\n'; cat; } | drive; }

# A checkerboard of 1s and 2s (no group of three), five incoming 1s, 1000
# diamonds, the guide done and game 1 as the saved run.
board="1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1"
seed_store() {
    store_put LocalData_Diamond int 1000 LocalData_guide_game0102 int 1 LocalData_GameId int 1 \
        LocalData_OldGame string "$board" LocalData_OldLife string 1,1,1,1,1 \
        LocalData_OldScore string 40,0,0 LocalData_InitTime string 2025-01-01
}
cells_of() { IFS=, read -ra cells <<<"$(json_get "$1" LocalData_OldGame)"; }

# 1. Hammer on cell 0: the flight ends after 1.6 s, the fall 0.5 s later.
seed_store
out=$(run <<'S'
frames 3
tree blood_0
tap item2
tap block_0
wait 1.7
store
wait 1.5
store
S
) || fail "hammer run failed"
grep -q '"text":"+1"' <<<"$(line 1 "$out")" || fail "slot 0 does not show +1"
mid=$(line 2 "$out")
after=$(line 3 "$out")
cells_of "$mid"
for c in 0 1 2 3 4 5 10 15 20; do [[ ${cells[$c]} == 0 ]] || fail "hammer left cell $c at ${cells[$c]}"; done
for c in 6 7 8 9 11 12; do [[ ${cells[$c]} != 0 ]] || fail "hammer cleared cell $c"; done
[[ $(json_get "$mid" LocalData_Diamond) == 800 ]] || fail "hammer cost: $(json_get "$mid" LocalData_Diamond) left"
cells_of "$after"
for c in "${cells[@]}"; do (( c > 0 )) || fail "board not refilled after the hammer: $(json_get "$after" LocalData_OldGame)"; done

# 2. Star on a 2 (cell 1): every 2 goes, the 1s stay (the flight ends after 1.5 s).
rm -rf "$data"/*; seed_store
out=$(run <<'S'
frames 3
tap item3
tap block_1
wait 1.7
store
S
) || fail "star run failed"
cells_of "$out"
for i in "${!cells[@]}"; do
    if (( i % 2 == 1 )); then [[ ${cells[$i]} == 0 ]] || fail "star left a 2 in cell $i"
    else [[ ${cells[$i]} == 1 ]] || fail "star touched the 1 in cell $i"; fi
done
[[ $(json_get "$out" LocalData_Diamond) == 700 ]] || fail "star cost: $(json_get "$out" LocalData_Diamond) left"

# 3. Pause: continue closes it, restart deals a new board with score 0,
#    the back key closes the pause window.
rm -rf "$data"/*; seed_store
out=$(run <<'S'
frames 3
tap m_btn_return
until pause 1
text m_lb_score_value
tap m_btn_continue
frames 2
tap m_btn_return
wait 0.5
back
frames 2
tap m_btn_return
wait 0.5
tap m_btn_refresh
frames 5
store
tree dialogs
S
) || fail "pause run failed"
[[ $(line 1 "$out") == '"40"' ]] || fail "pause shows $(line 1 "$out")"
store=$(line 2 "$out")
[[ $(json_get "$store" LocalData_OldScore) == 0,* ]] || fail "restart kept the score"
[[ $(json_get "$store" LocalData_OldGame) != "$board" ]] || fail "restart kept the board"
grep -q '"name":"pause"' <<<"$(line 3 "$out")" && fail "a pause window is still open"

# 4. Kill in the middle of a chain: +1 on cell 12 merges five cells (80
#    points) and the slide is cut short; the next start resumes a full board
#    with the score and the incoming numbers the merge saved.
rm -rf "$data"/*; seed_store
out=$(run <<'S'
frames 3
tap block_12
frames 16
store
kill
S
) || true
killed=$(tail -1 <<<"$out")
[[ $(json_get "$killed" LocalData_OldScore) == 120,* ]] || fail "merge before the kill scored $(json_get "$killed" LocalData_OldScore)"
cells_of "$killed"
[[ ${cells[12]} == 3 ]] || fail "merge target holds ${cells[12]}"
out=$(resume <<'S'
frames 3
store
text txt_score
tree gameBox
S
) || fail "resume run failed"
resumed=$(line 1 "$out")
cells_of "$resumed"
for c in "${cells[@]}"; do (( c > 0 )) || fail "resumed board has an empty cell: $(json_get "$resumed" LocalData_OldGame)"; done
[[ $(json_get "$resumed" LocalData_OldScore) == 120,* ]] || fail "resumed score $(json_get "$resumed" LocalData_OldScore)"
[[ $(json_get "$resumed" LocalData_OldLife) == "$(json_get "$killed" LocalData_OldLife)" ]] || fail "incoming numbers changed on resume"
[[ $(line 2 "$out") == '"120"' ]] || fail "score shown after resume: $(line 2 "$out")"
python3 - "$(line 3 "$out")" "$(json_get "$resumed" LocalData_OldGame)" <<'PY' || fail "block views differ from the resumed board"
import json, sys
tree = json.loads(sys.argv[1]); board = sys.argv[2].split(",")
shown = {}
for b in tree["children"]:
    if b["active"] and b["name"].startswith("block_"):
        shown[int(b["name"][6:])] = next(c["text"] for c in b["children"] if c["name"] == "txt_number")
ok = all(shown.get(i) == board[i] for i in range(25)) and len(shown) == 25
sys.exit(0 if ok else 1)
PY
# 5. Restart from the pause window (the back key) with the hammer armed: the
#    prop is disarmed, so the first tap on the new board places a number and
#    the purse keeps its diamonds.
rm -rf "$data"/*; seed_store
out=$(run <<'S'
frames 3
tap item2
back
until pause 1
tap m_btn_refresh
frames 5
tap block_0
wait 2.5
store
S
) || fail "restart with an armed prop failed"
[[ $(json_get "$out" LocalData_Diamond) == 1000 ]] || fail "the armed hammer fired after the restart: $(json_get "$out" LocalData_Diamond) diamonds left"
[[ $(json_get "$out" LocalData_OldLife) != 1,1,1,1,1 || $(json_get "$out" LocalData_OldScore) != 0,* ]] || fail "the first tap after the restart placed no number"
echo "game1_props: ok"
