#!/usr/bin/env bash
# Takes the store listing's screenshots with the headless game (packaging/screenshots.txt) and
# checks that every screenshot the AppStream metainfo names was taken, at the size it states.
# Usage: metainfo-screenshots.sh PELORIN METAINFO OUT_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PELORIN METAINFO OUT_DIR" >&2; exit 2; }
program=$1 metainfo=$2 out=$3
here=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$out"
mkdir -p "$out"
# Progress goes to a folder of its own, so the run neither reads nor changes the player's.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$program" --headless --size 1024x768 --seed 1 --autoplay --data-dir "$data" \
    --script "$here/packaging/screenshots.txt" --screenshot-dir "$out" 2>"$out/run.log" || {
    echo "the headless run failed:" >&2
    cat "$out/run.log" >&2
    exit 1
}

status=0
named=0
while read -r width height name; do
    named=$((named + 1))
    shot="$out/$name"
    if [ ! -f "$shot" ]; then
        echo "$metainfo names $name, which the run did not take" >&2
        status=1
        continue
    fi
    size=$(file -b "$shot" | grep -o '[0-9]* x [0-9]*' | head -n 1)
    if [ "$size" != "$width x $height" ]; then
        echo "$name is $size, the metainfo says $width x $height" >&2
        status=1
    fi
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
if [ "$named" -eq 0 ]; then
    echo "$metainfo names no screenshots" >&2
    status=1
fi
[ $status -eq 0 ] && echo "$named screenshots in $out"
exit $status
