#!/usr/bin/env bash
# Fails when a lower layer includes a higher one: the engine knows nothing of the game or the
# host, the game nothing of the host, and the game's data nothing of its screens. Benchmarks and
# fuzz targets use nothing of the tests, so a test helper's change never moves their figures.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
forbid() {
    local folder=$1 pattern=$2 why=$3 hits
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)/" "$folder" \
        --include='*.h' --include='*.cpp' || true)
    if [[ -n $hits ]]; then
        echo "$folder must not include $why:"
        echo "$hits"
        status=1
    fi
}

forbid engine 'App|Data|Gameplay|Menus|host' 'the game or the host'
forbid Classes 'host' 'the host'
forbid Classes/Data 'Gameplay|Menus' 'the game screens'
forbid bench 'tests|helpers' 'test helpers'
forbid fuzz 'tests|helpers' 'test helpers'
[[ $status -eq 0 ]] && echo "include layers: ok"
exit $status
