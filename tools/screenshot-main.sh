#!/bin/sh
# Takes a picture of the main window with an application loaded, on a virtual screen,
# for developers to check the look (menus, column header, aligned columns).
#   tools/screenshot-main.sh [build folder] [picture]
set -eu
build=${1:-build}
picture=${2:-main-window.png}
cmake --build "$build" --target main_window_screenshot
QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$build/bin/main_window_screenshot" "$picture"
echo "$picture"
