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

# The libraries Debian has only for Linux, cross-built once from ../shared/vendor (a few
# minutes; kept in build/windows-libs while their sources do not change). A machine without
# those sources cannot build the command for Windows: it says so, and its tests are skipped.
vendor=${TORNAVELA_VENDOR:-$PWD/../shared/vendor}
if [ -f "$vendor/libzip-1.11.4.tar.xz" ] && [ -f "$vendor/libde265-1.0.15.tar.xz" ] &&
    [ -f "$vendor/libheif-1.17.6.tar.xz" ]; then
    TORNAVELA_VENDOR=$vendor bash scripts/build-windows-libs.sh build/windows-libs
    cmake --preset windows -DTORNAVELA_LINUX_BUILD_DIR="$PWD/build/dev"
    cmake --build --preset windows
    ctest --preset windows
else
    echo "Windows command's tests skipped: the sources of libzip, libde265 and libheif are not in $vendor (see its README)."
fi

bash scripts/fuzz.sh 15 1

# The wizard for Windows needs a Qt for Windows, which takes an hour to build and is never built
# here: TORNAVELA_QT_WINDOWS names one; else the one placed beside the project for every machine,
# else the one scripts/build-qt-windows.sh makes by default.
qt_windows_complete() {
    [ -x "$1/host/bin/qmake" ] && [ -f "$1/win/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$1/win/lib/cmake/Qt6Svg/Qt6SvgConfig.cmake" ]
}
qt_windows=""
if [ -n "${TORNAVELA_QT_WINDOWS:-}" ]; then
    candidates=("$TORNAVELA_QT_WINDOWS")
else
    candidates=("$PWD/../shared/qt-windows/6.8.0" "$PWD/build/qt-windows/6.8.0")
fi
for candidate in "${candidates[@]}"; do
    if qt_windows_complete "$candidate"; then
        qt_windows=$(cd "$candidate" && pwd)
        break
    fi
done
if [ -n "$qt_windows" ]; then
    echo "Windows wizard's tests with the Qt for Windows in $qt_windows"
    export TORNAVELA_QT_WINDOWS="$qt_windows"
    cmake --preset windows-gui -DTORNAVELA_LINUX_BUILD_DIR="$PWD/build/dev"
    cmake --build --preset windows-gui
    ctest --preset windows-gui
else
    echo "Windows wizard's tests skipped: no complete Qt for Windows (host/ and win/ with Widgets and Svg) in ${candidates[*]} (scripts/build-qt-windows.sh builds one)."
fi
