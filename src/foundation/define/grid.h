#pragma once

#include <array>
#include <vector>

#include "foundation/records.h"
#include "platform/base/geometry.h"

namespace KCDefine {

inline constexpr engine::Int2 B_IDX_INVALID_2D{-1, -1};
inline constexpr engine::Int3 B_IDX_INVALID_3D{-1, -1, -1};

// Entry i of the two is one way through a cell, from one neighbour to another: four straight, eight bent.
inline constexpr std::array<engine::Int2, 12> B_IDX_OFFSETS_PREV_2D{
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, -1}, {0, 1}, {0, 1}, {1, 0}, {1, 0}, {-1, 0}, {-1, 0}}};
inline constexpr std::array<engine::Int2, 12> B_IDX_OFFSETS_NEXT_2D{
    {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 1}, {0, -1}}};

inline const std::vector<engine::Vec2> B_EMPTY_2D_VERTICES;
inline const std::vector<engine::Vec3> B_EMPTY_3D_VERTICES;
inline const std::vector<engine::Int2> B_EMPTY_2D_INT_VERTICES;
inline const std::vector<engine::Int3> B_EMPTY_3D_INT_VERTICES;
inline const std::vector<STIdxInfo> B_EMPTY_IDX_INFOS;

}  // namespace KCDefine
