#!/bin/sh
# Draws everything the play screen shows through the game's preview command, for looking the
# art over by eye: every scene with both throwers and their exes at all five standing points
# (tablet, and the coffee shop on both phone shapes), the thrower's poses with every weapon for
# both genders and all looks, and every ex animation (scripts/ex-contact-sheets.sh). It takes a
# few minutes, so it is not part of the tests.
# Usage: scripts/art-review.sh [BUILD_DIR] [OUT_DIR]   (default build, BUILD_DIR/art-review)
set -eu
here=$(dirname "$0")
build=${1:-build}
out=${2:-$build/art-review}
mkdir -p "$out/scenes" "$out/throwers"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
preview() {
    "$build/pelorin" --preview "$@" >/dev/null
}

# Looks and weapons turn over from picture to picture, so the ten scene pictures show every look
# of both exes and all three weapon families.
weapons="angryCat arrow bomb changeOfHeart coffeeCup crossbow fartBomb firearrow flamethrower
itchyPowderBomb lightningBolt maceBalloon mudPie piranha rottenEgg shark tearGas uglyPotion"
sceneWeapons="arrow bomb flamethrower firearrow mudPie"
n=0
for scene in coffeeshop office apartment park inferno; do
    for gender in male female; do
        look=$((n % 3 + 1))
        weapon=$(echo $sceneWeapons | cut -d' ' -f$((n % 5 + 1)))
        preview scene "$scene" "$gender" "$look" "$weapon" --colliders \
            --out "$out/scenes/$scene-$gender-$look-$weapon.png"
        n=$((n + 1))
    done
done
for size in 960x640 1136x640; do
    for gender in male female; do
        preview scene coffeeshop "$gender" 1 bomb --size "$size" \
            --out "$out/scenes/coffeeshop-$gender-1-bomb-$size.png"
    done
done

for gender in male female; do
    for look in 1 2 3; do
        for weapon in $weapons; do
            preview thrower "$gender" "$look" "$weapon" \
                --out "$out/throwers/$gender-$look-$weapon.png"
        done
    done
done

sh "$here/ex-contact-sheets.sh" "$build" "$out/exes" >/dev/null
echo "$out"
