#!/usr/bin/env bash
# The Windows installer: made by cpack, 64-bit, installed silently under Wine into a folder
# with accents and a letter beyond Windows-1252; the installed command finds its stock files
# and builds a package; the uninstaller removes it all again.
# Usage: check-installer.sh BUILD_DIR SOURCE_DIR CPACK WINE   (WINEPREFIX etc. from the caller)
set -euo pipefail
build_dir="$1"
source_dir="$2"
cpack="$3"
wine="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build_dir/CPackConfig.cmake" -G NSIS -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; exit 1; }
installer=$(find "$work" -maxdepth 1 -name 'tornavela-*-win64.exe')
file "$installer" | grep -q 'PE32+ executable (GUI) x86-64' ||
    { echo "el instalador no es de 64 bits: $(file "$installer")"; exit 1; }

# What an interrupted earlier run left would make the installer run its uninstaller first.
name='Tornavela-Ñandú-Ω'
folder="$WINEPREFIX/drive_c/$name"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tornavela'
rm -rf "$folder"
"$wine" reg delete "$key" /f >/dev/null 2>&1 || true

# NSIS takes /D= last and unquoted, so the folder has no blank.
"$wine" "$installer" /S "/D=C:\\$name" </dev/null
for f in bin/tornavela-build.exe Uninstall.exe \
         share/tornavela/Bien3.wav share/tornavela/Estupend.wav \
         share/tornavela/Clipbrd.gif share/tornavela/Blkbrd.gif; do
    [ -f "$folder/$f" ] || { echo "falta $f en la instalación"; exit 1; }
done

out='C:\Paquetes de prueba\Canción Ω'
index=$("$wine" "C:\\$name\\bin\\tornavela-build.exe" --out "$out" --count dos \
    --entry "Z:$source_dir/examples/sol.gif" "Z:$source_dir/examples/sol.wav" SOL \
    --entry "Z:$source_dir/examples/luna.gif" "Z:$source_dir/examples/luna.wav" ÁRBOL </dev/null)
[ "$index" = "$out\\Nombres.pac"$'\r' ] || { echo "índice inesperado: $index"; exit 1; }
package="$WINEPREFIX/drive_c/Paquetes de prueba/Canción Ω"
cmp "$package/Bien3.wav" "$source_dir/assets/stock/Bien3.wav"
cmp "$package/Blkbrd.gif" "$source_dir/assets/stock/Blkbrd.gif"
cmp "$package/sol.gif" "$source_dir/examples/sol.gif"
rm -rf "$WINEPREFIX/drive_c/Paquetes de prueba"

# The uninstaller copies itself away and returns at once; the copy removes the folder.
"$wine" "$folder/Uninstall.exe" /S </dev/null
for _ in $(seq 60); do
    [ -e "$folder" ] || break
    sleep 0.5
done
[ ! -e "$folder" ] || { echo "la desinstalación deja $folder"; exit 1; }
if "$wine" reg query "$key" >/dev/null 2>&1; then
    echo "la desinstalación deja la clave $key"
    exit 1
fi
echo "instalador correcto"
