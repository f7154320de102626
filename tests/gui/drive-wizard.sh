#!/usr/bin/env bash
# Drives the real wizard with the keyboard alone, as a teacher without a mouse would, from the
# splash to a written package, under a virtual X display of its own (Xvfb with openbox), and
# keeps the package in the work folder (WORK/paquete).
#
# The same way through the wizard serves the Linux program and the Windows one under Wine; what
# differs between them is given as options: the command that starts the wizard, the folder its
# default destination becomes, and how a file's path is typed into a file dialog. Both packages
# written for the same entries must then be the same byte for byte (--expect, or
# compare-packages.sh).
#
# Usage: tests/gui/drive-wizard.sh [options]
#   --launch CMD          what starts the wizard, a bash command line
#                         (default: QT_QPA_PLATFORM=xcb build/dev/bin/tornavela of this tree)
#   --package-folder DIR  where the destination page's default folder lands, as this machine
#                         sees it (default: HOME/Tornavela of the run's own HOME); it must not
#                         exist before the run (so the Windows wizard is not installed in
#                         C:\Tornavela, its default destination)
#   --path-style STYLE    how a path is typed into a file dialog: "posix" (default) as it is,
#                         "windows" as Wine's drive Z: sees it (Z:\work\...)
#   --path-command CMD    instead: the path typed is what CMD prints for it (e.g. "winepath -w")
#   --file-field-keys K   keys pressed in a file dialog before the path is typed, when its
#                         file name field does not have the focus at first (e.g. "alt+n")
#   --media DIR           where sol.gif, sol.wav, luna.gif and luna.wav are (default: examples/)
#   --work DIR            the work folder, without blanks (default: a new one under /tmp); one
#                         from an earlier run of this script is emptied first
#   --expect DIR          a package the written one must equal: same files, byte for byte
#   --command PROGRAM     tornavela-build: it writes the package of the same entries into
#                         WORK/orden, and the wizard's must equal it
#   --timeout SECONDS     how long one step may take (default: 60)
#   --settle SECONDS      pause after a window comes to the front, before keys (default: 0.3)
#
# The run has a HOME of its own (and XDG folders inside it), so no draft or settings of an
# earlier run exist. Under Wine the draft lives in the prefix instead
# (drive_c/users/USER/AppData/Roaming/Tornavela/borrador): export WINEPREFIX, a prefix where no
# run was left half-way, and no wineserver of it running on another display. For example, the
# Linux wizard and then the Windows one, whose package must be the Linux one's:
#   tests/gui/drive-wizard.sh --launch "QT_QPA_PLATFORM=xcb $PWD/build/dev/bin/tornavela" \
#       --work /tmp/teclado-linux --command build/dev/bin/tornavela-build
#   tests/gui/drive-wizard.sh --launch 'wine "C:\Program Files\Tornavela\bin\tornavela.exe"' \
#       --package-folder "$WINEPREFIX/drive_c/Tornavela" --path-style windows \
#       --work /tmp/teclado-windows --expect /tmp/teclado-linux/paquete
# Exits 0 when the package index Teclado.pac was written (and equals --expect's); otherwise
# names the step that failed and leaves a screenshot of the display in the work folder.
#
# Needs xvfb, openbox, xdotool, x11-utils (xprop) and imagemagick (import, the screenshots).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)

launch="QT_QPA_PLATFORM=xcb $root/build/dev/bin/tornavela"
package_folder=
path_style=posix
path_command=
file_field_keys=
media="$root/examples"
work=
expect=
command=
timeout=60
settle=0.3

while [[ $# -gt 0 ]]; do
    case "$1" in
        --launch) launch=$2; shift 2 ;;
        --package-folder) package_folder=$2; shift 2 ;;
        --path-style) path_style=$2; shift 2 ;;
        --path-command) path_command=$2; shift 2 ;;
        --file-field-keys) file_field_keys=$2; shift 2 ;;
        --media) media=$2; shift 2 ;;
        --work) work=$2; shift 2 ;;
        --expect) expect=$2; shift 2 ;;
        --command) command=$2; shift 2 ;;
        --timeout) timeout=$2; shift 2 ;;
        --settle) settle=$2; shift 2 ;;
        -h|--help) sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "drive-wizard: unknown option $1 (--help lists them)" >&2; exit 2 ;;
    esac
