#!/usr/bin/env bash
# Installs the Debian packages one of the two commands needs: `install-deps.sh game` what
# building and playing the game takes (scripts/run.sh), `install-deps.sh test` that and the
# tests', benchmarks' and fuzzers' tools besides (scripts/test.sh). Runs apt as root, or through
# sudo when started by a normal user.
set -euo pipefail

game=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libxml2-dev libsqlite3-dev
    # the software renderer's compositor (optional: without it SDL blends)
    libpixman-1-dev
    # PNG decoding at start-up: inflating a picture's data many times faster than zlib
    libdeflate-dev
    # the game's fonts (the default label face among them), linked rather than copied
    fonts-dejavu-core fonts-comic-neue fonts-crosextra-carlito fonts-liberation2
    # the art pipeline: SVG drawing, PNG and JPEG writing, and the fonts the drawings set text in
    librsvg2-dev libcairo2-dev libjpeg-dev libfontconfig-dev fonts-comfortaa
    # the sound build: speech, synthesis and MP3 encoding, driven by a Python script
    python3 espeak-ng sox lame
)
test=(
    git
    libgtest-dev libgmock-dev libbenchmark-dev
    # the fuzz targets and their sanitizer runtime
    clang libclang-rt-14-dev
    # the desktop release: launcher and metainfo checks, and the Debian packages (CPack reads the
    # program's library dependencies with dpkg-shlibdeps and finds programs with file) and
    # lintian's verdict on them
    desktop-file-utils appstream dpkg-dev file lintian
    # the tests that open a real window: a virtual X server, and a window manager for the
    # window's fit to the screen
    xvfb xauth openbox
)

case "${1:-}" in
    game) packages=("${game[@]}") ;;
    test) packages=("${game[@]}" "${test[@]}") ;;
    *)
        echo "usage: $0 game|test" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
