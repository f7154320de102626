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
         share/tornavela/ca/Bien3.wav share/tornavela/gl/Estupend.wav \
         share/tornavela/eu/Bien3.wav share/tornavela/en/Estupend.wav \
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
[ -f "$prefix/lib/tornavela/tornavela-media-sound.so" ] || { echo "falta el módulo de conversión de sonidos"; exit 1; }
[ -f "$prefix/lib/tornavela/tornavela-media-heif.so" ] || { echo "falta el módulo de fotos HEIC"; exit 1; }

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
# A package in another language takes that language's praise from its folder of the data.
for language in ca gl eu en; do
    rm -rf "$out"
    "$prefix/bin/tornavela-build" --out "$out" --count dos --language "$language" \
        --entry "$source_dir/examples/sol.gif" "$source_dir/examples/sol.wav" SOL \
        --entry "$source_dir/examples/luna.gif" "$source_dir/examples/luna.wav" LUNA >/dev/null
    cmp "$out/Bien3.wav" "$source_dir/assets/stock/$language/Bien3.wav"
    cmp "$out/Estupend.wav" "$source_dir/assets/stock/$language/Estupend.wav"
done

# The package index's own type, the one the wizard looks for a player of; the wizard's entry
# does not claim it, or the desktop would take the wizard for the player.
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/tornavela.xml")
grep -qF "\"$type\"" "$source_dir/app/package_type.h" ||
    { echo "el asistente no busca el tipo «$type»"; exit 1; }
if grep -q "^MimeType=.*$type" "$prefix/share/applications/org.tornavela.Tornavela.desktop"; then
    echo "el asistente se ofrece para abrir «$type»"; exit 1
fi

# The type as file managers see it: shared-mime-info's database made from the installed tree
# (as the Debian package's trigger makes it), asked through GIO by name and first lines. A
# second data folder holds another program's "*.pac", a text type: where two types claim the
# name, the index's first lines decide.
for tool in update-mime-database gio; do
    command -v "$tool" >/dev/null || { echo "falta $tool: bash scripts/install-deps.sh"; exit 1; }
done
installed="$prefix/share:/usr/share"
other="$prefix/otro/share"
mkdir -p "$other/mime/packages" "$prefix/vacio"
cat >"$other/mime/packages/otro.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-otro-pac">
    <comment>Another program's list</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.pac"/>
  </mime-type>
</mime-info>
XML
# (update-mime-database says where a folder is not among XDG_DATA_DIRS.)
XDG_DATA_DIRS="$installed" update-mime-database "$prefix/share/mime"
XDG_DATA_DIRS="$other:$installed" update-mime-database "$other/mime"
files="$prefix/archivos"
mkdir -p "$files"
cp "$out/Nombres.pac" "$files/indice"
printf '120\r\nUna lista de la compra\r\nleche\r\n' >"$files/lista"
printf 'function FindProxyForURL(url, host) {\r\n    return "DIRECT";\r\n}\r\n' >"$files/proxy.pac"
while read -r dirs file expected; do
    seen=$(XDG_DATA_HOME="$prefix/vacio" XDG_DATA_DIRS="$dirs" GIO_USE_VFS=local \
               gio info -a standard::content-type "$file" |
           sed -n 's/^ *standard::content-type: //p')
    [ "$seen" = "$expected" ] || { echo "$file: «$seen», no «$expected»"; exit 1; }
done <<CASES
$installed $out/Nombres.pac $type
$installed $files/indice $type
$installed $files/lista text/plain
$other:$installed $out/Nombres.pac $type
$other:$installed $files/proxy.pac text/x-otro-pac
CASES
echo "instalación correcta"