done
case "$path_style" in
    posix|windows) ;;
    *) echo "drive-wizard: --path-style is posix or windows, not $path_style" >&2; exit 2 ;;
esac

# ---------------------------------------------------------------------------------------
# The way through the wizard, the same for every system: the entries, then one step a line.
#   page NAME        the page NAME (of the table below) comes to the front
#   folder           the destination's default folder has been made
#   focus CONTROL    Tab until CONTROL of the page in front has the focus
#   key KEY...       keys, as xdotool names them
#   file NAME        a file dialog is in front: the path of the work folder's NAME is typed, Return
#   text TEXT        a text prompt is in front: its text replaced by TEXT, Return
#   finish           the program ends; the box saying that no program opens packages, if it
#                    comes, is answered with Return (its safe answer, "No")

package_name=Teclado
count_word=dos                     # what the steps choose on the count page
entries=(
    "sol.gif sol.wav SOL"
    "luna.gif luna.wav LUNA"
)

steps=(
    "page splash"
    "key Return"
    "page introducción"
    "key Return"
    "page destino"
    "key Return"                   # the default folder
    "folder"
    "page cantidad"
    "focus countList"
    "key Up Up"                    # from "cuatro" to "tres" and "dos"
    "key Return"
    "page requisitos"
    "key Return"
    "page recursos"
)
for entry in "${entries[@]}"; do
    read -r picture sound name <<<"$entry"
    steps+=(
        "focus addPicturesButton" "key space" "file $picture"
        "focus addSoundsButton" "key space" "file $sound"
        "focus addNamesButton" "key Return" "text $name"
    )
done
steps+=(
    "focus forwardHotspot"
    "key Return"
    "page paquete"
    "focus renameButton"
    "key space"
    "text $package_name"
    "focus forwardHotspot"
    "key Return"                   # builds the package
    "page final"
    "key Return"                   # opens the package and ends (see finish)
    "finish"
)

# The pages on the way and their controls in Tab order (each page opens with the focus on
# itself, but those in opening_focus; Tab goes round its controls). Every page's window is titled "Tornavela" but those
# named here.
declare -A page_title=(
    [introducción]='^Acerca de Tornavela$'
)
declare -A tab_order=(
    [splash]="licenceLink"
    [introducción]="infoLink forwardHotspot backHotspot stopHotspot helpSign"
    [destino]="folderButton selectFolderButton forwardHotspot backHotspot stopHotspot"
    [cantidad]="countList forwardHotspot backHotspot stopHotspot"
    [requisitos]="infoLink forwardHotspot backHotspot stopHotspot helpSign"
    [recursos]="rowTable addPicturesButton removePicturesButton addSoundsButton
                removeSoundsButton addNamesButton removeNamesButton addFolderButton
                forwardHotspot backHotspot stopHotspot helpSign"
    [paquete]="renameButton forwardHotspot backHotspot stopHotspot"
    [final]="tryWebVersion saveWebFolder saveScorm saveWebFile forwardHotspot backHotspot
             stopHotspot"
)
# The control a page gives the focus to as it opens; the others keep it themselves.
declare -A opening_focus=(
    [cantidad]=countList
)
# The titles of the boxes the steps expect.
declare -A dialog_title=(
    [file]='^'                     # the system's own file dialog: any title, or none (Wine's)
    [name]='^Nombre$'
    [package]='^Nombre del paquete$'
    [finish]='^Tornavela$'
)

# ---------------------------------------------------------------------------------------

for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "drive-wizard: $tool is missing (apt-get install xvfb openbox xdotool x11-utils)" >&2
        exit 1
    }
done

if [[ -z "$work" ]]; then
    work=$(mktemp -d /tmp/drive-wizard.XXXXXX)
