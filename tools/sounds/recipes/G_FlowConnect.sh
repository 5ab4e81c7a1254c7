# Two dots are joined. Heard more than any other effect, so it is short and round.
mallet 0 G5 500 -2
bell 65 C6 900 0
effect 480 -11 25
