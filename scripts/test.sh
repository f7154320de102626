#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: a normal build, one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the command for Windows (preset windows,
# cross-built with MinGW-w64 and tested under Wine), whose sample package is compared byte for
# byte with the one of the normal build's command; then each libFuzzer target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

for preset in dev asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

cmake --preset windows -DTORNAVELA_LINUX_BUILD_DIR="$PWD/build/dev"
cmake --build --preset windows
ctest --preset windows

bash scripts/fuzz.sh