else
    if [[ -e "$work" && -n "$(ls -A "$work")" ]]; then
        [[ -f "$work/.drive-wizard" ]] || {
            echo "drive-wizard: $work is not empty and not a work folder of this script" >&2
            exit 2
        }
        rm -rf "$work"
    fi
    mkdir -p "$work"
    work=$(cd "$work" && pwd)
fi
if [[ "$work" == *[[:space:]]* ]]; then
    echo "drive-wizard: the work folder's path must have no blanks: $work" >&2
    exit 2
fi
touch "$work/.drive-wizard"
home="$work/home"
mkdir -p "$home/.local/share" "$home/.config" "$home/.cache" "$home/.local/state" "$work/run" \
    "$work/media"
chmod 700 "$work/run"
[[ -n "$package_folder" ]] || package_folder="$home/Tornavela"
if [[ -e "$package_folder" ]]; then
    echo "drive-wizard: $package_folder exists already; the wizard would not make it anew" >&2
    exit 1
fi
for entry in "${entries[@]}"; do
    read -r picture sound _ <<<"$entry"
    for file in "$picture" "$sound"; do
        cp "$media/$file" "$work/media/$file" || {
            echo "drive-wizard: no $file in $media" >&2
            exit 1
        }
    done
done

# The path of a work file as it is typed into the wizard's file dialog.
typed_path() {
    local path="$work/media/$1"
    if [[ -n "$path_command" ]]; then
        bash -c "$path_command \"\$1\"" _ "$path"
    elif [[ "$path_style" == windows ]]; then
        printf 'Z:%s\n' "${path//\//\\}"
    else
        printf '%s\n' "$path"
    fi
}

xvfb_pid=
wm_pid=
wizard_pid=
cleanup() {
    local pid
    if [[ -n "$wizard_pid" ]] && kill -0 "$wizard_pid" 2>/dev/null; then
        kill -- "-$wizard_pid" 2>/dev/null || true
        wait "$wizard_pid" 2>/dev/null || true
    fi
    for pid in "$wm_pid" "$xvfb_pid"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
trap cleanup EXIT

# -displayfd lets Xvfb pick a free display and say which.
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
[[ -s "$display_file" ]] || { echo "drive-wizard: Xvfb did not start ($work/xvfb.log)" >&2; exit 1; }
DISPLAY=":$(head -n1 "$display_file")"
export DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
    echo "drive-wizard: openbox did not start ($work/openbox.log)" >&2
    exit 1
}

step_name=
# What each step met, for reading a run afterwards: WORK/pasos.log.
trace() {
    # Through the environment: awk's -v would read a Windows path's backslashes as escapes.
    NOW=$(date +%s.%N) START=$started STEP=$step_name WHAT="$*" awk \
        'BEGIN { printf "%6.1f s  %-28s %s\n", ENVIRON["NOW"] - ENVIRON["START"], ENVIRON["STEP"],
                 ENVIRON["WHAT"] }' >>"$work/pasos.log"
}
started=$(date +%s.%N)
fail() {
    trace "FAILED: $*"
    local shot="$work/fallo.png"
    echo "drive-wizard: step «$step_name» failed: $*" >&2
    if command -v import >/dev/null && import -window root "$shot" 2>/dev/null; then
        echo "drive-wizard: the display then: $shot" >&2
    fi
    echo "drive-wizard: the wizard's output: $work/tornavela.log" >&2
    exit 1
}

active_window() { xdotool getactivewindow 2>/dev/null || true; }
focused_window() { xdotool getwindowfocus -f 2>/dev/null || true; }
window_title() { xdotool getwindowname "$1" 2>/dev/null || true; }
# A box belongs to another window (WM_TRANSIENT_FOR); a page of the wizard stands alone, except
# the few shown as dialogs, told apart by their titles.
is_box() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; }
wizard_running() { kill -0 "$wizard_pid" 2>/dev/null; }

