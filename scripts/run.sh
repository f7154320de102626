#!/usr/bin/env bash
# Installs what is needed, builds the wizard, the command, the cue module and their data (the
# build preset "run"; scripts/test.sh builds the tests) and starts the wizard. Without a display,
# says so and builds a sample package with the command-line builder instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset run
cmake --build --preset run

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/dev/bin/tornavela
fi

echo "No hay pantalla (ni DISPLAY ni WAYLAND_DISPLAY): el asistente no puede abrirse."
echo "En su lugar, tornavela-build crea un paquete con las muestras de examples/:"
index=$(bash scripts/build-example.sh build/dev)
echo "Paquete creado: $index"
