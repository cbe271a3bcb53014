#!/bin/bash
# Game 1 from a fresh store: the first-game guide (a drop on cell 12 merges
# six 2s into a 3 for 100 points), play until the continue window opens,
# continue by video through the advert simulator, lose again, decline, and
# check the result dialog and the store. Every run after the first resumes
# the saved board, so play goes on across runs until a window opens.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_setup "$@"
seed=11

# The game-1 screen alone: a bare start that opens it, as the game list would.
run() { { echo "open Prefabs/G001"; cat; } | drive --bare; }

# 1. The guide: the only slot-0 number floats 100 units above the finger, so
#    the finger goes 100 units below the centre cell (0, 60).
out=$(run <<'S'
frames 3
tree m_mask
drag -230 -380 0 -40 10
frames 15
store
S
) || fail "guide run failed"
mask=$(line 1 "$out")
store=$(line 2 "$out")
grep -q '"active":true' <<<"$mask" || fail "guide mask not shown: $mask"
[[ $(json_get "$store" LocalData_guide_game0102) == 1 ]] || fail "guide flag not stored"
[[ $(json_get "$store" LocalData_OldScore) == 100,* ]] || fail "guide merge scored $(json_get "$store" LocalData_OldScore)"
board=$(json_get "$store" LocalData_OldGame)
IFS=, read -ra cells <<<"$board"
[[ ${cells[12]} == 3 ]] || fail "cell 12 holds ${cells[12]} after the guide merge ($board)"
for c in 7 11 13 16 18; do [[ ${cells[$c]} == 0 ]] || fail "group cell $c not emptied ($board)"; done

# Taps on the top two rows only: they never land on a dialog button, so a tap
# that arrives after a window opened does nothing.
play_until_window() {
    local rest=$1 i
    for i in $(seq 0 150); do
        local cell=$(( 15 + (i * 7) % 10 ))
        local x=$(( (cell % 5) * 120 - 240 )) y=$(( (cell / 5) * 120 - 180 ))
        if out=$(run <<S
wait 1
tap-at $x $y
wait 2
until finish 0.05
$rest
S
); then
            echo "$out"
            return 0
        fi
    done
    fail "no continue window after 150 taps"
}

# 2. Lost: continue by video; the simulator counts down five seconds.
out=$(play_until_window "host answer simulate
wait 0.5
tap m_btn_continue
frames 2
until ADSimulator 1
text m_timer
wait 5.5
store")
timer=$(line 1 "$out")
store=$(line 2 "$out")
[[ $timer == '"5"' ]] || fail "simulator shows $timer"
[[ $(json_get "$store" LocalData_GameId) == 1 ]] || fail "continue did not restore the saved game"
life=$(json_get "$store" LocalData_OldLife)
[[ $life != 0,0,0,0,0 ]] || fail "continue left no incoming numbers"

# 3. Lost again: decline once the button has grown in, then the result dialog.
out=$(play_until_window "wait 2.5
tap m_btn_no
until G00102 2
frames 30
text m_txt_score_value
text m_txt_needGEM
store")
score_text=$(line 1 "$out")
need=$(line 2 "$out")
store=$(line 3 "$out")
[[ $need == '"100"' ]] || fail "result dialog asks $need diamonds"
[[ $(json_get "$store" LocalData_GameId) == 0 ]] || fail "result dialog left a saved game"
[[ $(json_get "$store" LocalData_OldScore) == 0,* ]] || fail "game-1 score slot not cleared"
record=$(json_get "$store" LocalData_Record_Score)
best=${record%%,*}
shown=$(tr -d '",' <<<"$score_text")
[[ $shown == "$best" ]] || fail "result shows $score_text, record is $best"
(( best > 100 )) || fail "record $best not above the guide's 100"
echo "game1_play: ok (score $best)"
