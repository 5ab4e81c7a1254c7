#pragma once

#include <optional>
#include <random>

#include "levels/puzzle.h"

namespace levels {

// Covers the grid with paths of three cells or more, none of which runs beside itself. Only such covers
// stand a fair chance of being the one solution of their ends. Nothing when the search runs out.
std::optional<Puzzle> Weave(const Grid& grid, int path_count, std::mt19937& random);

}  // namespace levels
