#!/usr/bin/env bash
# Builds the browser build into build-web/ (or $WEB_DIR): the libraries from
# Debian's source packages (scripts/web_libs.sh, cached), then the game with
# Debian's emscripten. The assets come from the desktop build in build/ (or
# $BUILD_DIR), whose tools make them: run scripts/setup.sh first (make web does).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath -m "${BUILD_DIR:-build}")
WEB_DIR=$(realpath -m "${WEB_DIR:-build-web}")
export NODE_PATH=/usr/share/nodejs  # emscripten's JavaScript optimizer needs Debian's acorn
[ -d "$BUILD_DIR/assets" ] || { echo "web.sh: no desktop build in $BUILD_DIR (run scripts/setup.sh)" >&2; exit 1; }
WEB_LIBS=$WEB_DIR/libs scripts/web_libs.sh
emcmake cmake -S . -B "$WEB_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DTD_HOST_BUILD="$BUILD_DIR" >/dev/null
cmake --build "$WEB_DIR" -j"$(nproc)"
