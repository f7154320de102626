#!/usr/bin/env bash
# Brings the Qt Linguist files in translations/ up to date with the texts of the sources: new
# texts are added unfinished, texts gone from the sources are dropped. Spanish is the sources'
# own language, so its file holds only the forms that change with a number.
# With --check, changes nothing and fails when a file is not up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=(app pages)
languages=(es ca gl eu en)

target=translations
if [ "${1:-}" = --check ]; then
    target=$(mktemp -d)
    trap 'rm -rf "$target"' EXIT
    cp translations/tornavela_*.ts "$target"/
fi
for language in "${languages[@]}"; do
    options=(-silent -I . -locations none -no-obsolete -source-language es -target-language "$language")
    [ "$language" = es ] && options+=(-pluralonly)
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$target/tornavela_$language.ts" \
        2> >(grep -v "Ignoring definition of undeclared qualified class" >&2)
done
if [ "$target" != translations ]; then
    if ! diff -r -u translations "$target" --exclude='*.md' >&2; then
        echo "translations/ is not up to date with the sources: run" \
            "scripts/update-translations.sh (or the update_translations target) and translate" \
            "what is new." >&2
        exit 1
    fi
fi
