#!/usr/bin/env bash
# The wizard for Windows as a teacher meets it: installed by its installer under Wine, started
# from where the installer put it, and driven by the keyboard alone from the splash to a package
# (tests/gui/drive-wizard.sh), which must be the Linux wizard's for the same entries, byte for
# byte. The Linux wizard goes the same way first. Then the uninstaller removes it.
# It runs in a Wine prefix of its own (WINEPREFIX from the caller is replaced), whose wineserver
# starts on the virtual display the drive makes (the tests' shared one has no display).
# Usage: check-wizard-by-keys.sh BUILD_DIR LINUX_BUILD_DIR SOURCE_DIR CPACK WINE WINESERVER
set -euo pipefail
build_dir="$1"
linux_build="$2"
source_dir="$3"
cpack="$4"
wine="$5"
wineserver="$6"
work=$(mktemp -d /tmp/wizard-by-keys.XXXXXX)
export WINEPREFIX="$build_dir/wine-prefix-keys"
cleanup() {
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

"$cpack" --config "$build_dir/CPackConfig.cmake" -G NSIS -B "$work/installer" \
    >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
installer=$(find "$work/installer" -maxdepth 1 -name 'tornavela-*-win64.exe')

# A prefix of its own, made anew: no draft or package of an earlier run.
"$wineserver" -k >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"
"$wine" "$installer" /S '/D=C:\Programas\Tornavela' </dev/null >/dev/null 2>&1
program='C:\Programas\Tornavela\bin\tornavela.exe'
[ -f "$WINEPREFIX/drive_c/Programas/Tornavela/bin/tornavela.exe" ] ||
    { echo "el instalador no instaló el asistente"; exit 1; }
"$wineserver" -k >/dev/null 2>&1 || true

bash "$source_dir/tests/gui/drive-wizard.sh" \
    --launch "QT_QPA_PLATFORM=xcb '$linux_build/bin/tornavela'" \
    --media "$source_dir/examples" --work "$work/linux"
# The wizard's platform is Windows' own here; whatever the tests' environment says goes.
bash "$source_dir/tests/gui/drive-wizard.sh" \
    --launch "env -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH -u WINEPATH '$wine' '$program'" \
    --package-folder "$WINEPREFIX/drive_c/Tornavela" --path-style windows \
    --media "$source_dir/examples" --work "$work/windows" --expect "$work/linux/paquete"

"$wine" 'C:\Programas\Tornavela\Uninstall.exe' /S </dev/null
for _ in $(seq 60); do
    [ -e "$WINEPREFIX/drive_c/Programas/Tornavela" ] || break
    sleep 0.5
done
[ ! -e "$WINEPREFIX/drive_c/Programas/Tornavela" ] ||
    { echo "la desinstalación deja C:\\Programas\\Tornavela"; exit 1; }
echo "el asistente para Windows, instalado y llevado con el teclado, escribe el paquete del de Linux"
