#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tornavela; with "run", only those
# needed to build and run the wizard and the command; with "qt-windows", only those
# scripts/build-qt-windows.sh needs.
# Packages already present are skipped, so a second run installs nothing.
set -euo pipefail

# What building and running the wizard and the command needs (scripts/run.sh asks for these
# alone: install-deps.sh run).
packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    # the wizard's translations (lrelease, lupdate)
    qt6-l10n-tools
    libfontconfig-dev libcli11-dev libutf8proc-dev fonts-cantarell
    libsndfile1-dev libespeak-ng-dev espeak-ng-data qt6-image-formats-plugins
    # phones' sounds and videos (FFmpeg), iPhone photos and AVIF (libheif)
    libavformat-dev libavcodec-dev libswresample-dev libheif-dev
    # AMR voice notes with silence compression, which FFmpeg's own decoder does not read
    libopencore-amrnb-dev
    # the web version: MIDI rendered to WAV, the SCORM zip
    libfluidsynth-dev timgm6mb-soundfont libzip-dev
)
if [ "${1:-}" = qt-windows ]; then
    # Qt's own UI Automation declarations for MinGW come from Qt 6.4's private headers.
    # libzip, libde265 and libheif for Windows need MinGW's zlib.
    packages=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix xz-utils qt6-base-private-dev
        libz-mingw-w64-dev)
elif [ "${1:-}" != run ]; then
    packages+=(
        # tests, benchmarks, manual pages, the naming check
        libgtest-dev googletest libbenchmark-dev scdoc clang-tidy
        appstream desktop-file-utils dpkg-dev file lintian
        # the package index's file type in the install test
        shared-mime-info libglib2.0-bin
        # the media benchmark's references, run as programs (also what the media fixtures
        # were made with)
        imagemagick sox libsox-fmt-mp3 ffmpeg libheif-examples
        # the command for Windows: cross compiler, Wine to test it, makensis for its installer,
        # MinGW's zlib under its own libzip (scripts/build-windows-libs.sh)
        g++-mingw-w64-x86-64-posix wine wine64 nsis libz-mingw-w64-dev
        # Wine's Media Foundation decodes through the host's GStreamer: MP3, FLAC and WAV
        # (good), WMA's container (ugly), ADPCM (bad), AAC and WMA (libav)
        gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
        gstreamer1.0-plugins-bad gstreamer1.0-libav
        # fuzzing the readers (scripts/fuzz.sh)
        clang libfuzzer-14-dev
        # the browsers the web version's tests drive
        chromium firefox-esr
        # the SCORM zip's manifest checked against its schemas, and the zip unpacked as a
        # platform unpacks it
        libxml2-utils unzip
        # the wizard driven by the keyboard alone (tests/gui/drive-wizard.sh): a virtual X
        # display, a window manager that gives the new windows the focus, the keys, the
        # windows' properties (xprop, in x11-utils); imagemagick above takes the screenshots
        xvfb openbox xdotool x11-utils
    )
    # The browser tests' npm packages are installed with npm; a Node.js from elsewhere
    # (NodeSource) brings its own npm, and Debian's npm would clash with it.
    if ! command -v npm >/dev/null 2>&1; then
        packages+=(nodejs npm)
    fi
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Instalando: ${missing[*]}"
# A fresh machine often has its unattended upgrades holding dpkg's lock: apt waits for it
# (DPkg::Lock::Timeout) instead of failing at once. The environment goes through sudo by env.
apt_get() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
# apt-get update's lock on the package lists is not one the timeout waits for: tried again.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    apt_get update -qq && break
    [ "$attempt" -eq 10 ] && exit 1
    echo "apt-get update failed (attempt $attempt); trying again in 30 s" >&2
    sleep 30
done
apt_get install -y -qq --no-install-recommends "${missing[@]}"
