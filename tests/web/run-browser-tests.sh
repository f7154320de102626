#!/usr/bin/env bash
# Builds the sample twelve-name package, its web version and its SCORM zip, and plays them in
# headless Chromium. The npm packages come from the committed lock file, installed into the
# build tree the first time and again whenever the lock file changes.
# Usage: run-browser-tests.sh BUILD_DIR SOURCE_DIR CHROMIUM
set -euo pipefail
build="$1"
source="$2"
chromium="$3"
here="$source/tests/web"
work="$build/web-tests"

mkdir -p "$work"
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$work/"
    (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
fi

rm -rf "$work/paquete" "$work/web" "$work/scorm" "$work/paquete.zip"
bash "$source/scripts/build-example.sh" "$build" "$work/paquete" >/dev/null
"$build/bin/tornavela-build" --from "$work/paquete" --web "$work/web" --scorm "$work/paquete.zip" \
    >/dev/null

export NODE_PATH="$work/node_modules"
export TORNAVELA_CHROMIUM="$chromium"
export TORNAVELA_WEB="$work/web"
export TORNAVELA_SCORM="$work/paquete.zip"
export TORNAVELA_SCREENSHOTS="$work/capturas"
export TORNAVELA_SCRATCH="$work"
cd "$here"
node --test --test-reporter=tap play.test.js
