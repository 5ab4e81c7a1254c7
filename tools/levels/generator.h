// The same seed and recipes give the same levels, on any number of threads.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "levels/stage.h"

namespace levels {

// Proven levels to the stage's recipes, from easy to hard, none with one of the `taken` fingerprints.
// `report` hears how many there are so far.
std::vector<Level> Generate(const Stage& stage, std::set<std::string> taken, int threads,
                            const std::function<void(int made)>& report);

}  // namespace levels
