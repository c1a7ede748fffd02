#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs every fuzz/NAME_fuzz.cpp target for
# FUZZ_SECONDS seconds (default 10), starting from its seed corpus in fuzz/corpus/NAME_fuzz/ and
# its dictionary fuzz/NAME_fuzz.dict when there is one. Any crash, timeout or sanitizer report fails the
# run; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
seconds=${FUZZ_SECONDS:-10}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers -j "$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p build-fuzz/artifacts
failed=()
for source in fuzz/*_fuzz.cpp; do
    target=$(basename "$source" .cpp)
    seeds=fuzz/corpus/$target
    if [ ! -d "$seeds" ]; then
        echo "fuzz: $target has no seed corpus at $seeds/" >&2
        failed+=("$target")
        continue
    fi
    # New inputs go to a scratch folder first, so the checked-in seeds stay as they are.
    scratch=$(mktemp -d)
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="build-fuzz/artifacts/$target-")
    [ -f "fuzz/$target.dict" ] && args+=(-dict="fuzz/$target.dict")
    echo "fuzz: running $target for ${seconds}s"
    if ! "./build-fuzz/$target" "${args[@]}" "$scratch" "$seeds"; then
        failed+=("$target")
    fi
    rm -rf "$scratch"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz: every target ran ${seconds}s without a fault"
