#!/usr/bin/env bash
# make-media.sh - regenerates every media file that Tornavela ships:
#
#   assets/stock/Bien3.wav, Estupend.wav   spoken praise, copied into every Spanish package
#   assets/stock/<code>/Bien3.wav, ...     the same in Catalan (ca), Galician (gl), Basque (eu)
#                                          and English (en), for packages in those languages
#   assets/stock/Clipbrd.gif, Blkbrd.gif   the intro and farewell pictures (148 x 84),
#                                          drawn from assets/stock/src/*.svg
#   assets/sounds/IR_NEW.WAV               forward cue: bright rising two-note chime
#   assets/sounds/IR_END.WAV               back/stop cue: soft falling two-note chime
#   assets/sounds/IR_begin.WAV             gentle three-note arpeggio
#   examples/*.gif, examples/*.wav         twelve sample pictures (from examples/src/*.svg)
#                                          and their spoken Spanish names
#
# The outputs are committed to the repository, so building Tornavela never runs
# this script and never needs these tools. Run it only to change the media.
#
# Debian packages needed:  espeak-ng  sox  imagemagick  librsvg2-bin
#   (rsvg-convert renders the SVG sources, ImageMagick's convert turns them into GIF)
#
# All sounds are uncompressed PCM WAV, mono, 16-bit (what QSoundEffect can play):
# speech at 22050 Hz, cues at 44100 Hz. Dithering is switched off and nothing
# random is used, so the same tools produce the same files byte for byte.
#
# Usage: assets/tools/make-media.sh          (from any folder)
#        assets/tools/make-media.sh praise   only the spoken praise of every language
#                                            (needs only espeak-ng and sox)
set -euo pipefail
export LC_ALL=C.UTF-8

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
stock="$root/assets/stock"
sounds="$root/assets/sounds"
examples="$root/examples"

only=${1:-}
if [ -n "$only" ] && [ "$only" != praise ]; then
    echo "make-media.sh: unknown argument '$only' (the only one is 'praise')" >&2
    exit 2
fi
tools="espeak-ng sox rsvg-convert convert"
[ "$only" = praise ] && tools="espeak-ng sox"
for tool in $tools; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-media.sh: '$tool' not found; install: espeak-ng sox imagemagick librsvg2-bin" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox: -D no dither, -R repeatable, -V1 only errors.
SOX=(sox -D -R -V1)

# Spanish voice: female variant 3, a little slower than usual, slightly raised pitch.
VOICE="es+f3"
SPEED=125
PITCH=55

# speak TEXT OUT.wav [VOICE]
# Speaks TEXT (with VOICE, else the Spanish one), trims the silence at both ends, adds short fades and a little air
# around the word, normalises the peak to -3 dBFS; PCM 16-bit mono 22050 Hz.
speak() {
    local text=$1 out=$2 voice=${3:-$VOICE}
    espeak-ng -v "$voice" -s "$SPEED" -p "$PITCH" -w "$work/speech.wav" "$text"
    "${SOX[@]}" "$work/speech.wav" -b 32 -e floating-point "$work/trimmed.wav" \
        highpass 70 \
        silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse
    "${SOX[@]}" "$work/trimmed.wav" -r 22050 -c 1 -b 16 -e signed-integer -t wav "$out" \
        fade q 0.01 -0 0.04 \
        pad 0.03 0.05 \
        norm -3
}

# picture SOURCE.svg OUT.gif
# Renders the drawing at 148 x 84 on white and stores it as a GIF with a small
# palette, without dithering and without a transparent colour.
picture() {
    local src=$1 out=$2
    rsvg-convert --width 148 --height 84 --background-color white "$src" -o "$work/picture.png"
    convert "$work/picture.png" -background white -alpha remove -alpha off \
        +dither -colors 64 -strip "gif:$out"
}

# note OUT.wav START LENGTH FREQ H2 H3
# One chime note: a sine at FREQ with its 2nd and 3rd harmonics at relative
# levels H2 and H3, a 4 ms attack and a decay of (1 - t)^2 shape (two linear
# fades) over the rest of LENGTH, preceded by START seconds of silence
# (32-bit float, 44100 Hz).
note() {
    local out=$1 start=$2 length=$3 freq=$4 h2=$5 h3=$6
    local decay
    decay=$(awk -v l="$length" 'BEGIN { printf "%.3f", l - 0.004 }')
    "${SOX[@]}" -r 44100 -c 3 -n -b 32 -e floating-point "$out" \
        synth "$length" sine "$freq" sine "$(awk -v f="$freq" 'BEGIN { print 2 * f }')" \
        sine "$(awk -v f="$freq" 'BEGIN { print 3 * f }')" \
        remix "1v1,2v$h2,3v$h3" \
        fade q 0.004 "$length" "$decay" \
        fade t 0 "$length" "$decay" \
        pad "$start" 0
}

