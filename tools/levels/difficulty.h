#pragma once

#include <compare>

#include "levels/puzzle.h"

namespace levels {

// The greater is the harder.
struct Difficulty {
    int cells = 0;
    int guesswork = 0;
    int bends = 0;

    auto operator<=>(const Difficulty&) const = default;
};

// Up to 9 x 9 the guesswork is the number of edges that forced moves leave undecided. On larger boards
// they decide next to nothing, and it is the prover's effort.
Difficulty Measure(const Puzzle& puzzle, int proof_effort);

}  // namespace levels
