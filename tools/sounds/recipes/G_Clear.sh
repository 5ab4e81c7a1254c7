# The result appears: a small cadence.
arpeggio keys 0 0 900 -5 F4 A4
arpeggio keys 150 0 900 -5 G4 B4
arpeggio keys 320 20 3000 -4 C4 G4 C5
arpeggio bell 0 155 1000 -3 C5 D5
bell 320 E5 2800 0
bell 520 C6 2200 -9
effect 1600 -8 45
