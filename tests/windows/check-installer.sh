#!/usr/bin/env bash
# The Windows installer: made by cpack, 64-bit, installed silently under Wine into a folder
# with accents and a letter beyond Windows-1252; the installed command finds its stock files
# and builds a package; with the wizard, its files and shortcuts are there too; the uninstaller
# removes it all again.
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

# With the wizard: the program with what it runs with (Qt, its plugins and Spanish texts, the
# typeface), its Start menu entry and its desktop shortcut, named in Spanish.
wizard=()
shortcuts=()
if [ -f "$build_dir/bin/tornavela.exe" ]; then
    wizard=(bin/tornavela.exe lib/tornavela/tornavela-sound.dll lib/tornavela/tornavela-media-sound.dll
            bin/qt.conf bin/Qt6Core.dll bin/Qt6Widgets.dll
            bin/Qt6Svg.dll bin/libstdc++-6.dll bin/plugins/platforms/qwindows.dll
            bin/plugins/imageformats/qgif.dll bin/plugins/imageformats/qjpeg.dll
            bin/translations/qtbase_es.qm share/tornavela/fonts/Cantarell-Regular.otf
            share/tornavela/fonts/Cantarell-Bold.otf share/tornavela/ejemplos/sol.gif)
    menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tornavela"
    shortcuts=("$menu/Tornavela.lnk" "$menu/Desinstalar Tornavela.lnk"
               "$WINEPREFIX/drive_c/users/Public/Desktop/Tornavela.lnk")
fi

# NSIS takes /D= last and unquoted, so the folder has no blank.
"$wine" "$installer" /S "/D=C:\\$name" </dev/null
for f in bin/tornavela-build.exe Uninstall.exe \
         share/tornavela/Bien3.wav share/tornavela/Estupend.wav \
         share/tornavela/Clipbrd.gif share/tornavela/Blkbrd.gif \
         share/tornavela/ca/Bien3.wav share/tornavela/gl/Bien3.wav \
         share/tornavela/eu/Estupend.wav share/tornavela/en/Estupend.wav "${wizard[@]}"; do
    [ -f "$folder/$f" ] || { echo "falta $f en la instalación"; exit 1; }
done
for link in "${shortcuts[@]}"; do
    [ -f "$link" ] || { echo "falta el acceso directo $link"; exit 1; }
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
for link in "${shortcuts[@]}"; do
    [ ! -e "$link" ] || { echo "la desinstalación deja $link"; exit 1; }
done
[ ! -e "${menu:-/nonexistent}" ] || { echo "la desinstalación deja $menu"; exit 1; }
if "$wine" reg query "$key" >/dev/null 2>&1; then
    echo "la desinstalación deja la clave $key"
    exit 1
fi
echo "instalador correcto"
