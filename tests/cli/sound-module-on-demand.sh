#!/usr/bin/env bash
# The sound libraries (FFmpeg's, libsndfile, eSpeak NG and the audio libraries they bring) live
# in a module that the command loads on the first sound to convert or name to speak, and libheif
# (with its video decoders) in another, loaded on the first HEIC or AVIF photo:
#   1. a package of ready GIF and PCM WAV files loads neither module nor those libraries, and
#      the wizard does not link them;
#   2. an MP3 loads the sound module and is converted; a HEIC loads the HEIC module alone;
#   3. a command without the modules beside it still builds from ready files, and refuses the
#      MP3 naming the missing module, writing nothing.
# Usage: sound-module-on-demand.sh BIN_FOLDER SOURCE_DIR
set -euo pipefail
bin="$1"
source_dir="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
sound_libraries='libsndfile|libavcodec|libavformat|libswresample|libespeak-ng|tornavela-media-sound'
heif_libraries='libheif|libde265|libdav1d|tornavela-media-heif'

ready=(--entry "$source_dir/examples/sol.gif" "$source_dir/examples/sol.wav" SOL
       --entry "$source_dir/examples/luna.gif" "$source_dir/examples/luna.wav" LUNA)
heic=(--entry "$source_dir/tests/media/fixtures/photo.heic" "$source_dir/examples/sol.wav" SOL
      --entry "$source_dir/examples/luna.gif" "$source_dir/examples/luna.wav" LUNA)
mp3=(--entry "$source_dir/examples/sol.gif" "$source_dir/tests/media/fixtures/tone.mp3" SOL
     --entry "$source_dir/examples/luna.gif" "$source_dir/examples/luna.wav" LUNA)

# The dynamic loader names every object it opens (LD_DEBUG=files) on standard error.
LD_DEBUG=files "$bin/tornavela-build" --out "$work/ready" --count dos "${ready[@]}" \
    >/dev/null 2>"$work/ready.log" || { cat "$work/ready.log" >&2; fail "ready files: the build failed"; }
if grep -Eo "file=[^ ]*($sound_libraries|$heif_libraries)[^ ]*" "$work/ready.log" | sort -u | grep .; then
    fail "ready GIF and WAV files loaded the libraries above"
fi
if [[ -x "$bin/tornavela" ]] && ldd "$bin/tornavela" | grep -E "$sound_libraries|$heif_libraries"; then
    fail "the wizard links the libraries above"
fi

LD_DEBUG=files "$bin/tornavela-build" --out "$work/heic" --count dos "${heic[@]}" \
    >/dev/null 2>"$work/heic.log" || { grep -v "^ *[0-9]*:" "$work/heic.log" >&2; fail "HEIC: the build failed"; }
grep -q "file=[^ ]*tornavela-media-heif" "$work/heic.log" || fail "HEIC: the module was not loaded"
if grep -Eo "file=[^ ]*($sound_libraries)[^ ]*" "$work/heic.log" | sort -u | grep .; then
    fail "HEIC: a photo loaded the sound libraries above"
fi
[[ -f "$work/heic/photo.bmp" ]] || fail "HEIC: no photo.bmp in the package"

LD_DEBUG=files "$bin/tornavela-build" --out "$work/mp3" --count dos "${mp3[@]}" \
    >/dev/null 2>"$work/mp3.log" || { grep -v "^ *[0-9]*:" "$work/mp3.log" >&2; fail "MP3: the build failed"; }
grep -q "file=[^ ]*tornavela-media-sound" "$work/mp3.log" || fail "MP3: the module was not loaded"
[[ -f "$work/mp3/tone.wav" ]] || fail "MP3: no tone.wav in the package"

mkdir "$work/alone"
cp "$bin/tornavela-build" "$work/alone/"
"$work/alone/tornavela-build" --stock "$bin" --out "$work/alone-ready" --count dos "${ready[@]}" \
    >/dev/null || fail "without the module: ready files were not built"
if "$work/alone/tornavela-build" --stock "$bin" --out "$work/alone-mp3" --count dos "${mp3[@]}" \
    >/dev/null 2>"$work/alone.log"; then
    fail "without the module: the MP3 was taken"
fi
grep -q "falta el módulo «tornavela-media-sound" "$work/alone.log" ||
    { cat "$work/alone.log" >&2; fail "without the module: the message does not name it"; }
[[ -z "$(ls -A "$work/alone-mp3" 2>/dev/null)" ]] || fail "without the module: files were written"
echo "ok"