# cue OUT.WAV TOTAL NOTE.wav...
# Mixes the notes, adds a light room reverb, cuts to TOTAL seconds with a short
# fade at the end and sets the peak to -6 dBFS; PCM 16-bit mono 44100 Hz.
cue() {
    local out=$1 total=$2
    shift 2
    "${SOX[@]}" -m "$@" -b 32 -e floating-point "$work/mix.wav"
    "${SOX[@]}" "$work/mix.wav" -r 44100 -c 1 -b 16 -e signed-integer -t wav "$out" \
        pad 0 0.2 \
        reverb 20 60 25 100 0 -4 \
        trim 0 "$total" \
        fade t 0.002 "$total" 0.04 \
        norm -6
}

# --- spoken praise, in every language a package can speak ----------------
# code : voice : what Bien3.wav says : what Estupend.wav says. The activities show the same
# words (builder/src/activity_texts.cpp); Spanish, without a code, stays in assets/stock.
# eSpeak NG has no Galician voice. The Portuguese one, closest in spelling, reduces the vowels
# ("Estupendo" as "Stupeindu") and nasalises "ben"; Galician keeps its vowels whole, as
# Spanish does, and these two words sound as Galician in the Spanish voice.
while IFS=: read -r code voice good great; do
    folder="$stock${code:+/$code}"
    mkdir -p "$folder"
    speak "$good" "$folder/Bien3.wav" "$voice"
    speak "$great" "$folder/Estupend.wav" "$voice"
done <<'EOF'
:es+f3:¡Bien!:¡Estupendo!
ca:ca+f3:Molt bé!:Fantàstic!
gl:es+f3:Moi ben!:Estupendo!
eu:eu+f3:Oso ondo!:Bikain!
en:en-gb+f3:Well done!:Great!
EOF
if [ "$only" = praise ]; then
    echo "make-media.sh: spoken praise written to assets/stock"
    exit 0
fi

mkdir -p "$stock" "$sounds" "$examples"

# --- stock files ---------------------------------------------------------
picture "$stock/src/Clipbrd.svg" "$stock/Clipbrd.gif"
picture "$stock/src/Blkbrd.svg" "$stock/Blkbrd.gif"

# --- cue sounds ----------------------------------------------------------
# forward: C6 then G6, bright (strong harmonics)
note "$work/n1.wav" 0.000 0.140 1046.50 0.30 0.12
note "$work/n2.wav" 0.085 0.165 1567.98 0.30 0.12
cue "$sounds/IR_NEW.WAV" 0.25 "$work/n1.wav" "$work/n2.wav"

# back/stop: G5 then C5, soft (almost pure sine)
note "$work/n1.wav" 0.000 0.150 783.99 0.08 0.02
note "$work/n2.wav" 0.095 0.155 523.25 0.08 0.02
cue "$sounds/IR_END.WAV" 0.25 "$work/n1.wav" "$work/n2.wav"

# begin: C6 E6 G6, quick and gentle
note "$work/n1.wav" 0.000 0.120 1046.50 0.12 0.03
note "$work/n2.wav" 0.060 0.120 1318.51 0.12 0.03
note "$work/n3.wav" 0.120 0.180 1567.98 0.12 0.03
cue "$sounds/IR_begin.WAV" 0.30 "$work/n1.wav" "$work/n2.wav" "$work/n3.wav"

# --- examples: picture and spoken name -----------------------------------
# file name (ASCII) : spoken word
while IFS=: read -r name word; do
    picture "$examples/src/$name.svg" "$examples/$name.gif"
    speak "$word" "$examples/$name.wav"
done <<'EOF'
sol:sol
luna:luna
casa:casa
perro:perro
gato:gato
arbol:árbol
coche:coche
flor:flor
pez:pez
pelota:pelota
manzana:manzana
estrella:estrella
EOF

echo "make-media.sh: media written to assets/stock, assets/sounds and examples"
