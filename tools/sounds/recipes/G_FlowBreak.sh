# One path cuts another: a low plop that does not scold.
bubble 0 A4 90 0 -12
mallet 35 A3 350 -2
effect 200 -11 5
