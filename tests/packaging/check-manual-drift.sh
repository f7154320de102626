#!/usr/bin/env bash
# check-manual.sh must notice each way the manual page can drift from --help: each case below
# changes a copy of the page and expects the check to fail, naming the difference.
# Usage: check-manual-drift.sh PROGRAM PAGE.scd
set -euo pipefail
export LC_ALL=C.UTF-8
program="$1"
page="$2"
check="$(dirname "$0")/check-manual.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Drops the entry that starts with the line $1, up to the blank line after it.
drop_entry() { awk -v first="$1" '$0 == first { skip = 1 } skip && /^$/ { skip = 0; next } !skip'; }

cases=(
    "option missing from the page|drop_entry '*--stock* _CARPETA_'|names --stock, the manual page does not"
    "option only in the page|sed '/^# OPCIONES\$/a\\\\n*--sobrescribir*\\n\\tSobrescribe el paquete.'|names --sobrescribir, --help does not"
    "other value name|sed 's/^\\*--out\\* _CARPETA_\$/*--out* _DIR_/'|--out: --help takes \"CARPETA\", the manual page \"DIR\""
    "other description|sed 's/se crea si no existe/se crea/'|--out: the manual page does not begin with the words of --help"
    "exit code missing|drop_entry '*2*'|exit codes: --help gives 0 1 2, the manual page 0 1"
)

failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r name change expected <<<"$case"
    eval "$change" <"$page" >"$work/page.scd"
    if cmp -s "$page" "$work/page.scd"; then
        echo "FAIL $name: the change left the page as it was" >&2
        failures=$((failures + 1))
        continue
    fi
    if output=$(bash "$check" "$program" "$work/page.scd" 2>&1); then
        echo "FAIL $name: the check passed" >&2
        failures=$((failures + 1))
    elif [[ "$output" != *"$expected"* ]]; then
        echo "FAIL $name: expected \"$expected\", got:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done
exit $((failures > 0))
