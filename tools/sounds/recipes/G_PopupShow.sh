# A popup opens: a rising bubble.
bubble 0 C4 110 -4 12
mallet 80 E5 500 0
effect 320 -12 15
