#!/usr/bin/env bash
# Builds the dialog picture program and runs it on a virtual X screen; the pictures of
# the function chooser and of some command dialogs land in the folder given (default
# build/screenshots).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLMAR_BUILD_DIR:-$top/build}
out=${1:-$build/screenshots}
. "$top/tools/screenshot-lib.sh"
take_pictures dialog_screenshots "$build" "$out"
