# A popup closes: a falling bubble.
bubble 0 C5 110 -3 -10
mallet 70 E4 400 0
effect 270 -13 15
