#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks what it holds and depends on, unpacks
# it into a scratch root (dpkg -x) and runs the unpacked program headless for a few seconds
# against the unpacked resources, checking it wrote nothing outside its XDG data folder.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    fail "cpack failed"
}
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"

# Dependencies come from the libraries the program links.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libxml2 \
    libsqlite3-0 libc6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib"
done
# apt can satisfy them (a simulation: nothing is installed).
apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt cannot install it"
}

# Everything lives under /usr, owned by root, with nothing run at install or removal.
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -E '^\./(usr(/.*)?)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
owners=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"' || true)
[ -z "$owners" ] || fail "files not owned by root: $owners"
scripts=$(dpkg-deb --info "$deb" | grep -E '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(pre|post)(inst|rm)' || true)
[ -z "$scripts" ] || fail "maintainer scripts: $scripts"

# Installs and removes cleanly: into a root with a dpkg database of its own (whose packages
# it does not know, hence --force-depends), then purged, it leaves no file behind.
dpkgroot=$scratch/dpkg-root
mkdir -p "$dpkgroot/var/lib/dpkg/info" "$dpkgroot/var/lib/dpkg/updates"
touch "$dpkgroot/var/lib/dpkg/status"
private_dpkg() {
    PATH=/usr/sbin:/sbin:$PATH dpkg --root="$dpkgroot" --log="$scratch/dpkg.log" \
        --force-not-root --force-depends "$@" >>"$scratch/dpkg.out" 2>&1 || {
        cat "$scratch/dpkg.out" >&2
        fail "dpkg $* failed"
    }
}
private_dpkg --install "$deb"
[ -x "$dpkgroot/usr/bin/pelorin" ] || fail "dpkg --install put no program in /usr/bin"
private_dpkg --purge pelorin
left=$(find "$dpkgroot" -mindepth 1 ! -path "$dpkgroot/var" ! -path "$dpkgroot/var/lib" \
    ! -path "$dpkgroot/var/lib/dpkg" ! -path "$dpkgroot/var/lib/dpkg/*")
[ -z "$left" ] || fail "left behind after purging: $left"

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/pelorin usr/share/pelorin/SpriteSheets.xml \
    usr/share/pelorin/fonts/DejaVuSans-LICENCE.txt usr/share/pelorin/licenses/fonts.txt \
    usr/share/applications/com.ruvuzedideza.pelorin.desktop \
    usr/share/metainfo/com.ruvuzedideza.pelorin.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/com.ruvuzedideza.pelorin.png \
    usr/share/icons/hicolor/512x512/apps/com.ruvuzedideza.pelorin.png; do
    [ -e "$root/$file" ] || fail "$file is missing"
done
[ ! -e "$root/usr/bin/Resources" ] || fail "resources beside the installed program"

# The unpacked program, started from elsewhere, with a home and XDG data folder of its own.
mkdir -p "$scratch/home" "$scratch/work"
touch "$scratch/before-run"
sleep 1  # file times have a one-second grain on some file systems
log=$scratch/run.log
(cd "$scratch/work" && HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 120 "$root/usr/bin/pelorin" --headless --frames 180) >"$log" 2>&1 || {
    cat "$log" >&2
    fail "the unpacked program failed"
}
grep -qF "host: resources in $root/usr/share/pelorin" "$log" ||
    fail "the unpacked program did not use the unpacked resources: $(head -n 5 "$log")"
errors=$(grep -E '^\[(error|warning)\]' "$log" || true)
[ -z "$errors" ] || fail "the unpacked program complained: $errors"
[ -f "$scratch/home/data/pelorin/progress.db" ] || fail "no progress saved in the XDG data folder"
written=$(find "$scratch" -newer "$scratch/before-run" -type f \
    ! -path "$scratch/home/data/*" ! -path "$log" || true)
[ -z "$written" ] || fail "the program wrote outside its data folder: $written"
echo "the unpacked program ran 180 frames against $root/usr/share/pelorin"
