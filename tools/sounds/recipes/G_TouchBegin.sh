# A button goes down: a soft wooden tick.
mallet 0 G4 220 0
effect 90 -13 0
