#!/bin/sh
# Draws a contact sheet of every animation of every ex look (idle and deaths, colliders on the
# idle ones) into a folder, through the game's preview command, for looking the exes over.
# Usage: scripts/ex-contact-sheets.sh [BUILD_DIR] [OUT_DIR]
set -eu
build=${1:-build}
out=${2:-$build/ex-sheets}
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
weapons="angryCat bomb changeOfHeart coffeeCup fartBomb firearrow flamethrower itchyPowderBomb
lightningBolt maceBalloon mudPie piranha rottenEgg shark tearGas uglyPotion"
for gender in guy girl; do
    for look in 1 2 3; do
        root="$gender${look}_"
        "$build/pelorin" --preview skeleton "${gender}_idle.skel" "$root" idle --colliders \
            --out "$out/${root}idle.png" >/dev/null
        for animation in arrow arrow_head arrow_leg arrow_torso; do
            "$build/pelorin" --preview skeleton "${gender}_arrow.skel" "$root" "$animation" \
                --out "$out/${root}$animation.png" >/dev/null
        done
        for weapon in $weapons; do
            "$build/pelorin" --preview skeleton "${gender}_$weapon.skel" "$root" "$weapon" \
                --out "$out/${root}$weapon.png" >/dev/null
        done
    done
done
echo "$out"
