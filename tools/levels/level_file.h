#pragma once

#include <cstdint>
#include <string>

#include "levels/puzzle.h"

namespace levels {

// NONE of every enum of the game.
inline constexpr int kNone = -1;

struct LevelId {
    int level = 0;
    int stage = 0;
    int chapter = 0;

    std::int64_t Unique() const { return chapter * std::int64_t{10'000'000} + stage * 10'000 + level; }
};

struct LevelSettings {
    int mode = kNone;
    int kinds = kNone;
    int reward_kinds = kNone;
    int seconds = 0;
};

// The MessagePack form of the game's CLevelInfo.
std::string EncodeLevel(const Puzzle& puzzle, const LevelId& id, const LevelSettings& settings);

}  // namespace levels
