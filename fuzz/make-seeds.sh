#!/usr/bin/env bash
# Makes the fuzzers' small seed corpora in fuzz/corpus from a build's command (default build/dev).
# The results are committed; scripts/fuzz.sh only reads them.
set -euo pipefail
cd "$(dirname "$0")"
build=${1:-../build/dev}
fixtures=../tests/media/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A package of two names, its files joined in the order the package reader's fuzzer splits them;
# its sounds and stock files as small as whole ones come.
python3 - "$work" <<'PYTHON'
import struct, sys
folder = sys.argv[1]
samples = bytes(8)
fmt = struct.pack("<4sIHHIIHH", b"fmt ", 16, 1, 1, 22050, 44100, 2, 16)
body = b"WAVE" + fmt + b"data" + struct.pack("<I", len(samples)) + samples
wave = b"RIFF" + struct.pack("<I", len(body)) + body
for name in ["sol.wav", "Bien3.wav", "Estupend.wav"]:
    open(folder + "/" + name, "wb").write(wave)
PYTHON
cp "$fixtures/small.gif" "$work/sol.gif"
cp "$fixtures/small.gif" "$work/luna.gif"
cp "$fixtures/small.gif" "$work/Clipbrd.gif"
cp "$fixtures/small.gif" "$work/Blkbrd.gif"
cp "$fixtures/melody.mid" "$work/luna.mid"
"$build/bin/tornavela-build" --out "$work/paquete" --count 2 --stock "$work" \
    --entry "$work/sol.gif" "$work/sol.wav" "SOL" --entry "$work/luna.gif" "$work/luna.mid" "LUNA" >/dev/null
python3 - "$work/paquete" corpus/package_reader/dos-nombres <<'PYTHON'
import sys
folder, out = sys.argv[1], sys.argv[2]
names = ["Nombres.pac", "Imagtxt.txt", "Imasotxt.txt", "Sonitxt.txt", "Nombrtxt.txt",
         "Presen.ass", "Acti1.ass", "Acti2a.ass", "Acti2b.ass", "Acti3.ass", "Acti4.ass",
         "Acti5a.ass", "Acti5b.ass", "Acti6.ass", "Fin.ass", "sol.gif", "luna.gif", "sol.wav",
         "luna.mid", "Bien3.wav", "Estupend.wav", "Clipbrd.gif", "Blkbrd.gif"]
with open(out, "wb") as seed:
    seed.write(b"\n--8<--\n".join(open(folder + "/" + name, "rb").read() for name in names))
PYTHON

# A journal as a build writes it: two files to put in place, another index to remove, each
# line's checksum and the journal's own (64-bit FNV-1a).
python3 - corpus/journal/dos-archivos <<'PYTHON'
import sys
def fnv(data):
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value
build = "0123456789ab"
text = "tornavela journal 2\nbuild\t%s\n" % build
for target, content in [("Acti1.ass", b"120\r\n"), ("Nuevo.pac", b"120\r\nAsociaci\xf3n\r\n")]:
    text += "rename\t.%s.%s.tmp\t%s\t%d\t%s\n" % (target, build, target, len(content), fnv(content))
text += "remove\tAntes.pac\n"
text += "end\t%s\n" % fnv(text.encode())
open(sys.argv[1], "wb").write(text.encode())
PYTHON

printf '\xef\xbb\xbf# Animales\r\nfotos/sol.gif\tsonidos/sol.wav\t SOL \r\n\r\n/fotos/luna.gif\t-\tLUNA\n' \
    >corpus/entries/lista

for file in small.gif small.bmp pcm.wav melody.mid; do
    cp "$fixtures/$file" corpus/media_probes/
done

# A web version's list of its files as the writer leaves it (the page, the package's media and
# its data script; a name with "ñ"), and the list of a version with no files; each ends in the
# checksum of what comes before (64-bit FNV-1a).
python3 - corpus/web_version_list <<'PYTHON'
import os, sys
def fnv(data):
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value
os.makedirs(sys.argv[1], exist_ok=True)
lists = {
    "dos-nombres": ["index.html", "tornavela.js", "tornavela.css", "sol.gif", "ñandú.bmp",
                    "sol.wav", "luna.wav", "Bien3.wav", "Estupend.wav", "Clipbrd.gif",
                    "Blkbrd.gif", "paquete.js"],
    "vacia": [],
}
for seed, names in lists.items():
    text = ("tornavela web 1\n" + "".join(name + "\n" for name in names)).encode()
    text += b"end\t" + fnv(text).encode() + b"\n"
    open(sys.argv[1] + "/" + seed, "wb").write(text)
PYTHON
# Drafts of the wizard: one as this version writes it (a folder made with its identity, the page
# left), one of an older version (folders made without one), and one naming files outside.
mkdir -p corpus/draft
cat >corpus/draft/actual <<'JSON'
{
    "version": 1,
    "destination": "/home/ana/Tornavela",
    "namesCount": "tres",
    "packageName": "Frutas",
    "openedIndex": "",
    "page": "resources",
    "foldersMade": [
        {"path": "/home/ana/Tornavela", "device": "2049", "node": "1835021", "madeAt": "1717171717123456789"}
    ],
    "rows": [
        {"picture": {"file": "0b5c3f0e-8a0e-4c59-9f6a-1b2c3d4e5f60.gif", "name": "pera.gif", "note": "pera.jpg → pera.gif: convertida."},
         "sound": {"file": "9a8b7c6d-5e4f-4a3b-2c1d-0e9f8a7b6c5d.wav", "name": "pera.wav", "note": ""},
         "name": "PERA"},
        {"picture": {"file": "", "name": "", "note": ""}, "sound": {"file": "", "name": "", "note": ""}, "name": "ÑANDÚ"}
    ]
}
JSON
cat >corpus/draft/anterior <<'JSON'
{"version": 1, "destination": "C:\\Tornavela01", "namesCount": "doce", "packageName": "",
 "openedIndex": "C:\\Tornavela01\\Nombres.pac", "foldersMade": ["C:\\Tornavela01"],
 "rows": [{"picture": {"file": "a.gif", "name": "a.gif"}, "name": "A"}]}
JSON
cat >corpus/draft/ajeno <<'JSON'
{"version": 1, "foldersMade": [{"path": "/home/ana/../ana", "device": "x"}],
 "rows": [{"picture": {"file": "../../secreto.gif", "name": "a.gif"}, "sound": {"file": "/etc/passwd", "name": "b.wav"}, "name": "X"}]}
JSON
# The media decoders' seeds: the smallest phone photos and voice notes of the media tests.
for file in photo.heic transparent.avif grid.heic; do
    cp "$fixtures/$file" corpus/heif_decode/
done
for file in voice.amr voice-dtx.amr voice.3gp tone.mp3 tone.ogg adpcm.wav; do
    cp "$fixtures/$file" corpus/sound_decode/
done
# Kept beside them, not made here: inputs the fuzzer found (channels-change-midway.mp3, whose
# channels change mid-stream; rate-absurda, a WAV whose header says 771 MHz).
