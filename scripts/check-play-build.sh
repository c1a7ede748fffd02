#!/usr/bin/env bash
# Configures the build scripts/run.sh makes (the `play` preset) in a scratch folder and checks it
# holds the game and its asset tools but no test, benchmark or fuzz program: a first start pays
# for the game alone.
# Usage: check-play-build.sh SCRATCH_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SCRATCH_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$1
rm -rf "$scratch"
trap 'rm -rf "$scratch"' EXIT
cd "$here"
cmake --preset play -B "$scratch" >"$scratch.log" 2>&1 || { cat "$scratch.log" >&2; exit 1; }
rm -f "$scratch.log"
targets=$(cmake --build "$scratch" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
for wanted in pelorin pelorin_art pelorin_bmfont pelorin_skel assets fonts sounds skeletons; do
    grep -qx "$wanted" <<<"$targets" || { echo "the play build lacks $wanted" >&2; exit 1; }
done
extra=$(grep -E '(^pelorin_tests$|_bench$|_fuzz$|^bench_support$|^progress_store_child$)' <<<"$targets" || true)
[ -z "$extra" ] || { echo "the play build makes test programs: $extra" >&2; exit 1; }
echo "the play build makes the game and its asset tools, and no test program"
