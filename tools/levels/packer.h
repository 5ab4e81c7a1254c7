// Writes what CLevelInfoTable and CEpisodeInfoTable read. The layouts and numbers are spelled out here a
// second time; the test that plays every shipped level through the game's own classes keeps the two in step.
#pragma once

#include <filesystem>
#include <vector>

#include "levels/stage.h"

namespace levels {

// Level files, level index and episode table, under their resource paths. Stages that follow one another
// with the same chapter name form a chapter.
void Pack(const std::vector<Stage>& stages, const std::filesystem::path& asset_dir);

}  // namespace levels
