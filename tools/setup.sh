#!/usr/bin/env bash
# Installs what is missing, then builds the editor and starts it ("run") or builds
# everything and runs every test ("test").
set -euo pipefail
mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLMAR_BUILD_DIR:-$top/build}

packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
  qt6-qpa-plugins gstreamer1.0-plugins-good
  libgtest-dev libbenchmark-dev
  pulseaudio pulseaudio-utils poppler-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages; as root run:"
    echo "  $line"
    exit 1
  fi
  # A fresh machine takes several minutes here; apt's own lines show how far it is.
  echo "Installing ${#missing[@]} packages: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

echo "Configuring in $build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

case "$mode" in
  run)
    # The editor target brings what it loads at run time: the conversion library, the
    # help, the recorder's templates and the About sound; tests and benchmarks wait.
    cmake --build "$build" -j "$(nproc)" --target Tolmar
    exec "$build/bin/Tolmar"
    ;;
  test)
    cmake --build "$build" -j "$(nproc)"
    # Widget tests run headless; sound tests start their own private sound server.
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    trap 'rm -rf "$runtime"' EXIT
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
