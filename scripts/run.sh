#!/usr/bin/env bash
# Installs what is needed, builds the game and plays it: in a window when there is a display,
# otherwise as a headless autoplay demo that writes screenshots to build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/pelorin "$@"
fi
mkdir -p build/screenshots
exec ./build/pelorin --headless --autoplay --seed 1 --script scripts/demo.txt --screenshot-dir build/screenshots "$@"
