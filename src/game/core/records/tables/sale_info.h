#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/records/item_info.h"

class CJSONRow;

// What sale items and sale products have in common: some items for a price.
struct STSaleInfo {
    std::string m_oName;
    std::string m_oDesc;
    std::string m_oPrice;
    EPriceKinds m_ePriceKinds = EPriceKinds::NONE;
    std::vector<STItemInfo> m_oItemInfoList;

    static STSaleInfo FromRow(const CJSONRow& a_oRow);

    // 0 when the price is no such number. The point is "." in every locale.
    int IntPrice() const;
    float FltPrice() const;

    // The first of that kinds.
    std::optional<STItemInfo> FindItemInfo(EItemKinds a_eItemKinds) const;
};
