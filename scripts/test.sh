#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test, then the browser tests, then every fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset asan -j "$jobs"
# The browser build and its tests in Debian's chromium, with the resources of the build above
# (the libraries built for the browser are cached outside the clone and reused).
PELORIN_NATIVE_BUILD=build-asan bash scripts/web.sh test
# Every parser's fuzz target, for a short bounded time each (FUZZ_SECONDS, default 10).
bash scripts/fuzz.sh
