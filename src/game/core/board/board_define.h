// Lengths are in the local units of the block root, times in seconds.
#pragma once

#include <map>
#include <vector>

#include "foundation/records.h"
#include "game/core/board/block_kinds.h"
#include "platform/base/geometry.h"

namespace Pipeloom::KDefine {

// For those who make levels; the board checks none of them.
inline constexpr int E_MIN_NUM_TARGETS = 1;
// One for each colour from A to O, so it has to grow along with the lists in EBlockKinds.
inline constexpr int E_MAX_NUM_TARGETS = 15;
inline constexpr int E_MAX_TIMES_SHUFFLE = 255;
inline constexpr engine::Int3 E_MIN_NUM_CELLS{2, 2, 0};
// At 14 cells a side the grid measures 1960 and is scaled to about 0.36 to fit E_MAX_SIZE_GRID.
inline constexpr engine::Int3 E_MAX_NUM_CELLS{14, 14, 0};

inline constexpr float E_DELAY_FLOW_ANI = 0.05f;
// The length of each of the two tints, there and back, so that a whole flash takes 0.4 seconds
// after its delay.
inline constexpr float E_DURATION_FLOW_ANI = 0.2f;
inline constexpr float E_DURATION_F_FADE_ANI = 0.15f;
inline constexpr float E_DURATION_F_SCALE_ANI = 0.15f;
inline constexpr float E_DURATION_F_TARGET_FOCUS_ANI = 0.25f;

// E_OFFSET_CELL is half of this, with y pointing down, and has to change along with it.
inline constexpr engine::Vec3 E_SIZE_CELL{140, 140, 140};
// A quarter of a cell.
inline constexpr engine::Vec3 E_SIZE_LINE{35, 35, 35};
inline constexpr engine::Vec3 E_SIZE_GRID_LINE{4, 4, 4};
// Five cells of 140 fill it at scale 1. Smaller grids are enlarged to fit: two cells a side
// measure 280 and get a scale of 2.5.
inline constexpr engine::Vec3 E_MAX_SIZE_GRID{700, 700, 0};
// From a cell's upper left corner to its centre.
inline constexpr engine::Vec3 E_OFFSET_CELL{70, -70, 0};

inline constexpr engine::Vec3 E_SCALE_FOCUS_ON{2, 2, 2};
inline constexpr engine::Vec3 E_SCALE_FOCUS_OFF{0, 0, 0};
inline constexpr engine::Vec3 E_SCALE_TARGET_FOCUS_ON{1.75f, 1.75f, 1.75f};

inline constexpr engine::Color E_COLOR_EMPTY{0, 0, 0, 0.3f};
inline constexpr engine::Color E_COLOR_GRID_LINE{0.4f, 0.4f, 0.4f, 1};
inline constexpr engine::Color E_COLOR_MASK_BG{1, 1, 1, 0.3f};
// The sprite's colour moves to this and back, so a flash turns it nearly white, whatever colour
// the block has.
inline constexpr engine::Color E_COLOR_MASK_FLOW{1, 1, 1, 0.75f};
inline constexpr engine::Color E_COLOR_MASK_FOCUS{1, 1, 1, 0.5f};
// Keyed by the single target, such as NORM_TARGET_C. A flow has no entry of its own and needs its
// kinds converted first.
extern const std::map<EBlockKinds, engine::Color> E_COLOR_FLOW_TARGETS;

inline const STSortingOrderInfo E_SORTING_OI_FLOW{2, "Default"};
// Has to stay between the orders of BG_EMPTY and BG_FLOW, 1 and 3 in the same layer.
inline const STSortingOrderInfo E_SORTING_OI_GRID_LINE{2, "Background"};
inline const STSortingOrderInfo E_SORTING_OI_TOUCH_FOCUS{1, "Overground"};

// Both by kinds type.
extern const std::map<EBlockKinds, STSortingOrderInfo> E_SORTING_OI_BLOCKS;
// Holds no entry for OBSTACLE_WALL, so a lookup must allow for a miss.
extern const std::map<EBlockKinds, std::string> E_IMG_P_BLOCKS;

inline constexpr const char* E_OBJ_N_FOCUS = "Focus";
inline constexpr const char* E_OBJ_N_BLOCK = "Block";
inline constexpr const char* E_OBJ_N_FLOW = "Flow";
inline constexpr const char* E_OBJ_N_LINE_FX = "LineFX";
// This and the next name a block's own children, which CBlock::OnCreate looks up, so they have to
// match the block template. E_OBJ_N_FOCUS has the same text but names a separate clone.
inline constexpr const char* E_OBJ_N_B_FOCUS = "Focus";
inline constexpr const char* E_OBJ_N_B_BLOCK_SPRITE = "BlockSprite";
inline constexpr const char* E_OBJ_N_F_LINE = "Line";

inline constexpr const char* E_OBJ_P_FOCUS = "Prefabs/Engine/E_Focus";
inline constexpr const char* E_OBJ_P_BLOCK = "Prefabs/Engine/E_Block";
inline constexpr const char* E_OBJ_P_FLOW = "Prefabs/Engine/E_Flow";

// Being inline, it is one object for the whole program, so a reference to it stays valid after the
// function that returned it.
inline const std::vector<engine::Int3> G_INVALID_IDX_LIST;

}  // namespace Pipeloom::KDefine
