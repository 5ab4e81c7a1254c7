# Coins clink for as long as they fly.
arpeggio bell 0 75 420 -3 E6 G6 E6 A6 G6 A6 G6
arpeggio bell 560 70 1100 0 G6 C7
effect 1150 -11 30
