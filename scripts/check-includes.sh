#!/usr/bin/env bash
# Fails when a lower layer includes a higher one: the engine knows nothing of the game or the
# host, the game nothing of the host, and the game's data nothing of its screens. The play
# screen's seams (Gameplay/Faces) know no family, only the host and the start-up include the
# start-up (App/Boot), the store and the overlay reach the play screen only through its seams,
# and the host's players touch the game only as a player does. Benchmarks and fuzz targets use
# nothing of the tests, so a test helper's change never moves their figures. Then it prints the
# include loops between the game's families that remain, and fails on any not named below.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
report() {
    local what=$1 hits=$2
    if [[ -n $hits ]]; then
        echo "$what:"
        echo "$hits"
        status=1
    fi
}
# Lines of files under `folder` including a path matching `pattern`, but for lines matching
# `allowed` (an extended regular expression over "file:line:text").
forbid() {
    local folder=$1 pattern=$2 why=$3 allowed=${4:-} hits
    hits=$(grep -rnE "${include}($pattern)" "$folder" --include='*.h' --include='*.cpp' || true)
    [[ -n $allowed && -n $hits ]] && hits=$(grep -vE "$allowed" <<<"$hits" || true)
    report "$folder must not include $why" "$hits"
}

forbid engine '(App|Data|Gameplay|Menus|host)/' 'the game or the host'
forbid Classes 'host/' 'the host'
forbid Classes/Data '(Gameplay|Menus)/' 'the game screens'
forbid Classes/Gameplay/Faces '(App|Data|Gameplay|Menus)/' 'a family (the seams stand on the engine alone)' \
    ':[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"Gameplay/Faces/'
forbid Classes 'App/Boot/' 'the start-up (only the host starts the game)' '^Classes/App/Boot/'
forbid fuzz 'App/Boot/' 'the start-up'
forbid Classes/Menus/Store 'Gameplay/Play/GameScene\.h' 'the play screen (PlayControls is its face)'
forbid Classes/Gameplay/Overlay 'Gameplay/Play/GameScene\.h' 'the play screen (PlayControls is its face)'
forbid bench '(tests|helpers)/' 'test helpers'
forbid fuzz '(tests|helpers)/' 'test helpers'

# The players play through touches and keys; only the host's own start-up options set the game.
if [[ -d host/players ]]; then
    hits=$(grep -rnE 'GameData::[A-Za-z]+\(\)[[:space:]]*=[^=]|GameData::(set|add|save|credit|purchase|reset)[A-Za-z]*\(' \
        host/players --include='*.h' --include='*.cpp' || true)
    report "host/players must not write the game's state" "$hits"
fi

# Family-level loops: a family is a folder of Classes (App, App/Boot, Data, Gameplay/<family>,
# Menus/<screen>). The loops allowed, each with its reason:
allowed=(
    # The game's words call the progress and strings they name (Utilities' texts, the sound
    # switches), and the progress is kept in those words.
    "App Data"
    # A skeleton's steps are the game's own actions, and those actions check the skeleton's
    # frames they run on.
    "Gameplay/QvActions Gameplay/Skeleton"
)
loops=$(python3 - "${allowed[@]}" <<'PY'
import os, re, sys
allowed = {" ".join(sorted(a.split())) for a in sys.argv[1:]}
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
def family(path):
    p = path.split("/")
    if len(p) == 3: return p[1]
    if p[1] in ("Gameplay", "Menus") or (p[1] == "App" and len(p) > 3): return p[1] + "/" + p[2]
    return p[1]
files = {os.path.join(d, f) for d, _, fs in os.walk("Classes") for f in fs if f.endswith((".h", ".cpp"))}
edges = {}
for f in files:
    for line in open(f, encoding="utf-8"):
        m = include.match(line)
        if not m: continue
        for c in (os.path.normpath(os.path.join(os.path.dirname(f), m.group(1))),
                  os.path.normpath(os.path.join("Classes", m.group(1)))):
            if c in files:
                a, b = family(f), family(c)
                if a != b: edges.setdefault(a, set()).add(b)
                break
index, low, stack, on, comps = {}, {}, [], set(), []
def visit(v):
    index[v] = low[v] = len(index); stack.append(v); on.add(v)
    for w in sorted(edges.get(v, ())):
        if w not in index: visit(w); low[v] = min(low[v], low[w])
        elif w in on: low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        comp = []
        while True:
            w = stack.pop(); on.discard(w); comp.append(w)
            if w == v: break
        if len(comp) > 1: comps.append(sorted(comp))
for v in sorted(set(edges) | {w for ws in edges.values() for w in ws}):
    if v not in index: visit(v)
bad = 0
for comp in sorted(comps):
    named = " ".join(comp) in allowed
    print(("  " if named else "  NOT ALLOWED ") + " <-> ".join(comp))
    bad |= not named
sys.exit(bad)
PY
)
loop_status=$?
echo "family include loops:"
echo "${loops:-  none}"
[[ $loop_status -ne 0 ]] && { echo "an include loop between families is not named in this script"; status=1; }
[[ $status -eq 0 ]] && echo "include layers: ok"
exit $status
