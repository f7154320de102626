#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the installed programs find
# their data: the command builds a package with the installed stock files, and every
# file the wizard reads or names at run time (cues, licence, samples) is where it looks.
set -euo pipefail
build_dir="$1"
source_dir="$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for f in bin/tornavela bin/tornavela-build \
         share/tornavela/Bien3.wav share/tornavela/Estupend.wav \
         share/tornavela/Clipbrd.gif share/tornavela/Blkbrd.gif \
         share/tornavela/IR_NEW.WAV share/tornavela/IR_END.WAV share/tornavela/IR_begin.WAV \
         share/tornavela/LICENSE \
         share/tornavela/ejemplos/sol.gif share/tornavela/ejemplos/sol.wav \
         share/tornavela/ejemplos/estrella.gif share/tornavela/ejemplos/estrella.wav \
         share/applications/org.tornavela.Tornavela.desktop \
         share/metainfo/org.tornavela.Tornavela.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.tornavela.Tornavela.svg \
         share/man/man1/tornavela.1.gz share/man/man1/tornavela-build.1.gz \
         share/doc/tornavela/copyright share/doc/tornavela/changelog.gz; do
    [ -f "$prefix/$f" ] || { echo "falta $f"; exit 1; }
done
# The cue player module, where the installed wizard looks for it (beside bin/, in lib/tornavela).
[ -f "$prefix/lib/tornavela/tornavela-sound.so" ] || { echo "falta el módulo de sonido"; exit 1; }

# Every sample that comes with the program, and nothing of their sources.
[ "$(ls "$prefix/share/tornavela/ejemplos" | wc -l)" = "$(ls "$source_dir"/examples/*.gif "$source_dir"/examples/*.wav | wc -l)" ] \
    || { echo "faltan ejemplos"; exit 1; }
cmp "$prefix/share/tornavela/LICENSE" "$source_dir/LICENSE"

out="$prefix/paquete"
index=$("$prefix/bin/tornavela-build" --out "$out" --count dos \
    --entry "$source_dir/examples/sol.gif" "$source_dir/examples/sol.wav" SOL \
    --entry "$source_dir/examples/luna.gif" "$source_dir/examples/luna.wav" LUNA)
[ "$index" = "$out/Nombres.pac" ] || { echo "índice inesperado: $index"; exit 1; }
cmp "$out/Bien3.wav" "$source_dir/assets/stock/Bien3.wav"
cmp "$out/Blkbrd.gif" "$source_dir/assets/stock/Blkbrd.gif"
echo "instalación correcta"
