#!/usr/bin/env bash
# Clears the first level in the real program's window, with real pointer events. Run it under xvfb-run, with the build
# folder as its argument. Each step is repeated until its analytics event shows, so a slow machine only takes longer.
set -euo pipefail

build=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
export LC_ALL=C SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# The desktop libraries that SDL loads keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0

# drive DATA_DIR COMMAND...
drive() {
    printf '%s\n' 'until 02.TitleScene' 'wait 1' "${@:2}" | "$build/pipeloom-drive" --data-dir "$1" | tail -1
}

point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1; }

open_level() {
    for place in '360 966' '360 288' '92 267'; do
        point $place
        xdotool mousedown 1 sleep 0.1 mouseup 1 sleep 0.6
    done
}

# The board is 3 x 3.
draw_paths() {
    for path in $paths; do
        for cell in $(grep -o '[0-9],[0-9]' <<<"$path"); do
            point $((127 + 233 * ${cell%,*})) $((407 + 233 * ${cell#*,}))
            xdotool mousedown 1
        done
        xdotool sleep 0.1 mouseup 1
    done
}

# repeat_until EVENT STEP
repeat_until() {
    until grep -qrs "$1" "$folder/phone"; do
        ((SECONDS < 180)) && kill -0 "$game" || { echo "$1 did not come" && exit 1; }
        "$2"
        sleep 2
    done
}

paths=$(drive "$folder/rehearsal" 'play 1 1 1' solve board | grep -o '\[\[[^"]*\]\]')

"$build/pipeloom" --data-dir "$folder/phone" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Pipeloom)
repeat_until i_scene_play open_level
repeat_until i_scene_clear draw_paths

# The signal closes it in good order.
kill "$game"
wait "$game"
drive "$folder/phone" 'expect text TopMenuUIs/NumStarsText 1' | grep '"ok":true'
