#!/usr/bin/env bash
# Installs what the game needs, builds the game (its art and sound with it, no tests) and plays
# it: in a window when there is a display, otherwise as a headless autoplay demo that writes
# screenshots to build/screenshots/ and plays on a scratch data folder, so the player's saved
# progress is neither read nor changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
cmake --preset play >/dev/null
cmake --build --preset play -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/pelorin "$@"
fi
rm -rf build/demo-data
mkdir -p build/screenshots
exec ./build/pelorin --headless --autoplay --seed 1 --script scripts/demo.txt \
    --screenshot-dir build/screenshots --data-dir build/demo-data "$@"
