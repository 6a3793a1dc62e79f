#!/usr/bin/env bash
# Builds the dialog picture program and runs it on a virtual X screen; the pictures of
# the function chooser and of some command dialogs land in the folder given (default
# build/screenshots).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLMAR_BUILD_DIR:-$top/build}
out=${1:-$build/screenshots}
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target dialog_screenshots
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$build/bin/dialog_screenshots" "$out"
