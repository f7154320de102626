#!/usr/bin/env bash
# tornavela-build.exe under Wine on a console and redirected: a console shows its Spanish
# messages whole, and its code page is the same after the command as before; redirected, the
# messages are UTF-8. Wine gives a program a console when it runs on a terminal, so the first
# case runs under script(1), inside cmd, between two runs of a program that prints the code page.
# Usage: check-console.sh COMMAND_EXE CODE_PAGE_EXE WINE   (WINEPREFIX etc. from the caller)
set -euo pipefail
exe="$1"
code_page="$2"
wine="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A letter beyond Windows-1252 and the console's code page, in the folder: in the file's own
# name the command would refuse it before looking for the file.
missing='C:\falta-Ω\ñandú.gif'
expected="No se encuentra la imagen «$missing»."
arguments=(--out 'C:\tornavela-consola' --count dos
           --entry "$missing" b.wav SOL --entry c.gif d.wav LUNA)

# The console draws some blanks as cursor moves: they become blanks again, and the other
# escape sequences go.
line=$(printf '%q ' "$wine" cmd /c "$code_page & $exe ${arguments[*]} & $code_page")
script -qec "$line" /dev/null </dev/null |
    perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' \
    >"$work/console.txt"
[ -s "$work/console.txt" ] || { echo "nada en la consola"; exit 1; }
if ! grep -qF -- "$expected" "$work/console.txt"; then
    echo "la consola no muestra «$expected»:"
    cat "$work/console.txt"
    exit 1
fi
mapfile -t pages < <(grep -E '^code-page=[0-9]+$' "$work/console.txt")
if [ ${#pages[@]} -ne 2 ] || [ "${pages[0]}" != "${pages[1]}" ]; then
    echo "la página de códigos ha cambiado:"
    cat "$work/console.txt"
    exit 1
fi

# Redirected: UTF-8 bytes, each line ended by the C library's CR LF.
status=0
"$wine" "$exe" "${arguments[@]}" >"$work/out.txt" 2>"$work/err.txt" </dev/null || status=$?
[ "$status" -eq 1 ] || { echo "código de salida $status, no 1"; exit 1; }
printf '%s\r\n' "$expected" | cmp - "$work/err.txt"
[ ! -s "$work/out.txt" ] || { echo "salida inesperada:"; cat "$work/out.txt"; exit 1; }
"$wine" "$exe" --help >"$work/help.txt" </dev/null
grep -qF 'Códigos de salida' "$work/help.txt" || { echo "la ayuda no está en UTF-8"; exit 1; }
echo "consola y salida redirigida correctas"
