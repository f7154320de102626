#!/usr/bin/env bash
# Builds a twelve-name package from the samples in examples/ with tornavela-build.
# Usage: scripts/build-example.sh [BUILD_DIR] [OUT_DIR] [OPTION ...]
# Further options go to the command as they are (--web DIR, --scorm FILE.zip).
# A Windows build's command (the windows preset's) runs under Wine: WINE names it, and the
# caller's WINEPREFIX and locale apply.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/dev}/bin/tornavela-build"
out="${2:-${TMPDIR:-/tmp}/tornavela-ejemplo}"

command=("$bin")
if [ -f "$bin.exe" ]; then
    command=("${WINE:-wine}" "$bin.exe")
fi

args=()
for pair in sol:SOL luna:LUNA casa:CASA perro:PERRO gato:GATO arbol:ÁRBOL coche:COCHE \
            flor:FLOR pez:PEZ pelota:PELOTA manzana:MANZANA estrella:ESTRELLA; do
    file="${pair%%:*}"
    args+=(--entry "examples/$file.gif" "examples/$file.wav" "${pair#*:}")
done
"${command[@]}" --out "$out" --count doce --package Ejemplos "${args[@]}" "${@:3}"
