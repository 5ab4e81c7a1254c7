/*
 * Turns a block's kind into the colours, drawing order and sprite it is shown with, by looking
 * them up in the KDefine tables. Background and focus colours have no tables of their own: they
 * are the endpoint's colour times a mask. Drawing order and sprite are looked up by the kinds'
 * type, so all colours of one type share an entry.
 */
#include "game/core/board/board_look.h"

#include <fmt/core.h>

#include "foundation/define/screen.h"
#include "framework/data/res_manager.h"
#include "game/core/board/board_define.h"
#include "platform/base/error.h"

namespace Pipeloom::Access {

float LineWidth() {
    return KDefine::E_SIZE_LINE.x * KCDefine::B_UNIT_SCALE;
}

float GridLineWidth() {
    return KDefine::E_SIZE_GRID_LINE.x * KCDefine::B_UNIT_SCALE;
}

engine::Color GetTargetColor(EBlockKinds a_eKinds) {
    // at() throws for a key that the table lacks, so only endpoint kinds get as far as the lookup.
    return IsTarget(a_eKinds) ? KDefine::E_COLOR_FLOW_TARGETS.at(a_eKinds) : engine::kBlack;
}

engine::Color GetBGColor(EBlockKinds a_eKinds) {
    if (a_eKinds == EBlockKinds::BG_EMPTY) {
        return KDefine::E_COLOR_EMPTY;
    }
    return GetTargetColor(Extension::ExFlowToTarget(a_eKinds)) * KDefine::E_COLOR_MASK_BG;
}

engine::Color GetFocusColor(EBlockKinds a_eKinds) {
    return GetTargetColor(a_eKinds) * KDefine::E_COLOR_MASK_FOCUS;
}

engine::Color GetBlockColor(EBlockKinds a_eKinds) {
    return IsTarget(a_eKinds) ? GetTargetColor(a_eKinds) : GetBGColor(a_eKinds);
}

STSortingOrderInfo GetSortingOrder(EBlockKinds a_eKinds) {
    const auto oEntry = KDefine::E_SORTING_OI_BLOCKS.find(Extension::ExKindsToKindsType(a_eKinds));
    if (oEntry == KDefine::E_SORTING_OI_BLOCKS.end()) {
        throw engine::Error(fmt::format("No block has the kinds {}", static_cast<int>(a_eKinds)));
    }
    return oEntry->second;
}

bool IsBlock(EBlockKinds a_eKinds) {
    // Asks the same table as GetSortingOrder, so a kind that passes here cannot make that function
    // throw.
    return KDefine::E_SORTING_OI_BLOCKS.contains(Extension::ExKindsToKindsType(a_eKinds));
}

std::shared_ptr<engine::Sprite> GetBlockSprite(EBlockKinds a_eKinds) {
    const auto oEntry = KDefine::E_IMG_P_BLOCKS.find(Extension::ExKindsToKindsType(a_eKinds));
    if (oEntry == KDefine::E_IMG_P_BLOCKS.end()) {
        return nullptr;
    }
    return CResManager::Inst().GetRes<engine::Sprite>(oEntry->second);
}

}  // namespace Pipeloom::Access
