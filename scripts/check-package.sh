#!/usr/bin/env bash
# Builds the Debian packages from a build folder (pelorin, the program, and pelorin-data, the
# architecture-independent resources), has lintian check them, checks what they hold and depend
# on, installs and purges them in a scratch dpkg root, unpacks them into a scratch root (dpkg -x)
# and runs the unpacked program headless for a few seconds against the unpacked resources,
# checking it wrote nothing outside its XDG data folder.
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
program=("$scratch"/out/pelorin_*.deb)
data=("$scratch"/out/pelorin-data_*_all.deb)
[ -f "${program[0]}" ] && [ -f "${data[0]}" ] && [ "$(ls "$scratch"/out/*.deb | wc -l)" -eq 2 ] ||
    fail "cpack made not the two packages pelorin and pelorin-data: $(ls "$scratch/out")"
deb=${program[0]} datadeb=${data[0]}
for d in "$deb" "$datadeb"; do echo "$(basename "$d"): $(du -h "$d" | cut -f1)"; done

# What Debian would say of them: no error and no warning (notes are shown, and allowed).
lintian --fail-on error,warning --info "$deb" "$datadeb" >"$scratch/lintian.log" 2>&1 || {
    cat "$scratch/lintian.log" >&2
    fail "lintian found errors or warnings"
}
grep -E '^[EWIP]: ' "$scratch/lintian.log" || true

# The program's dependencies come from the libraries it links, and it needs its data of the same
# version; the data needs the font packages its links point into.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
version=$(dpkg-deb --field "$deb" Version)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libxml2 \
    libsqlite3-0 libc6 "pelorin-data (= $version)"; do
    grep -qF "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb --field "$datadeb" Architecture)" = all ] || fail "pelorin-data is not Architecture: all"
datadepends=$(dpkg-deb --field "$datadeb" Depends)
echo "pelorin-data Depends: $datadepends"
while read -r link; do
    package=$(dpkg-query -S "$link" 2>/dev/null | cut -d: -f1) || fail "no Debian package has $link"
    grep -qw "$package" <<<"$datadepends" || fail "pelorin-data links into $package without depending on it"
done < <(dpkg-deb --contents "$datadeb" | awk '$1 ~ /^l/ {print $8}' | sed 's|^\.\./\.\./|/usr/share/|; s|^\.\./|/usr/share/|')
# apt can satisfy them (a simulation: nothing is installed).
apt-get install --simulate --no-install-recommends "$deb" "$datadeb" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt cannot install it"
}

# Everything lives under /usr, owned by root, with nothing run at install or removal.
for d in "$deb" "$datadeb"; do
    outside=$(dpkg-deb --contents "$d" | awk '{print $6}' | grep -v -E '^\./(usr(/.*)?)?$' || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"
    owners=$(dpkg-deb --contents "$d" | awk '$2 != "root/root"' || true)
    [ -z "$owners" ] || fail "files not owned by root: $owners"
    scripts=$(dpkg-deb --info "$d" | grep -E '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(pre|post)(inst|rm)' || true)
    [ -z "$scripts" ] || fail "maintainer scripts: $scripts"
done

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
private_dpkg --install "$datadeb" "$deb"
[ -x "$dpkgroot/usr/games/pelorin" ] || fail "dpkg --install put no program in /usr/games"
private_dpkg --purge pelorin pelorin-data
left=$(find "$dpkgroot" -mindepth 1 ! -path "$dpkgroot/var" ! -path "$dpkgroot/var/lib" \
    ! -path "$dpkgroot/var/lib/dpkg" ! -path "$dpkgroot/var/lib/dpkg/*")
[ -z "$left" ] || fail "left behind after purging: $left"

root=$scratch/root
dpkg -x "$deb" "$root"
dpkg -x "$datadeb" "$root"
# The font packages pelorin-data depends on, as installed here.
ln -s /usr/share/fonts "$root/usr/share/fonts"
for file in usr/games/pelorin usr/share/pelorin/SpriteSheets.xml \
    usr/share/pelorin/fonth.ttf usr/share/pelorin/fonts/DejaVuSans.ttf \
    usr/share/man/man6/pelorin.6.gz usr/share/doc/pelorin/copyright \
    usr/share/doc/pelorin-data/copyright usr/share/doc/pelorin/changelog.gz \
    usr/share/applications/com.ruvuzedideza.pelorin.desktop \
    usr/share/metainfo/com.ruvuzedideza.pelorin.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/com.ruvuzedideza.pelorin.png \
    usr/share/icons/hicolor/512x512/apps/com.ruvuzedideza.pelorin.png; do
    [ -e "$root/$file" ] || fail "$file is missing"
done
[ ! -e "$root/usr/games/Resources" ] || fail "resources beside the installed program"

# The unpacked program, started from elsewhere, with a home and XDG data folder of its own.
mkdir -p "$scratch/home" "$scratch/work"
touch "$scratch/before-run"
sleep 1  # file times have a one-second grain on some file systems
log=$scratch/run.log
(cd "$scratch/work" && HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 120 "$root/usr/games/pelorin" --headless --frames 180 --verbose) >"$log" 2>&1 || {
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
