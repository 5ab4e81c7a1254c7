// Looks for a second solution under the game's own rules: paths cover every cell and may run beside
// themselves.
#pragma once

#include <optional>

#include "levels/puzzle.h"

namespace levels {

enum class Verdict { kUnique, kAmbiguous, kUndecided };

struct Proof {
    Verdict verdict = Verdict::kUndecided;
    int effort = 0;                // clauses that the SAT solver learned; the same on every run
    std::optional<Puzzle> second;  // with kAmbiguous
};

Proof Prove(const Puzzle& puzzle, int max_effort);

}  // namespace levels
