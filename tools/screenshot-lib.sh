# Sourced by the screenshot scripts of the dialogs and the sound tools, which differ only
# in the picture program they build and run.

# Configures and builds the picture program `$1` in the folder `$2`, then runs it on a
# virtual X screen with the remaining arguments.
take_pictures() {
    local top build target
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    target=$1
    build=$2
    shift 2
    cmake -S "$top" -B "$build" -G Ninja >/dev/null
    cmake --build "$build" --target "$target"
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    chmod 700 "$XDG_RUNTIME_DIR"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$build/bin/$target" "$@"
}
