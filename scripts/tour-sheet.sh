#!/bin/sh
# Plays the tour with its screenshots (each weapon's first hit) and puts them on one contact
# sheet, numbered in the order the tour took them, for looking the whole game over by eye.
# Usage: scripts/tour-sheet.sh [BUILD_DIR] [OUT_DIR]   (default build, BUILD_DIR/tour)
set -eu
here=$(dirname "$0")
build=${1:-build}
out=${2:-$build/tour}
rm -rf "$out/data" "$out/shots"
mkdir -p "$out/data" "$out/shots"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$build/pelorin" --headless --no-draw --tour --seed 7 --data-dir "$out/data" \
    --screenshot-dir "$out/shots" --trace "$out/trace.jsonl" >"$out/tour.log" 2>&1
# In the order they were written: the tour's own order.
python3 "$here/tour-sheet.py" "$out/tour-sheet.png" $(ls -tr "$out"/shots/*.png)
