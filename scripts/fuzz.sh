#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each from its seed corpus for the given seconds, 15 by default (two minutes in all),
# from a fixed random seed when one is given as the second argument (scripts/test.sh gives one,
# so that a clean checkout explores the same inputs on every run).
# The media decoders' targets (libheif, FFmpeg, opencore-amr) come with the media intake, which
# the preset builds.
# What the fuzzers find goes to a scratch corpus in build/fuzz/corpus, so the seeds in
# fuzz/corpus stay as committed; a crash leaves its input in build/fuzz, prints it in base64 (so
# that a machine's log is enough to keep it as a seed) and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
seed=()
[ -n "${2:-}" ] && seed=(-seed="$2")

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in package_reader journal entries media_probes web_version_list draft heif_decode \
    sound_decode; do
    corpus=build/fuzz/corpus/$target
    log=build/fuzz/$target.log
    mkdir -p "$corpus"
    echo "fuzz_$target: $seconds s"
    if ! LSAN_OPTIONS=suppressions=fuzz/lsan.supp build/fuzz/bin/fuzz_$target -max_total_time="$seconds" "${seed[@]}" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=build/fuzz/ -print_final_stats=1 "$corpus" "fuzz/corpus/$target" \
        >"$log" 2>&1; then
        cat "$log"
        for crash in build/fuzz/crash-* build/fuzz/leak-* build/fuzz/timeout-* build/fuzz/oom-*; do
            [ -f "$crash" ] || continue
            echo "$crash, in base64:"
            base64 "$crash"
        done
        exit 1
    fi
    grep -E "^stat::number_of_executed_units|^Done" "$log" || true
done
