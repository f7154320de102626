#!/usr/bin/env bash
# Cross-builds, with MinGW-w64, the libraries that the Linux build takes from Debian and Debian
# has none of for Windows: libzip (SCORM zips, with MinGW's zlib), libde265 (the HEVC decoder
# under HEIC photos) and libheif (HEIC reading through libde265; no encoders, no AV1, no
# plugins loaded at run time), from the tarballs in ../shared/vendor. Static libraries, linked
# into the programs as the compiler's runtime is, so that no DLL of theirs travels; their
# licences go to PREFIX/share/licences.
# Usage: build-windows-libs.sh PREFIX
#   J=N sets the parallel jobs (default: the number of cores). A few minutes on two cores.
# PREFIX/.built names what it was built from; a second run with the same sources does nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
[ $# -eq 1 ] || { echo "usage: build-windows-libs.sh PREFIX" >&2; exit 2; }
P=$(mkdir -p "$1" && cd "$1" && pwd)
J=${J:-$(nproc)}
vendor=${TORNAVELA_VENDOR:-$repo/../shared/vendor}
libraries=(libzip-1.11.4 libde265-1.0.15 libheif-1.17.6)

sources=$(cd "$vendor" && sha256sum "${libraries[@]/%/.tar.xz}")
sources+=$'\n'$(sha256sum < "$here/$(basename "$0")")
if [ -f "$P/.built" ] && [ "$(cat "$P/.built")" = "$sources" ]; then
    echo "Libraries for Windows already built in $P"
    exit 0
fi

work=$P/build
rm -rf "$work" && mkdir -p "$work"
for library in "${libraries[@]}"; do
    tar -xJf "$vendor/$library.tar.xz" -C "$work"
done

# The compiler settings of the project's Windows build; the libraries are searched in the
# prefix and in MinGW's own tree only.
toolchain=$work/toolchain.cmake
cat > "$toolchain" <<TCEOF
include("$repo/cmake/mingw-w64-x86_64.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "$P")
TCEOF
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
        -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_PREFIX_PATH="$P" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DBUILD_TESTING=OFF)

build() {
    local name=$1
    shift
    cmake -S "$work/$name" -B "$work/$name-build" "${common[@]}" "$@" >/dev/null
    cmake --build "$work/$name-build" -j "$J"
    cmake --install "$work/$name-build" >/dev/null
}

build libzip-1.11.4 -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_OSSFUZZ=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF
build libde265-1.0.15 -DENABLE_SDL=OFF -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF
build libheif-1.17.6 -DWITH_EXAMPLES=OFF -DWITH_GDK_PIXBUF=OFF -DWITH_FUZZERS=OFF \
    -DENABLE_PLUGIN_LOADING=OFF -DWITH_LIBDE265=ON -DWITH_LIBDE265_PLUGIN=OFF -DWITH_X265=OFF \
    -DWITH_KVAZAAR=OFF -DWITH_DAV1D=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF \
    -DWITH_SvtEnc=OFF -DWITH_RAV1E=OFF -DWITH_JPEG_DECODER=OFF -DWITH_JPEG_ENCODER=OFF \
    -DWITH_OpenJPEG_DECODER=OFF -DWITH_OpenJPEG_ENCODER=OFF -DWITH_FFMPEG_DECODER=OFF \
    -DWITH_LIBSHARPYUV=OFF -DWITH_UNCOMPRESSED_CODEC=OFF

# Relocatable: the prefix works wherever it is copied. pkg-config finds it from the .pc file's
# own folder, CMake from the config file's; libheif's plugin folder is never read (no plugins
# are loaded at run time).
for pc in "$P"/lib/pkgconfig/*.pc; do
    sed -i "s|^prefix=$P\$|prefix=\${pcfiledir}/../..|" "$pc"
done
sed -i "s|\"$P/lib/|\"\${_IMPORT_PREFIX}/lib/|g" "$P/lib/cmake/libheif/libheif-config.cmake"
sed -i "s|^#define LIBHEIF_PLUGIN_DIRECTORY .*|#define LIBHEIF_PLUGIN_DIRECTORY \"\"|" \
    "$P/include/libheif/heif_version.h"

mkdir -p "$P/share/licences"
cp "$work/libzip-1.11.4/LICENSE" "$P/share/licences/libzip.txt"
cp "$work/libde265-1.0.15/COPYING" "$P/share/licences/libde265.txt"
cp "$work/libheif-1.17.6/COPYING" "$P/share/licences/libheif.txt"
rm -rf "$work"
if left=$(grep -rlF "$P" "$P"); then
    echo "build-windows-libs.sh: the build's own path is left in:" $left >&2
    exit 1
fi
echo "$sources" > "$P/.built"
echo "Libraries for Windows in $P"
