# The music of the play scene: eight slow bars, the last of which leads back into the first.
readonly eighth=375
readonly bar=$((8 * eighth))
now=0

# play BASS "CHORD" "MELODY IN EIGHTHS"
play() {
  local chord melody
  read -ra chord <<<"$2"
  read -ra melody <<<"$3"
  keys $now "$1" 9000 -3
  arpeggio strings $now 0 $((bar * 3 / 2)) -21 "${chord[@]}"
  arpeggio keys $now $eighth 3600 -11 - "${chord[@]}" - "${chord[1]}" "${chord[2]}"
  arpeggio bell $now $eighth 5000 -7 "${melody[@]}"
  now=$((now + bar))
}

play C3 "G3 D4 E4" "E5 - -  G5 - - D5 -"
play A2 "G3 C4 E4" "C5 - -  -  - - A4 C5"
play F2 "A3 C4 E4" "E5 - -  C5 - - A4 -"
play G2 "G3 C4 D4" "G4 - -  -  - - -  -"
play E2 "G3 C4 E4" "E5 - -  G5 - - A5 -"
play F2 "A3 C4 E4" "G5 - -  E5 - - C5 -"
play D3 "A3 C4 F4" "D5 - -  E5 - - C5 -"
play G2 "G3 C4 D4" "D5 - -  -  - - -  -"
loop $now -10 65
