# Time is up: three steps down, to the relative minor.
arpeggio keys 0 190 1200 0 E5 C5
arpeggio keys 380 15 2600 -3 A4 E4 A3
effect 1400 -9 40
