#!/bin/bash
# Every chapter's first and last game-3 board won through the driver by
# dragging its stored solution (`game3_boards.py BINARY --all` plays all 1,500).
set -euo pipefail
exec python3 "$(dirname "$0")/game3_boards.py" "$1"
