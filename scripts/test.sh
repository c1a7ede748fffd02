#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test, then runs every fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset asan -j "$jobs"
# Every parser's fuzz target, for a short bounded time each (FUZZ_SECONDS, default 20).
bash scripts/fuzz.sh
