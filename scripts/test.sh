#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: a normal build and one with
# AddressSanitizer and UndefinedBehaviorSanitizer. The command for Windows (preset windows,
# under Wine) is not run here yet: see the README's "Windows" section.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

for preset in dev asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
