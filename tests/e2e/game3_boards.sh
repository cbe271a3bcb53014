#!/bin/bash
# Every chapter's first and last game-3 board and a week of daily boards won
# through the driver by dragging their stored solutions (`game3_boards.py
# BINARY --all` plays all 1,500 checkpoints and 1,461 daily boards).
set -euo pipefail
exec python3 "$(dirname "$0")/game3_boards.py" "$1"
