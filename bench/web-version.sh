#!/usr/bin/env bash
# The web version's figures for the sample twelve-name package: what writing it adds to the
# package's build (median of ten), its folder's size next to the package's, and the time from
# opening it to the first activity shown in headless Chromium (bench/web-first-activity.js).
# Run the browser tests once first (ctest -R web_version_plays): they install puppeteer-core.
# Usage: bench/web-version.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }
milliseconds() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N)
                 echo $(((end - start) / 1000000)); }

# The same build with and without the web version, in turns, so that a busy moment of the
# machine weighs on both; and the web version alone from the package, as --from makes it.
for run in $(seq 10); do
    rm -rf "$work/p" "$work/w" "$work/q" "$work/v"
    milliseconds bash scripts/build-example.sh "$build" "$work/p" >>"$work/build"
    milliseconds bash scripts/build-example.sh "$build" "$work/q" --web "$work/v" >>"$work/both"
    milliseconds "$build/bin/tornavela-build" --from "$work/p" --web "$work/w" >>"$work/from"
done
built=$(median <"$work/build")
both=$(median <"$work/both")
echo "package build: ${built} ms; with --web: ${both} ms" \
     "($(awk -v a="$both" -v b="$built" 'BEGIN { printf "%+.0f", 100 * (a - b) / b }') %);" \
     "--from DIR --web alone: $(median <"$work/from") ms"

package=$(du -sb "$work/p" | cut -f1)
folder=$(du -sb "$work/w" | cut -f1)
echo "package: ${package} bytes; web folder: ${folder} bytes" \
     "(+$(((folder - package) / 1024)) KiB)"

NODE_PATH="$build/web-tests/node_modules" node bench/web-first-activity.js "$work/w" \
    "$(command -v chromium)"
