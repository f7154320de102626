#!/usr/bin/env bash
# Compares two package folders: the same file names, and every file the same byte for byte.
# Prints each difference; exits 0 when there is none, 1 otherwise.
#
# Usage: tests/gui/compare-packages.sh EXPECTED ACTUAL
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: compare-packages.sh EXPECTED ACTUAL" >&2
    exit 2
fi
expected=$1
actual=$2
for folder in "$expected" "$actual"; do
    [[ -d "$folder" ]] || { echo "compare-packages: no folder $folder" >&2; exit 1; }
done

# Every file below the folder, by its path from there, in one order.
listing() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

different=0
if ! diff <(listing "$expected") <(listing "$actual") >/dev/null; then
    echo "compare-packages: the files differ (< $expected, > $actual):"
    diff <(listing "$expected") <(listing "$actual") | grep '^[<>]' || true
    different=1
fi
while IFS= read -r file; do
    [[ -f "$actual/$file" ]] || continue
    if ! cmp -s "$expected/$file" "$actual/$file"; then
        echo "compare-packages: $file differs: $(cmp "$expected/$file" "$actual/$file" 2>&1 | head -n1)"
        different=1
    fi
done < <(listing "$expected")
if ((different == 0)); then
    echo "compare-packages: $(listing "$expected" | wc -l) files, the same byte for byte"
fi
exit "$different"
