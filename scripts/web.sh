#!/usr/bin/env bash
# The game for the browser, a static folder any web server can host.
#   bash scripts/web.sh          builds it into build-web/site/ (a native build first, for the
#                                resources; the libraries from Debian's sources, cached)
#   bash scripts/web.sh libs     only the libraries (into the cache, or found there)
#   bash scripts/web.sh serve    serves build-web/site/ on 127.0.0.1 and prints the address
#   bash scripts/web.sh test     builds it and runs the browser tests in Debian's chromium
# As root, or as a user with sudo for the Debian packages. The resources (and the native game
# the tests compare the tour with) come from build/, or from PELORIN_NATIVE_BUILD=FOLDER when
# that folder holds a native build already (scripts/test.sh passes its sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export NODE_PATH=/usr/share/nodejs DEBIAN_FRONTEND=noninteractive
apt_wait=(-o DPkg::Lock::Timeout=600)
native=${PELORIN_NATIVE_BUILD:-build}

install_packages() {
    local missing=()
    for p in emscripten chromium dpkg-dev python3 libgtest-dev; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -eq 0 ] && return
    "${sudo[@]}" apt-get "${apt_wait[@]}" update -qq
    "${sudo[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# A deb-src stanza for every deb one of the machine's own sources, in a file of its own.
source_stanzas() {
    for f in /etc/apt/sources.list.d/*.sources; do
        [ "$f" = /etc/apt/sources.list.d/pelorin-web-src.sources ] && continue
        [ -e "$f" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb-src/ { next }
             /(^|\n)Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
    if [ -e /etc/apt/sources.list ]; then
        awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
                 printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1);
                 for (j = i + 2; j <= NF; j++) printf " %s", $j; printf "\n\n" }' /etc/apt/sources.list
    fi
}

enable_sources() {
    local file=/etc/apt/sources.list.d/pelorin-web-src.sources wanted
    wanted=$(source_stanzas)
    if [ ! -e "$file" ] || [ "$(cat "$file")" != "$wanted" ]; then
        printf '%s\n' "$wanted" | "${sudo[@]}" tee "$file" >/dev/null
        "${sudo[@]}" apt-get "${apt_wait[@]}" update -qq
    elif ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
        "${sudo[@]}" apt-get "${apt_wait[@]}" update -qq
    fi
}

# The libraries' folder, named by the source versions, the compiler and the recipes.
library_prefix() {
    local base versions key
    if [ -n "${PELORIN_WEB_CACHE:-}" ]; then base=$PELORIN_WEB_CACHE
    elif [ "$(id -u)" -eq 0 ]; then base=/var/cache/pelorin-web
    else base=${XDG_CACHE_HOME:-$HOME/.cache}/pelorin-web; fi
    versions=$(cd /tmp && apt-get source --print-uris libsdl2 libsdl2-image libsdl2-mixer \
        libsdl2-ttf sqlite3 libxml2 freetype libpng1.6 zlib 2>/dev/null | grep -o "[^ ']*\.dsc" | sort -u)
    key=$( { echo "$versions"; emcc --version | head -n 1; cat scripts/web-libs.sh; } |
        sha256sum | cut -c 1-16)
    echo "$base/$key"
}

build_libraries() {
    enable_sources
    prefix=$(library_prefix)
    if [ -e "$prefix/.complete" ]; then
        echo "web libraries: reusing $prefix"
        return
    fi
    local work
    work=$(mktemp -d "${TMPDIR:-/tmp}/pelorin-web-src.XXXXXX")
    rm -rf "$prefix"
    bash scripts/web-libs.sh "$prefix" "$work" "$jobs"
    rm -rf "$work"
    touch "$prefix/.complete"
}

build_native_resources() {
    if [ "$native" = build ]; then
        bash scripts/install-deps.sh game
        cmake --preset default >/dev/null
        cmake --build --preset default -j "$jobs" --target pelorin
    fi
    [ -x "$native/pelorin" ] && [ -d "$native/Resources" ] ||
        { echo "no native build with its resources in $native/" >&2; exit 1; }
    native=$(cd "$native" && pwd)
}

build_site() {
    install_packages
    build_libraries
    build_native_resources
    cmake --preset web -DPELORIN_WEB_PREFIX="$prefix" \
        -DPELORIN_NATIVE_RESOURCES="$native/Resources" >/dev/null
    cmake --build --preset web -j "$jobs"
    echo "build-web/site/:"
    (cd build-web/site && du -b -- * | sort -n | awk '{ printf "  %-14s %6.2f MB\n", $2, $1 / 1048576 }')
}

serve() {
    [ -e build-web/site/index.html ] || { echo "no build-web/site/: run bash scripts/web.sh first" >&2; exit 1; }
    exec python3 "$root/host/web/serve.py" "$root/build-web/site" "${PORT:-8023}"
}

browser_tests() {
    build_site
    # Node 20's fetch cannot read a local .wasm; its file reading can.
    node --no-experimental-fetch build-web/number_tests.js --gtest_brief=1
    (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts --silent)
    node tests/web/run.mjs "$root/build-web/site" "$native"
}

case "${1:-build}" in
    build) build_site ;;
    libs) install_packages; build_libraries ;;
    serve) serve ;;
    test) browser_tests ;;
    *) echo "usage: bash scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