# Waits until the window in front is a new one (not a page or box met before) with a title
# matching $2. A page ($1 "page") must not be a box titled like the pages, such as a warning in
# front of the page; a box ($1 "box") is told by its title alone, as the system's own file
# dialog may stand alone.
front=
page_window=
seen=" "
wait_window() {
    local kind=$1 title_pattern=$2 deadline=$((SECONDS + timeout)) window title hint=
    while ((SECONDS < deadline)); do
        wizard_running || fail "the wizard ended; waiting for a $kind titled /$title_pattern/"
        window=$(active_window)
        if [[ -n "$window" && "$seen" != *" $window "* ]]; then
            title=$(window_title "$window")
            if [[ "$title" =~ $title_pattern ]] &&
                { [[ "$kind" == box || "$title" != Tornavela ]] || ! is_box "$window"; }; then
                front=$window
                seen+="$window "
                trace "in front: «$title»$(is_box "$window" && echo ", a box")"
                sleep "$settle"
                return 0
            fi
        fi
        sleep 0.1
    done
    window=$(active_window)
    # The start asks about a draft left by an earlier run, in a box over the splash.
    [[ "$current_page" == introducción ]] && hint=" — a draft left by an earlier run?"
    fail "no $kind titled /$title_pattern/ came to the front in ${timeout} s (in front:" \
        "«$(window_title "$window")»$(is_box "$window" && echo ", a box")$hint)"
}

# Waits until the page is in front again, after a box.
wait_page_back() {
    local deadline=$((SECONDS + timeout))
    while ((SECONDS < deadline)); do
        wizard_running || fail "the wizard ended while a box was open"
        # Wine gives the page the keyboard back itself, which the window manager's idea of
        # the active window may not follow.
        if [[ "$(active_window)" == "$page_window" || "$(focused_window)" == "$page_window" ]]; then
            sleep "$settle"
            return 0
        fi
        # Under Wine a closed file dialog leaves nothing active, where Windows gives its
        # owner the keyboard back: so does this, once the dialog is gone.
        if ! xdotool getwindowname "$front" >/dev/null 2>&1; then
            trace "the box is gone and nothing has the keyboard: the page gets it back"
            xdotool windowactivate "$page_window" 2>/dev/null || true
            sleep 0.3
        fi
        sleep 0.1
    done
    fail "the box «$(window_title "$(active_window)")» stayed in front for ${timeout} s"
}

# Presses Return in a file dialog until the page is in front again: the name field may take
# the first press for its completion list. Another press is made only while the dialog itself
# is still in front; another box in front of it (the file was not found...) is left for
# wait_page_back to report.
return_until_gone() {
    local box=$1 presses window
    for presses in 1 2 3; do
        xdotool key Return
        for _ in $(seq 30); do
            window=$(active_window)
            if [[ "$window" == "$page_window" || "$(focused_window)" == "$page_window" ]]; then
                trace "the page is back after $presses Return"
                return 0
            fi
            [[ -z "$window" || "$window" == "$box" ]] || return 0
            sleep 0.1
        done
    done
}

