#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: a normal build, one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the command for Windows (preset windows,
# cross-built with MinGW-w64 and tested under Wine), whose sample package is compared byte for
# byte with the one of the normal build's command; then each libFuzzer target for a short while;
# then, given a Qt for Windows, the wizard for Windows under Wine.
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

# The wizard for Windows needs a Qt for Windows, which takes an hour to build and is never built
# here: scripts/build-qt-windows.sh makes one, and TORNAVELA_QT_WINDOWS names it.
if [ -n "${TORNAVELA_QT_WINDOWS:-}" ] && [ -d "$TORNAVELA_QT_WINDOWS/host" ] &&
    [ -d "$TORNAVELA_QT_WINDOWS/win" ]; then
    export TORNAVELA_QT_WINDOWS
    cmake --preset windows-gui
    cmake --build --preset windows-gui
    ctest --preset windows-gui
else
    echo "Windows wizard's tests skipped: no Qt for Windows in TORNAVELA_QT_WINDOWS (scripts/build-qt-windows.sh builds one)."
fi
