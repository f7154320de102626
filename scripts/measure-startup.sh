#!/usr/bin/env bash
# Measures how fast the wizard meets the user, on this machine, under a real X display:
#   1. start-up: from launching a process to its first window on screen, for the emptiest
#      Qt Widgets window and for the wizard's splash (the goal: the splash within 1.2 times
#      the empty window); an empty window shown by the wizard's own program, with all its
#      libraries loaded, tells how much of the difference is loading libraries;
#   2. moves: from a press to the next page on screen, round the opening and information
#      pages (the goal: under 50 ms).
#
# Usage: scripts/measure-startup.sh [build folder] [runs]
#   build folder  where speed_empty_window and speed_shell were built (default: build/dev)
#   runs          start-ups of each kind, and rounds of moves (default: 10)
# Without DISPLAY it starts its own Xvfb (packages xvfb and xauth).
set -euo pipefail

build=${1:-build/dev}
runs=${2:-10}
bin="$build/bin"
for program in speed_empty_window speed_shell; do
    if [[ ! -x "$bin/$program" ]]; then
        echo "missing $bin/$program: cmake --build $build --target speed_empty_window speed_shell" >&2
        exit 1
    fi
done

xvfb_pid=
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
    command -v Xvfb >/dev/null || { echo "Xvfb is needed: apt-get install xvfb xauth" >&2; exit 1; }
    # -displayfd lets Xvfb pick a free display and tell us which.
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -s "$fd_file" ]] && break
        sleep 0.1
    done
    [[ -s "$fd_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
fi
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

# Milliseconds from launching the program to the time it prints (its window on screen).
time_to_window() {
    local start shown
    start=$(date +%s%N)
    shown=$("$@" 2>/dev/null | tail -n1)
    awk -v s="$start" -v w="$shown" 'BEGIN { printf "%.1f\n", (w * 1000 - s) / 1e6 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Warm the file cache first, so neither kind pays for the first reading of the libraries.
time_to_window "$bin/speed_empty_window" >/dev/null
time_to_window "$bin/speed_shell" splash >/dev/null

empty=()
linked=()
splash=()
for _ in $(seq "$runs"); do
    # Interleaved, so that a disturbance of the machine falls on every kind alike.
    empty+=("$(time_to_window "$bin/speed_empty_window")")
    linked+=("$(time_to_window "$bin/speed_shell" empty)")
    splash+=("$(time_to_window "$bin/speed_shell" splash)")
done
empty_median=$(printf '%s\n' "${empty[@]}" | median)
linked_median=$(printf '%s\n' "${linked[@]}" | median)
splash_median=$(printf '%s\n' "${splash[@]}" | median)

echo "display $DISPLAY, $runs runs each; milliseconds from launch to the window on screen"
echo "empty window:                       ${empty[*]}"
echo "empty window, wizard's libraries:   ${linked[*]}"
echo "splash:                             ${splash[*]}"
awk -v e="$empty_median" -v l="$linked_median" -v s="$splash_median" 'BEGIN {
    printf "median: empty %.1f, empty with libraries %.1f, splash %.1f; ", e, l, s
    printf "splash / empty = %.2f (goal: at most 1.20)\n", s / e
}'
echo
echo "moves: press to next page on screen, $runs rounds (goal: under 50 ms)"
"$bin/speed_shell" moves "$runs" 2>/dev/null
