#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tornavela.
# Packages already present are skipped, so a second run installs nothing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    libfontconfig-dev libcli11-dev libgtest-dev googletest libbenchmark-dev libutf8proc-dev
    fonts-cantarell appstream desktop-file-utils dpkg-dev file lintian scdoc
    # the package index's file type in the install test
    shared-mime-info libglib2.0-bin
    libsndfile1-dev libsamplerate0-dev libespeak-ng-dev espeak-ng-data qt6-image-formats-plugins
    # the media benchmark's references, run as programs
    imagemagick sox libsox-fmt-mp3
    # the command for Windows: cross compiler, Wine to test it, makensis for its installer
    g++-mingw-w64-x86-64-posix wine wine64 nsis
    # fuzzing the readers (scripts/fuzz.sh)
    clang libfuzzer-14-dev
    # the web version: MIDI rendered to WAV, the SCORM zip, and the browser its tests drive
    libfluidsynth-dev timgm6mb-soundfont libzip-dev chromium
)
# The browser tests' npm packages are installed with npm; a Node.js from elsewhere (NodeSource)
# brings its own npm, and Debian's npm would clash with it.
if ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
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
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
