#!/bin/bash
# Every game-3 checkpoint won through the driver by dragging its stored solution.
set -euo pipefail
exec python3 "$(dirname "$0")/game3_boards.py" "$1"
