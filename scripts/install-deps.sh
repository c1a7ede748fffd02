#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Runs apt as root, or
# through sudo when started by a normal user.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libxml2-dev libsqlite3-dev
    # the software renderer's compositor (optional: without it SDL blends)
    libpixman-1-dev
    # PNG decoding at start-up: inflating a picture's data many times faster than zlib
    libdeflate-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-dejavu-core
    # the game's fonts
    fonts-comic-neue fonts-crosextra-carlito fonts-liberation2
    # the art pipeline: SVG drawing, PNG and JPEG writing, and the fonts the drawings set text in
    librsvg2-dev libcairo2-dev libjpeg-dev libfontconfig-dev fonts-comfortaa
    # the sound build: speech, synthesis and MP3 encoding, driven by a Python script
    python3 espeak-ng sox lame
    # the desktop release: launcher and metainfo checks, and the Debian package (CPack reads the
    # program's library dependencies with dpkg-shlibdeps and finds programs with file)
    desktop-file-utils appstream dpkg-dev file
    # the tests that open a real window: a virtual X server
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
