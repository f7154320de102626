#!/usr/bin/env bash
# How much more than copying its files the command takes to write a package: tornavela-build
# making the twelve-name sample package from ready GIF and WAV files (scripts/build-example.sh),
# against `cp -r` of the same finished folder followed by `sync` of its files (each flushed to
# the disk, as the command flushes what it writes). Runs are interleaved pairs, so that a
# disturbance of the machine falls on both alike; prints the medians of wall and CPU time
# (user + system) and their ratios (the goal: at most 1.5 on both).
#
# Usage: bench/command-vs-copy.sh [build folder] [pairs]
#   build folder  where tornavela-build was built (default: build/dev)
#   pairs         runs of each (default: 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
pairs=${2:-15}
[[ -x "$build/bin/tornavela-build" ]] || {
    echo "missing $build/bin/tornavela-build: cmake --build $build --target tornavela-build" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The finished folder that cp copies, made by the command itself.
bash scripts/build-example.sh "$build" "$work/finished" >/dev/null

TIMEFORMAT='%R %U %S'
# Wall and CPU seconds of one run of "$@", on one line.
timed() {
    local times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    awk '{ printf "%.4f %.4f\n", $1, $2 + $3 }' <<<"$times"
}

command_times=()
copy_times=()
for i in $(seq "$pairs"); do
    command_times+=("$(timed bash scripts/build-example.sh "$build" "$work/built$i")")
    copy_times+=("$(timed bash -c 'cp -r "$1" "$2" && sync "$2"/* "$2"' _ "$work/finished" "$work/copy$i")")
    # A bash starts the command too (build-example.sh); the copy's bash -c is its match.
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median; }
command_wall=$(column 1 "${command_times[@]}")
command_cpu=$(column 2 "${command_times[@]}")
copy_wall=$(column 1 "${copy_times[@]}")
copy_cpu=$(column 2 "${copy_times[@]}")

echo "$pairs pairs; medians in milliseconds (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
awk -v cw="$command_wall" -v cc="$command_cpu" -v pw="$copy_wall" -v pc="$copy_cpu" 'BEGIN {
    printf "tornavela-build:  wall %7.1f  cpu %7.1f\n", cw * 1000, cc * 1000
    printf "cp -r + sync:     wall %7.1f  cpu %7.1f\n", pw * 1000, pc * 1000
    printf "ratio:            wall %7.2f  cpu %7.2f  (goal: at most 1.5 on both)\n", cw / pw, cc / pc
}'
