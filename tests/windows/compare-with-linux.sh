#!/usr/bin/env bash
# The sample package (scripts/build-example.sh) written by the Windows command under Wine and by
# the Linux command must be the same, byte for byte, whatever letters the folder's path holds;
# so must their web versions: the folder, the single file and the SCORM zip's entries (the zip's
# own bytes hold the time it was written).
# Usage: compare-with-linux.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR SOURCE_DIR WINE
#        (WINEPREFIX etc. from the caller)
set -euo pipefail
linux_build="$1"
windows_build="$2"
source_dir="$3"
export WINE="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for folder in Ejemplos 'Canción de Ñandú' 'Łódź Ω 狗'; do
    linux="$work/linux/$folder"
    windows="$work/windows/$folder"
    bash "$source_dir/scripts/build-example.sh" "$linux_build" "$linux" >"$work/linux.txt"
    bash "$source_dir/scripts/build-example.sh" "$windows_build" "$windows" </dev/null \
        >"$work/windows.txt"
    [ "$(cat "$work/linux.txt")" = "$linux/Ejemplos.pac" ] ||
        { echo "índice de Linux inesperado: $(cat "$work/linux.txt")"; exit 1; }
    # Wine shows the Unix root as drive Z:; the command prints with "\" and CR LF.
    shown="Z:${windows//\//\\}\\Ejemplos.pac"
    printf '%s\r\n' "$shown" | cmp -s - "$work/windows.txt" ||
        { echo "índice de Windows inesperado: $(cat "$work/windows.txt") (se esperaba $shown)"; exit 1; }
    diff -r "$linux" "$windows"
    echo "«$folder»: iguales ($(find "$linux" -type f | wc -l) archivos)"
done

# The web versions, from the last folder's package.
"$linux_build/bin/tornavela-build" --from "$linux" --web "$work/linux-web" \
    --web-file "$work/linux.html" --scorm "$work/linux.zip" >/dev/null
WINEDEBUG=-all "$WINE" "$windows_build/bin/tornavela-build.exe" --from "$windows" \
    --web "$work/windows-web" --web-file "$work/windows.html" --scorm "$work/windows.zip" \
    </dev/null >/dev/null
diff -r "$work/linux-web" "$work/windows-web"
cmp "$work/linux.html" "$work/windows.html"
mkdir "$work/linux-zip" "$work/windows-zip"
unzip -q "$work/linux.zip" -d "$work/linux-zip"
unzip -q "$work/windows.zip" -d "$work/windows-zip"
diff -r "$work/linux-zip" "$work/windows-zip"
# Names, sizes and modes of the entries, in their order.
entries() {
    zipinfo "$1" | awk '/^[-d][-rwx]+ / {
        name = $0
        sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +/, "", name)
        print $1, $4, name
    }'
}
[ "$(entries "$work/linux.zip")" = "$(entries "$work/windows.zip")" ] ||
    { echo "las entradas de los zip difieren"; diff <(entries "$work/linux.zip") <(entries "$work/windows.zip"); exit 1; }
echo "versiones web: iguales ($(find "$work/linux-zip" -type f | wc -l) entradas en el zip)"
