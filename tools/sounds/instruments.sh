# The instruments: each takes START NOTE LENGTH LEVEL. The game is in C major, so that every effect agrees
# with the music under it.

declare -rA steps_from_a=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)

# pitch NOTE [SEMITONES ABOVE IT]: sox's name for a pitch.
pitch() { echo "%$((steps_from_a[${1:0:1}] + (${1:1} - 4) * 12 + ${2:-0}))"; }

# struck START PITCH LENGTH LEVEL [ATTACK]: a sine that dies away by 100 dB over its length.
struck() {
  local length
  length=$(seconds "$3")
  voice "$1" "$4" synth "$length" sine "$2" fade l 0 "$length" "$length" fade h "$(seconds "${5:-3}")"
}

# Wooden and short.
mallet() {
  struck "$1" "$(pitch "$2")" "$3" "$4"
  struck "$1" "$(pitch "$2" 24)" $(($3 / 4)) $(($4 - 14))
}

# Bright and ringing.
bell() {
  struck "$1" "$(pitch "$2")" "$3" "$4"
  struck "$1" "$(pitch "$2" 12)" $(($3 * 2 / 3)) $(($4 - 11))
  struck "$1" "$(pitch "$2" 19)" $(($3 / 3)) $(($4 - 19))
}

# Mellow, like an electric piano.
keys() {
  struck "$1" "$(pitch "$2")" "$3" "$4" 8
  struck "$1" "$(pitch "$2" 12)" $(($3 / 2)) $(($4 - 13)) 8
}

# Swells and fades.
strings() {
  local length swell
  length=$(seconds "$3") swell=$(seconds $(($3 / 3)))
  voice "$1" "$4" synth "$length" triangle "$(pitch "$2")" lowpass 900 fade h "$swell" "$length" "$swell"
}

# bubble START NOTE LENGTH LEVEL SEMITONES: glides that far from its note.
bubble() {
  local length
  length=$(seconds "$3")
  voice "$1" "$4" synth "$length" sine "$(pitch "$2")/$(pitch "$2" "$5")" \
    fade h 0.004 "$length" "$(seconds $(($3 - 5)))"
}

# arpeggio INSTRUMENT START STEP LENGTH LEVEL NOTES...: a "-" is a rest, and a step of 0 makes a chord.
arpeggio() {
  local instrument=$1 start=$2 step=$3 length=$4 level=$5 note
  for note in "${@:6}"; do
    [[ $note == - ]] || "$instrument" "$start" "$note" "$length" "$level"
    start=$((start + step))
  done
}
