#!/usr/bin/env bash
# Opens the game's window on a virtual 1366x768 screen (Xvfb) under a window manager (openbox)
# and checks, by what the X server says, that the window with its title bar and borders lies
# inside the screen, at the frame's shape and no larger than the frame. Exits 77 (skipped)
# when Xvfb, openbox or the X tools are missing.
# Usage: check-window-fit.sh PELORIN
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PELORIN" >&2; exit 2; }
program=$1
for tool in Xvfb openbox xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
screen_w=1366 screen_h=768
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "window: $*" >&2; [ -f "$scratch/game.log" ] && cat "$scratch/game.log" >&2; exit 1; }

# The server picks a free display and names it on the pipe once it is ready; openbox runs its
# startup command once it manages the screen.
mkfifo "$scratch/display" "$scratch/wm"
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 number <"$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$number
openbox --config-file /dev/null --startup "sh -c 'echo up >$scratch/wm'" >"$scratch/openbox.log" 2>&1 &
pids+=($!)
read -r -t 20 _ <"$scratch/wm" || fail "openbox did not start"

# The game says when its window took the size it fitted (the window manager's answer); its
# log is followed line by line as it comes (the file is there before either starts, so the
# follower never looks for it too early).
: >"$scratch/game.log"
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$program" --verbose --frames 100000 \
    --data-dir "$scratch/data" 2>>"$scratch/game.log" &
pids+=($!)
exec 4< <(tail -n +1 -f "$scratch/game.log")
pids+=($!)
# The first line of the game's log matching the pattern, within 20 s of quiet.
next_line() {
    local line
    while IFS= read -r -t 20 line <&4; do
        [[ $line =~ $1 ]] && { echo "$line"; return 0; }
    done
    return 1
}
fitted=$(next_line 'host: window [0-9]+x[0-9]+ with decorations [^(]*[1-9]') ||
    fail "the game did not fit its window to the decorations"
size=$(sed -n 's/.*host: window \([0-9]*x[0-9]*\) with.*/\1/p' <<<"$fitted")
next_line "host: the window is $size" >/dev/null || fail "the window never became $size"

geometry=$(xwininfo -name Pelorin)
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
w=$(awk '/Width:/ {print $2}' <<<"$geometry")
h=$(awk '/Height:/ {print $2}' <<<"$geometry")
read -r left right top bottom < <(xprop -name Pelorin _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
echo "window ${w}x${h} at $x,$y, decorations left $left right $right top $top bottom $bottom"
[ "$((top + bottom))" -gt 0 ] || fail "the window manager put no title bar around the window"
[ "$((x - left))" -ge 0 ] && [ "$((y - top))" -ge 0 ] || fail "the window starts off the screen"
[ "$((x + w + right))" -le $screen_w ] && [ "$((y + h + bottom))" -le $screen_h ] ||
    fail "the window runs off the ${screen_w}x${screen_h} screen"
[ "$w" -le 1024 ] && [ "$h" -le 768 ] || fail "the window is larger than the 1024x768 frame"
# The frame's 4:3 shape, to a pixel.
[ $((w * 3 - h * 4)) -ge -4 ] && [ $((w * 3 - h * 4)) -le 4 ] || fail "${w}x${h} is not 4:3"
echo "the window fits the ${screen_w}x${screen_h} screen with its decorations"
