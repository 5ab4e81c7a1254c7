# The board is full: a run up the scale under the banner.
arpeggio mallet 0 70 900 -2 C5 D5 E5 G5 A5
arpeggio bell 370 25 2400 -3 C6 E6 G6
arpeggio keys 370 0 2600 -6 C4 G4
effect 1500 -7 45
