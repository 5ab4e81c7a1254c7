# A button comes up: the tick's answer, a fourth higher.
mallet 0 C5 260 0
effect 110 -13 0
