#!/bin/bash
# A window drawn in software and with SDL's accelerated renderer shows the same screens (see renderers_match.py).
set -euo pipefail
exec python3 "$(dirname "$0")/renderers_match.py" "$1"
