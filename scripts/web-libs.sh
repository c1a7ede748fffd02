#!/usr/bin/env bash
# Builds the libraries the game links, static for WebAssembly, from Debian's source packages,
# into one prefix: bash scripts/web-libs.sh PREFIX SOURCES-FOLDER JOBS.
# The cache key of scripts/web.sh includes this file, so changing a recipe rebuilds them all.
set -euo pipefail
prefix=$1 work=$2 jobs=$3
mkdir -p "$prefix" "$work"
export NODE_PATH=/usr/share/nodejs

packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf sqlite3 libxml2 freetype libpng1.6 zlib)
cd "$work"
apt-get source -qq "${packages[@]}" >/dev/null 2>&1 || apt-get source "${packages[@]}"

# The unpacked folder of a source package, by its name's start.
src() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# Small code over speed: the whole game must fit in a few megabytes.
common=(-DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_POLICY_DEFAULT_CMP0074=NEW)

cmake_lib() {
    local dir=$1; shift
    emcmake cmake -S "$dir" -B "$dir/build-wasm" "${common[@]}" "$@" >/dev/null
    cmake --build "$dir/build-wasm" -j "$jobs" >/dev/null
    cmake --install "$dir/build-wasm" >/dev/null
}

step() { echo "web libraries: $1 ($(date +%T))"; }

step zlib
(cd "$(src zlib)" && CHOST=wasm32 emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)

step libpng
cmake_lib "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step freetype
cmake_lib "$(src freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

step libxml2
cmake_lib "$(src libxml2)" -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_LZMA=OFF \
    -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF \
    -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF -DLIBXML2_WITH_TESTS=OFF \
    -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_MODULES=OFF -DLIBXML2_WITH_THREADS=ON \
    -DLIBXML2_WITH_THREAD_ALLOC=OFF

step sqlite
sqlite=$(src sqlite3)
# The amalgamation is made by the source's own build, natively; only it is compiled for wasm.
(mkdir -p "$sqlite/amalgamation" && cd "$sqlite/amalgamation" && ../configure >/dev/null &&
    make sqlite3.c >/dev/null)
emcc -Os -c "$sqlite/amalgamation/sqlite3.c" -o "$sqlite/amalgamation/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
emar rcs "$prefix/lib/libsqlite3.a" "$sqlite/amalgamation/sqlite3.o"
cp "$sqlite/amalgamation/sqlite3.h" "$prefix/include/"

step SDL2
cmake_lib "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

step SDL2_image
cmake_lib "$(src libsdl2-image)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

step SDL2_mixer
cmake_lib "$(src libsdl2-mixer)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF

step SDL2_ttf
cmake_lib "$(src libsdl2-ttf)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
step done