current_page=
focused=
focus_control() {
    local control=$1 order index=-1 at=-1 k count
    # The order may take several lines: read up to the end.
    read -r -d '' -a order <<<"${tab_order[$current_page]}" || true
    for k in "${!order[@]}"; do
        [[ "${order[$k]}" == "$control" ]] && index=$k
        [[ "${order[$k]}" == "$focused" ]] && at=$k
    done
    ((index >= 0)) || fail "no control $control in the Tab order of page $current_page"
    # From the page itself the first Tab reaches the first control.
    count=$(((index - at + ${#order[@]}) % ${#order[@]}))
    ((at < 0)) && count=$((index + 1))
    trace "$count Tab"
    for ((k = 0; k < count; k++)); do
        xdotool key Tab
    done
    focused=$control
}

echo "drive-wizard: work folder $work, display $DISPLAY"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$work/run" \
    setsid bash -c "$launch" >"$work/tornavela.log" 2>&1 &
# A group of its own: the launch may start the wizard through other programs (env, wine).
wizard_pid=$!

for step in "${steps[@]}"; do
    step_name=$step
    read -r verb rest <<<"$step"
    case "$verb" in
        page)
            current_page=$rest
            focused=${opening_focus[$rest]:-}
            [[ -n "${tab_order[$rest]:-}" ]] || fail "no page $rest in the table of pages"
            wait_window page "${page_title[$rest]:-^Tornavela$}"
            page_window=$front
            ;;
        folder)
            deadline=$((SECONDS + timeout))
            until [[ -d "$package_folder" ]]; do
                ((SECONDS < deadline)) || fail "$package_folder was not made in ${timeout} s"
                sleep 0.1
            done
            ;;
        focus)
            focus_control "$rest"
            ;;
        key)
            # shellcheck disable=SC2086 # one key a word
            xdotool key --delay 50 $rest
            ;;
        file)
            wait_window box "${dialog_title[file]}"
            # shellcheck disable=SC2086
            [[ -z "$file_field_keys" ]] || xdotool key --delay 50 $file_field_keys
            path=$(typed_path "$rest")
            trace "typed: $path"
            xdotool type --delay 20 -- "$path"
            return_until_gone "$front"
            wait_page_back
            ;;
        text)
            if [[ "$current_page" == paquete ]]; then
                wait_window box "${dialog_title[package]}"
            else
                wait_window box "${dialog_title[name]}"
            fi
            xdotool key ctrl+a
            xdotool type --delay 20 -- "$rest"
            # Released once the page is back, as a hand does: under Wine a release sent while
            # the prompt closes is lost, and the page would take the next Return for a key
            # held down (auto-repeat), which it ignores.
            xdotool keydown Return
            wait_page_back
            xdotool keyup Return
            ;;
        finish)
            deadline=$((SECONDS + timeout))
            answered=
            stopped=
            # Without a program for packages the last page asks whether to show the folder
            # (Return: no) and stays, offering the browser: STOP then ends the wizard.
            while wizard_running; do
                ((SECONDS < deadline)) || fail "the wizard did not end in ${timeout} s"
                window=$(active_window)
                if [[ -z "$answered" && -n "$window" && "$seen" != *" $window "* &&
                    "$(window_title "$window")" =~ ${dialog_title[finish]} ]]; then
                    trace "answered with Return: «$(window_title "$window")»"
                    sleep "$settle"
                    xdotool key Return
                    answered=yes
                elif [[ -n "$answered" && -z "$stopped" && "$window" == "$page_window" ]]; then
                    trace "STOP with Escape on the last page"
                    sleep "$settle"
                    xdotool key Escape
                    stopped=yes
                fi
                sleep 0.1
            done
            ;;
        *)
            fail "unknown step"
            ;;
    esac
done

status=0
wait "$wizard_pid" || status=$?
trace "the wizard ended with status $status"
wizard_pid=
step_name="the end"
((status == 0)) || fail "the wizard ended with status $status"
[[ -f "$package_folder/$package_name.pac" ]] ||
    fail "no package index $package_folder/$package_name.pac"
cp -a "$package_folder" "$work/paquete"
echo "drive-wizard: package written: $package_folder (copied to $work/paquete)"
if [[ -n "$command" ]]; then
    step_name="the command's package"
    arguments=(--out "$work/orden" --count "$count_word" --package "$package_name")
    for entry in "${entries[@]}"; do
        read -r picture sound name <<<"$entry"
        arguments+=(--entry "$work/media/$picture" "$work/media/$sound" "$name")
    done
    "$command" "${arguments[@]}" >"$work/orden.log" 2>&1 ||
        fail "$command ${arguments[*]} failed ($work/orden.log)"
    bash "$here/compare-packages.sh" "$work/orden" "$work/paquete" ||
        fail "the package differs from the command's, $work/orden"
fi
if [[ -n "$expect" ]]; then
    step_name="the expected package"
    bash "$here/compare-packages.sh" "$expect" "$work/paquete" ||
        fail "the package differs from $expect"
fi
