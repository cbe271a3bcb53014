#!/bin/bash
# The meta-game screens end to end (see meta_flow.py).
set -euo pipefail
exec python3 "$(dirname "$0")/meta_flow.py" "$1"
