#!/usr/bin/env bash
# Builds the sample twelve-name package, its web version, its SCORM zip and its single HTML
# file (alone in a folder of its own), the same package in Catalan and its web version, and a
# small package whose file names need escaping, and plays them in headless Chromium and, when
# given, Firefox ESR. The npm packages come from the committed lock file, installed into the
# build tree the first time and again whenever the lock file changes.
# Usage: run-browser-tests.sh BUILD_DIR SOURCE_DIR CHROMIUM [FIREFOX]
set -euo pipefail
build="$1"
source="$2"
chromium="$3"
firefox="${4:-}"
here="$source/tests/web"
work="$build/web-tests"

mkdir -p "$work"
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$work/"
    (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
fi

rm -rf "$work/paquete" "$work/web" "$work/scorm" "$work/paquete.zip" "$work/un-archivo" \
    "$work/raros" "$work/raros-web" "$work/capturas" "$work/paquet" "$work/web-ca"
bash "$source/scripts/build-example.sh" "$build" "$work/paquete" >/dev/null
mkdir "$work/un-archivo"
"$build/bin/tornavela-build" --from "$work/paquete" --web "$work/web" --scorm "$work/paquete.zip" \
    --web-file "$work/un-archivo/Doce nombres.html" >/dev/null
bash "$source/scripts/build-example.sh" "$build" "$work/paquet" --language ca --web "$work/web-ca" \
    >/dev/null

# Four names whose files carry "#", "%", an accent, blanks and quotes.
odd="$work/raros-fuentes"
rm -rf "$odd"
mkdir -p "$odd"
cp "$source/examples/sol.gif" "$odd/día#1.gif"
cp "$source/examples/sol.wav" "$odd/día#1.wav"
cp "$source/examples/luna.gif" "$odd/50%.gif"
cp "$source/examples/luna.wav" "$odd/50% luna.wav"
cp "$source/examples/casa.gif" "$odd/la casa 'de' Ana.gif"
cp "$source/examples/perro.gif" "$odd/<b>.gif"
cp "$source/examples/perro.wav" "$odd/perro.wav"
printf '%s\t%s\t%s\n' 'día#1.gif' 'día#1.wav' SOL '50%.gif' '50% luna.wav' LUNA \
    "la casa 'de' Ana.gif" - CASA '<b>.gif' perro.wav PERRO >"$odd/lista.txt"
"$build/bin/tornavela-build" --out "$work/raros" --package Raros --entries "$odd/lista.txt" \
    2>/dev/null >/dev/null
"$build/bin/tornavela-build" --from "$work/raros" --web "$work/raros-web" >/dev/null

export NODE_PATH="$work/node_modules"
export TORNAVELA_CHROMIUM="$chromium"
export TORNAVELA_WEB="$work/web"
export TORNAVELA_ODD_WEB="$work/raros-web"
export TORNAVELA_CATALAN_WEB="$work/web-ca"
export TORNAVELA_SCORM="$work/paquete.zip"
export TORNAVELA_WEB_FILE="$work/un-archivo/Doce nombres.html"
export TORNAVELA_SCREENSHOTS="$work/capturas"
export TORNAVELA_SCRATCH="$work"
if [ -n "$firefox" ]; then
    # A headless machine has no sound card: Firefox plays into ALSA's null device, or, for the
    # test of a machine without sound, into a device that does not exist.
    export TORNAVELA_FIREFOX="$firefox"
    export TORNAVELA_FIREFOX_HOME="$work/firefox-casa"
    export TORNAVELA_MUTE_HOME="$work/firefox-sin-sonido"
    mkdir -p "$TORNAVELA_FIREFOX_HOME" "$TORNAVELA_MUTE_HOME"
    printf 'pcm.!default { type null }\n' >"$TORNAVELA_FIREFOX_HOME/.asoundrc"
    printf 'pcm.!default { type hw card 99 }\n' >"$TORNAVELA_MUTE_HOME/.asoundrc"
fi
cd "$here"
node --test --test-reporter=tap play.test.js
