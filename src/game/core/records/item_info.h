#pragma once

#include "game/core/records/define/goods_enums.h"

// One grant of a reward, sale or purchase.
struct STItemInfo {
    int m_nNumItems = 0;
    EItemKinds m_eItemKinds = EItemKinds::NONE;

    bool operator==(const STItemInfo&) const = default;
};

namespace KDefine {

inline constexpr STItemInfo G_INVALID_ITEM_INFO{};

}  // namespace KDefine
