#!/usr/bin/env bash
# The pages of the wizard for Windows, drawn under Wine, against the same pages drawn on Linux
# by the page gallery. Every control must be the same and in the same designed place, and lie
# within SLACK pixels (default 12) of where it lies on Linux: labels fitted to their text follow
# the typeface's widths (here at most 9 pixels apart). The pictures must be alike but for the
# text, which Windows draws with other hinting and anti-aliasing: at most MAX_PERCENT of a
# page's pixels (default 12) may differ by more than FUZZ (colour distance, default 25%). Here the text-heaviest page differed by
# 9.3 %, the others by 0.1 to 7.9 %; a control moved, missing or drawn in another colour shows
# in the lists of controls first. The folder picker's picture is not compared: it lists the
# machine's own drives and folders.
# Usage: compare-gallery.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR WINE   (WINEPREFIX etc. from the
#        caller); SLACK, MAX_PERCENT and FUZZ from the environment, and KEEP_GALLERY, a folder
#        where the pictures of a page that differs too much are kept for looking at.
set -euo pipefail
linux_build="$1"
windows_build="$2"
wine="$3"
max_percent=${MAX_PERCENT:-12}
slack=${SLACK:-12}
fuzz=${FUZZ:-25%}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both draw into memory: offscreen on Linux; the Qt for Windows built here has the minimal
# platform instead, with the system's fonts (given on the command line: Wine passes no QT_
# variable on).
QT_QPA_PLATFORM=offscreen "$linux_build/bin/page_gallery" "$work/linux" >/dev/null
"$wine" "$windows_build/bin/page_gallery.exe" "Z:$work/windows" -platform minimal:enable_fonts \
    </dev/null >/dev/null

pages=0
failed=0
for linux in "$work"/linux/*.png; do
    page=$(basename "$linux" .png)
    windows="$work/windows/$page.png"
    pages=$((pages + 1))
    if [ ! -f "$windows" ]; then
        echo "$page: no se dibujó en Windows"
        failed=1
        continue
    fi
    # The lists of controls, line by line: the same controls in the same designed places, and
    # in pixels within a few of each other (labels fitted to their text, and the rules drawn
    # after them, follow the typeface's widths).
    if ! paste <(tr -d '\r' <"$work/linux/$page.txt") <(tr -d '\r' <"$work/windows/$page.txt") |
        awk -F '\t' -v page="$page" -v slack="$slack" '
            NR == 1 { next }
            function numbers(text, out) { gsub(/[^0-9-]+/, " ", text); return split(text, out, " ") }
            {
                if ($1 != $5 || $2 != $6 || $3 != $7) {
                    print page ": " $2 " no es el mismo control o no tiene el mismo sitio: " $0
                    bad = 1
                    next
                }
                n = numbers($4, l); numbers($8, w)
                for (k = 1; k <= n; ++k)
                    if (l[k] - w[k] > slack || w[k] - l[k] > slack) {
                        print page ": " $2 " en " $4 " en Linux, en " $8 " en Windows"
                        bad = 1
                        break
                    }
            }
            END { exit bad }'; then
        echo "$page: los controles no están en el mismo sitio"
        failed=1
    fi
    # The folder picker lists the machine's own drives and folders, which differ.
    [ "$page" = Form8 ] && continue
    size_linux=$(identify -format '%w×%h' "$linux")
    size_windows=$(identify -format '%w×%h' "$windows")
    if [ "$size_linux" != "$size_windows" ]; then
        echo "$page: $size_linux en Linux, $size_windows en Windows"
        failed=1
        continue
    fi
    # compare prints the number of differing pixels on standard error and exits 1 when any.
    differing=$(compare -metric AE -fuzz "$fuzz" "$linux" "$windows" "$work/$page-diff.png" 2>&1 || true)
    total=$(identify -format '%[fx:w*h]' "$linux")
    percent=$(awk -v d="$differing" -v t="$total" 'BEGIN { printf "%.2f", 100 * d / t }')
    echo "$page: $percent % de píxeles distintos"
    if awk -v p="$percent" -v m="$max_percent" 'BEGIN { exit !(p > m) }'; then
        echo "$page: más del $max_percent % distinto"
        if [ -n "${KEEP_GALLERY:-}" ]; then
            cp "$linux" "$KEEP_GALLERY/$page-linux.png"
            cp "$windows" "$KEEP_GALLERY/$page-windows.png"
            cp "$work/$page-diff.png" "$KEEP_GALLERY/$page-diff.png"
        fi
        failed=1
    fi
done
[ "$pages" -gt 0 ] || { echo "la galería de Linux no dibujó ninguna página"; exit 1; }
exit "$failed"
