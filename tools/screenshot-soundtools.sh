#!/usr/bin/env bash
# Takes pictures of the Convert, Listen and recorder windows on a virtual X screen, for
# developers to check their layout. The pictures land in the folder given (default
# <build>/screenshots).
#   tools/screenshot-soundtools.sh [output folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLMAR_BUILD_DIR:-$top/build}
out=${1:-$build/screenshots}
. "$top/tools/screenshot-lib.sh"
take_pictures soundtools_screenshots "$build" "$out"
