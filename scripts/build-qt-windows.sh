#!/usr/bin/env bash
# Builds the Qt for Windows the wizard's Windows build links against: Qt 6.8.0's qtbase and
# qtsvg from ../shared/vendor/qt-6.8.0-src.tar.xz, cross-built on Debian 12 with MinGW-w64
# (posix threads).
#   host:  Qt's host tools (moc, rcc, uic, ...) for Linux, into PREFIX/host
#   win:   Core, Gui, Widgets, Test, the Windows and minimal platform plugins (the offscreen one
#          needs FreeType, left out), the GIF, JPEG and ICO image plugins (bundled zlib, libpng,
#          libjpeg, HarfBuzz, PCRE2), into PREFIX/win, with the compiler's DLLs beside Qt's
#   svg:   Qt SVG, into PREFIX/win
#   libs:  libzip, libde265 and libheif (scripts/build-windows-libs.sh), into PREFIX/win
# Usage: build-qt-windows.sh [PREFIX] [stage...]
#   PREFIX defaults to build/qt-windows/6.8.0 in the repository; stages to: host win svg libs.
#   J=N sets the parallel jobs (default: the number of cores). About an hour on two cores.
# Then: TORNAVELA_QT_WINDOWS=PREFIX cmake --preset windows-gui
#
# Two mends to Qt's build with Debian 12's MinGW-w64 (10.0):
# - GCC 12 for MinGW stops with an internal compiler error (i386_pe_seh_unwind_emit) when Qt
#   adds -mshstk -fcf-protection=full: Intel CET and stack-clash protection are turned off. Its
#   -fstack-protector-strong needs libssp, linked statically so that no libssp-0.dll travels.
# - The Windows platform plugin's UI Automation (what screen readers read) needs interfaces that
#   MinGW-w64 10's headers lack (ISelectionProvider, IValueProvider, ...) and one of its headers
#   names a parameter "new". Qt 6.4 carried its own declarations of these for MinGW, which
#   Debian installs with qt6-base-private-dev: a uiautomation.h in the build's own include
#   folder, found before MinGW's, adds those that are missing (Qt looks UIAutomationCore.dll's
#   functions up at run time, so no import library is needed).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
Q=${1:-$repo/build/qt-windows/6.8.0}
[ $# -gt 0 ] && shift
Q=$(mkdir -p "$Q" && cd "$Q" && pwd)
stages=${*:-host win svg libs}
J=${J:-$(nproc)}
tarball=${QT_SOURCE_TARBALL:-$repo/../shared/vendor/qt-6.8.0-src.tar.xz}

bash "$repo/scripts/install-deps.sh" qt-windows

SRC=$Q/src
if [ ! -d "$SRC/qtbase-6.8.0" ]; then
    mkdir -p "$SRC" && tar -xJf "$tarball" -C "$SRC"
fi

TC=$Q/mingw-toolchain.cmake
cat > "$TC" <<'TCEOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TCEOF

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
        -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF)
# CMake's default standard libraries for MinGW, kept when libssp is added to them
winlibs="-lkernel32 -luser32 -lgdi32 -lwinspool -lshell32 -lole32 -loleaut32 -luuid -lcomdlg32 -ladvapi32"

# The UI Automation declarations MinGW-w64 10 lacks, from Qt 6.4's own for MinGW.
write_uiautomation_header() {
    local include=$1 private
    private=$(ls -d /usr/include/x86_64-linux-gnu/qt6/QtGui/6.*/QtGui/private | head -n 1)
    mkdir -p "$include"
    sed 's/VARIANT old, VARIANT new)/VARIANT oldValue, VARIANT newValue)/' \
        /usr/share/mingw-w64/include/uiautomationcoreapi.h > "$include/uiautomationcoreapi.h"
    {
        echo '#pragma once'
        echo '#include_next <uiautomation.h>'
        # The enumerations and the point MinGW's headers do not have; CaretPosition Qt declares
        # itself.
        awk '/^(enum|struct) / { name = $2; keep = (name != "NavigateDirection" && name != "ProviderOptions" && name != "CaretPosition" && name != "UiaRect") }
             /^(enum|struct) /, /^};/ { if (keep) print }' "$private/uiatypes_p.h"
        echo 'typedef void *UIA_HWND;'
        # The identifiers, those MinGW's headers already define left as they are.
        for ids in uiaeventids uiacontroltypeids uiapatternids uiapropertyids uiaattributeids; do
            sed -n 's/^#define \(UIA_[A-Za-z0-9_]*\) *\(.*\)$/#ifndef \1\n#define \1 \2\n#endif/p' \
                "$private/${ids}_p.h"
        done
        echo "#include \"$private/uiaserverinterfaces_p.h\""
        echo 'extern "C" HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *,'
        echo '    enum NotificationKind, enum NotificationProcessing, BSTR, BSTR);'
    } > "$include/uiautomation.h"
}

for s in $stages; do
    case $s in
    host) # tools only: no Gui or Widgets needed on the build machine
        cmake -S "$SRC/qtbase-6.8.0" -B "$Q/build-host" "${common[@]}" -DCMAKE_INSTALL_PREFIX="$Q/host" \
            -DFEATURE_gui=OFF -DFEATURE_widgets=OFF -DFEATURE_testlib=OFF -DFEATURE_opengl=OFF
        cmake --build "$Q/build-host" -j "$J"
        cmake --install "$Q/build-host" ;;
    win)
        # OpenGL stays: the Windows platform plugin names its context even without it.
        cmake -S "$SRC/qtbase-6.8.0" -B "$Q/build-win" "${common[@]}" -DCMAKE_INSTALL_PREFIX="$Q/win" \
            -DCMAKE_TOOLCHAIN_FILE="$TC" -DQT_HOST_PATH="$Q/host" \
            -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_accessibility=ON \
            -DFEATURE_opengl=ON -DFEATURE_xml=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF \
            -DFEATURE_intelcet=OFF -DFEATURE_stack_clash_protection=OFF \
            -DFEATURE_gif=ON -DFEATURE_jpeg=ON -DFEATURE_ico=ON \
            "-DCMAKE_C_STANDARD_LIBRARIES=-l:libssp.a $winlibs" "-DCMAKE_CXX_STANDARD_LIBRARIES=-l:libssp.a $winlibs" \
            -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
            -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
        write_uiautomation_header "$Q/build-win/include"
        cmake --build "$Q/build-win" -j "$J"
        # Qt's DLLs need the compiler's, which the project's build puts beside its programs.
        cmake --install "$Q/build-win" ;;
    svg)
        # Qt's modules are built with qtbase's stack protector, hence libssp again.
        "$Q/win/bin/qt-cmake" -S "$SRC/qtsvg-6.8.0" -B "$Q/build-svg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
            "-DCMAKE_C_STANDARD_LIBRARIES=-l:libssp.a $winlibs" "-DCMAKE_CXX_STANDARD_LIBRARIES=-l:libssp.a $winlibs"
        cmake --build "$Q/build-svg" -j "$J"
        cmake --install "$Q/build-svg" ;;
    libs)
        J=$J bash "$repo/scripts/build-windows-libs.sh" "$Q/win" ;;
    *)
        echo "build-qt-windows.sh: unknown stage $s (host, win, svg, libs)" >&2
        exit 2 ;;
    esac
done
echo "Qt for Windows in $Q: TORNAVELA_QT_WINDOWS=$Q cmake --preset windows-gui"
