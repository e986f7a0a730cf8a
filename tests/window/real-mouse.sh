#!/usr/bin/env bash
# The engine's test scene in a real window: a real mouse click on its button starts the animator whose event plays the
# music, which the sound card (a file here) receives; SIGTERM then quits through the quit hook. With --fullscreen, the
# window fills a larger display that has no window manager, and the click lands where the scaled picture shows the
# button.
#
#   tests/window/real-mouse.sh BIN_FOLDER ASSETS_FOLDER [--fullscreen]
set -euo pipefail
bin=$1 assets=$2 mode=${3:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

display=1280x720 scale=1 options=()
if [ "$mode" = --fullscreen ]; then
    display=1600x900 scale=1.25 options=(--fullscreen)
fi
Xvfb -displayfd 3 -screen 0 "${display}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

"$bin/marlo" --scene Bench --assets "$assets" --data-dir "$work/data" "${options[@]}" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Marlo$' | head -n 1)
sleep 2
geometry=$(xdotool getwindowgeometry "$window" | tr -s ' ' | grep -o 'Position: [0-9,]*\|Geometry: [0-9x]*' | tr '\n' ' ')
echo "the window: $geometry"
if [ "$mode" = --fullscreen ] && [ "$geometry" != "Position: 0,0 Geometry: $display " ]; then
    echo "the window does not fill the $display display"
    exit 1
fi

# The loudest of the last second of mixed samples (stereo 32-bit floats at 48 kHz).
loudness() {
    [ -s "$work/sound.raw" ] || { echo 0; return; }
    tail -c 384000 "$work/sound.raw" | od -An -v -tf4 | tr -s ' ' '\n' |
        awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { printf "%.4f\n", m + 0 }'
}

before=$(loudness)
# The button's middle, from the top left of the 1280x720 window, or of the picture scaled to fill the display.
xdotool mousemove "$(awk -v s="$scale" 'BEGIN { print int(307 * s) }')" "$(awk -v s="$scale" 'BEGIN { print int(393 * s) }')" click 1
sleep 3
after=$(loudness)
echo "loudest sample before the click: $before, after it: $after"
awk -v b="$before" -v a="$after" 'BEGIN { exit !(b < 0.001 && a > 0.01) }' || {
    cat "$work/game.log"
    exit 1
}

kill -TERM "$game"
status=0
wait "$game" || status=$?
[ "$status" = 0 ] || { echo "the game ended with $status after SIGTERM"; cat "$work/game.log"; exit 1; }
echo "the window answered the mouse, and SIGTERM quit cleanly"
