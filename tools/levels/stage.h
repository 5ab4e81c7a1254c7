// The stage files of assets/Levels; docs/authoring.md describes them. Whatever reads without an Error is
// sound, but that a level has no second solution takes the prover.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/puzzle.h"

namespace levels {

// An order to the generator.
struct Recipe {
    int count = 0;
    Grid grid;
    int min_colours = 0;
    int max_colours = 0;
};

struct Level {
    Puzzle puzzle;
    int line = 0;
};

struct Stage {
    std::filesystem::path file;
    std::string heading;  // the text above the first level, as it was written

    std::string chapter;
    std::string name;
    std::string about;
    int tint = 0;     // 0 to 3 for A to D
    int stars = 0;    // needed to open the stage
    int seconds = 0;  // for each level; 0 is no limit
    int seed = 0;
    std::vector<Recipe> recipes;
    std::vector<Level> levels;

    // "file:line"
    std::string Where(const Level& level) const;
};

Stage ReadStage(const std::filesystem::path& file);

// Every .txt file of the folder, in the order of their names.
std::vector<Stage> ReadStages(const std::filesystem::path& folder);

void WriteStage(const Stage& stage);

// The rules of the set as a whole: no stage is empty or out of a modest player's reach, no level repeats.
void CheckSet(const std::vector<Stage>& stages);

void WriteFile(const std::filesystem::path& file, std::string_view content);

}  // namespace levels
