#!/bin/bash
# Pictures of the meta-game screens in both skins and every language (see meta_screens.py).
set -euo pipefail
exec python3 "$(dirname "$0")/meta_screens.py" "$1"
