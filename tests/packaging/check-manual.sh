#!/usr/bin/env bash
# Checks that the manual page of tornavela-build says what its --help says: the same options
# with the same value names, each described at least with the words of --help, and the same
# exit codes. Options added to the command show up here until the manual page has them.
# Usage: check-manual.sh PROGRAM PAGE.scd
set -euo pipefail
export LC_ALL=C.UTF-8
program="$1"
page="$2"

help=$("$program" --help)

# One line per option: "NAMES<TAB>VALUES<TAB>DESCRIPTION", names and values space-separated
# ("-" for a flag without values: read would merge two tabs in a row), the description on one
# line with single spaces.
help_options() {
    awk '
        /^Opciones:/ { inside = 1; next }
        inside && /^$/ { inside = 0 }
        !inside { next }
        /^  -/ {
            if (entry != "") print entry
            line = substr($0, 3)
            split(line, parts, /  +/)
            signature = parts[1]
            description = substr(line, length(signature) + 1)
            sub(/^ +/, "", description)
            names = signature; sub(/ .*/, "", names); gsub(/,/, " ", names)
            values = signature; if (!sub(/^[^ ]+ /, "", values)) values = "-"
            entry = names "\t" values "\t" description
            next
        }
        /^   / { line = $0; sub(/^ +/, "", line); entry = entry " " line }
        END { if (entry != "") print entry }
    ' <<<"$help"
}

# The same from the OPCIONES section of the scdoc source, its markup taken out.
page_options() {
    awk '
        function plain(text) {
            gsub(/\\\\/, "\001", text); gsub(/\\\*/, "\002", text); gsub(/\\_/, "\003", text)
            gsub(/[*_]/, "", text); gsub(/\\/, "", text)
            gsub(/\001/, "\\", text); gsub(/\002/, "*", text); gsub(/\003/, "_", text)
            return text
        }
        /^# / { inside = ($0 == "# OPCIONES"); next }
        !inside { next }
        /^\*-/ {
            if (entry != "") print entry
            signature = plain($0)
            names = ""; values = ""
            n = split(signature, words, /[ ,]+/)
            for (i = 1; i <= n; i++) {
                if (words[i] ~ /^-/) names = names (names == "" ? "" : " ") words[i]
                else if (words[i] != "") values = values (values == "" ? "" : " ") words[i]
            }
            entry = names "\t" (values == "" ? "-" : values) "\t"
            first = 1
            next
        }
        /^\t/ && entry != "" {
            line = plain($0); sub(/^\t+/, "", line)
            entry = entry (first ? "" : " ") line
            first = 0
            next
        }
        /^$/ && entry != "" { print entry; entry = "" }
        END { if (entry != "") print entry }
    ' "$page"
}

exit_codes_in_help() {
    sed -n '/^Códigos de salida:/,/^$/p' <<<"$help" | tr '\n' ' ' |
        sed 's/^Códigos de salida://' | tr ';' '\n' | sed -n 's/^ *\([0-9][0-9]*\),.*/\1/p' | sort
}

exit_codes_in_page() {
    awk '/^# / { inside = ($0 == "# ESTADO DE SALIDA"); next }
         inside && /^\*[0-9]+\*$/ { gsub(/\*/, ""); print }' "$page" | sort
}

# The row of TABLE (from help_options or page_options) whose names include NAME.
row_naming() {
    awk -F'\t' -v name="$2" '{ n = split($1, names, " ")
                               for (i = 1; i <= n; i++) if (names[i] == name) print }' <<<"$1"
}

failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

help_table=$(help_options)
page_table=$(page_options)
[ -n "$help_table" ] || fail "no options found in $program --help"
[ -n "$page_table" ] || fail "no options found in the OPCIONES section of $page"

while IFS=$'\t' read -r names values description; do
    [ -n "$names" ] || continue
    first=${names%% *}
    match=$(row_naming "$page_table" "$first")
    if [ -z "$match" ]; then
        fail "$page: --help names $first, the manual page does not"
        continue
    fi
    IFS=$'\t' read -r page_names page_values page_description <<<"$match"
    [ "$page_names" = "$names" ] ||
        fail "$first: --help gives \"$names\", the manual page \"$page_names\""
    [ "$page_values" = "$values" ] ||
        fail "$first: --help takes \"$values\", the manual page \"$page_values\""
    case "$page_description" in
    "$description"*) ;;
    *) fail "$first: the manual page does not begin with the words of --help:
  --help: $description
  manual: $page_description" ;;
    esac
done <<<"$help_table"

while IFS=$'\t' read -r names _; do
    [ -n "$names" ] || continue
    for name in $names; do
        [ -n "$(row_naming "$help_table" "$name")" ] ||
            fail "$page: the manual page names $name, --help does not"
    done
done <<<"$page_table"

help_codes=$(exit_codes_in_help | paste -sd ' ')
page_codes=$(exit_codes_in_page | paste -sd ' ')
[ -n "$help_codes" ] || fail "no exit codes found in $program --help"
[ "$help_codes" = "$page_codes" ] ||
    fail "exit codes: --help gives ${help_codes:-none}, the manual page ${page_codes:-none}"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "the manual page and --help agree: $(wc -l <<<"$help_table") options, exit codes $help_codes"
