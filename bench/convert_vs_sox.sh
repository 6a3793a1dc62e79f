#!/usr/bin/env bash
# Whole-process time of Sndwarp against sox on the same jobs: a 10-minute 16-bit 8 kHz
# wave file to u-law, A-law and OKI 32K ADPCM (sox's "vox", the same 4-bit OKI family),
# and a 10-minute 16-bit 44.1 kHz wave file to 8 kHz u-law.
# Prints the median of ROUNDS runs of each, in milliseconds, and Sndwarp's share of sox's.
#   bench/convert_vs_sox.sh [BUILD_DIR] [ROUNDS]     (default: build, 9)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
rounds=${2:-9}
bench=$build/bin/convert_bench
[ -x "$bench" ] || { echo "no $bench: build the project first" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is not installed (apt-get install sox)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Pink noise fills the whole band, so the rate converter's filter does all its work.
sox -n -r 8000 -b 16 -c 1 "$work/in8k.wav" synth 600 pinknoise vol 0.5
sox -n -r 44100 -b 16 -c 1 "$work/in44k.wav" synth 600 pinknoise vol 0.5

# Median wall time of a command over the rounds, in milliseconds (after one warm-up run).
median_ms() {
    "$@" >/dev/null
    local times=()
    for ((i = 0; i < rounds; i++)); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

compare() {
    local what=$1 ours theirs
    shift
    ours=$(median_ms "$bench" "$@")
    theirs=$(median_ms sox "${sox_args[@]}")
    printf '%-34s sndwarp %8s ms   sox %8s ms   ratio %s\n' "$what" "$ours" "$theirs" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
}

echo "medians of $rounds runs, whole process"
sox_args=("$work/in8k.wav" -t ul "$work/sox8k.ul")
compare "8 kHz 16-bit wave -> u-law" "$work/in8k.wav" 5 8 "$work/ours8k.ulw" 2 8
sox_args=("$work/in8k.wav" -t al "$work/sox8k.al")
compare "8 kHz 16-bit wave -> A-law" "$work/in8k.wav" 5 8 "$work/ours8k.alw" 3 8
sox_args=("$work/in8k.wav" -t vox "$work/sox8k.vox")
compare "8 kHz 16-bit wave -> OKI 32K" "$work/in8k.wav" 5 8 "$work/ours8k.o32" 7 8
sox_args=("$work/in44k.wav" -t ul -r 8000 "$work/sox44k.ul")
compare "44.1 kHz 16-bit wave -> 8 kHz u-law" "$work/in44k.wav" 5 44 "$work/ours44k.ulw" 2 8
