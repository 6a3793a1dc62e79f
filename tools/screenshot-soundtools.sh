#!/usr/bin/env bash
# Takes pictures of the Convert, Listen and recorder windows on a virtual X screen, for
# developers to check their layout. The pictures land in the folder given (default
# <build>/screenshots).
#   tools/screenshot-soundtools.sh [output folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLMAR_BUILD_DIR:-$top/build}
out=${1:-$build/screenshots}
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target soundtools_screenshots
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$build/bin/soundtools_screenshots" "$out"
