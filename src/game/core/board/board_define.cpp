/*
 * Holds the tables that give blocks their colours, sorting orders and images. Colours are listed
 * for each single target, while the other two tables have one entry for a whole kinds type.
 */
#include "game/core/board/board_define.h"

namespace Pipeloom::KDefine {
namespace {

using enum EBlockKinds;

engine::Color MakeColor(int a_nRGB) {
    // Takes the three bytes apart and scales them to the range 0 to 1, with full alpha: 0xFF8610
    // becomes 255, 134, 16 and then about 1, 0.53, 0.06. The red part is not masked, so the number
    // must not exceed 24 bits.
    return engine::Color(a_nRGB >> 16, a_nRGB >> 8 & 0xFF, a_nRGB & 0xFF, 0xFF) / 255.0f;
}

}  // namespace

const std::map<EBlockKinds, engine::Color> E_COLOR_FLOW_TARGETS{
    {NORM_TARGET_A, MakeColor(0xFFFFFF)}, {NORM_TARGET_B, MakeColor(0x1A22C0)},
    {NORM_TARGET_C, MakeColor(0x093BFF)}, {NORM_TARGET_D, MakeColor(0x91959F)},
    {NORM_TARGET_E, MakeColor(0x00AD86)}, {NORM_TARGET_F, MakeColor(0xFFF336)},
    {NORM_TARGET_G, MakeColor(0xFF34E5)}, {NORM_TARGET_H, MakeColor(0x04EAFF)},
    {NORM_TARGET_I, MakeColor(0xFF8610)}, {NORM_TARGET_J, MakeColor(0xA820FF)},
    {NORM_TARGET_K, MakeColor(0x1BBC00)}, {NORM_TARGET_L, MakeColor(0xFF1515)},
    {NORM_TARGET_M, MakeColor(0x5B00D6)}, {NORM_TARGET_N, MakeColor(0x0090FF)},
    {NORM_TARGET_O, MakeColor(0xFEA4FF)},
};

// A held background covers the grid lines, and they cover a free one.
const std::map<EBlockKinds, STSortingOrderInfo> E_SORTING_OI_BLOCKS{
    {BG_EMPTY, {1, "Background"}},
    {BG_FLOW, {3, "Background"}},
    {NORM_TARGET, {1, "Default"}},
    {OBSTACLE_WALL, {1, "Foreground"}},
};

// Free and held backgrounds share one image, and walls have no entry.
const std::map<EBlockKinds, std::string> E_IMG_P_BLOCKS{
    {BG_EMPTY, "GS_BG"},
    {BG_FLOW, "GS_BG"},
    {NORM_TARGET, "GS_Target"},
};

}  // namespace Pipeloom::KDefine
