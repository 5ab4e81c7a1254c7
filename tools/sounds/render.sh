#!/usr/bin/env bash
# render.sh RECIPE OUTPUT.wav
# A recipe plays notes on the instruments of instruments.sh and ends with `effect` or `loop`. Times are in
# milliseconds, levels in dB. Nothing is random or dithered, so a recipe always gives the same bytes.
set -euo pipefail

readonly recipe=$1 output=$2
# The mixer's own rate: resampling a loop would put a click at its seam.
readonly rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
voices=()

seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# voice START LEVEL SOX_EFFECTS...: one partial of one note. The headroom keeps chords from clipping the mix.
voice() {
  local start=$1 level=$2 file=$work/${#voices[@]}.sox
  shift 2
  sox -R -r $rate -c 1 -n "$file" "$@" gain $((level - 20))
  voices+=(-v 1 "|sox -R '$file' -p pad $(seconds "$start")")
}

# mix REVERBERANCE TAIL: all voices, in a room, with TAIL left for it to ring out.
mix() {
  sox -R -m "${voices[@]}" "$work/mix.sox" pad 0 "$(seconds "$2")" reverb "$1" 60 80 0 12 -5 highpass 40
}

write() {
  mkdir -p "$(dirname "$output")"
  sox -R -D "$@"
}

# effect LENGTH PEAK REVERBERANCE
effect() {
  mix "$3" "$1"
  write "$work/mix.sox" -b 16 "$output" fade h 0 "$(seconds "$1")" "$(seconds $(($1 / 3)))" gain -n "$2"
}

# loop LENGTH PEAK REVERBERANCE: what rings on past the end is folded onto the beginning, so there is no seam.
loop() {
  local length
  length=$(seconds "$1")
  mix "$3" 6000
  write -m "|sox -R '$work/mix.sox' -p trim 0 $length" "|sox -R '$work/mix.sox' -p trim $length" \
    -b 16 "$output" gain -n "$2"
}

source "$(dirname "$0")/instruments.sh"
source "$recipe"
