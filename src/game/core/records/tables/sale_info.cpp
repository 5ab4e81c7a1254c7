/*
 * Turns a table row into a sale, keeps its price as text, and reads that text as a number only
 * when asked.
 */
#include "game/core/records/tables/sale_info.h"

#include "foundation/values/text.h"
#include "game/core/records/define/limits.h"
#include "game/core/records/tables/json_table.h"

STSaleInfo STSaleInfo::FromRow(const CJSONRow& a_oRow) {
    return {
        .m_oName = a_oRow.GetStr("Name"),
        .m_oDesc = a_oRow.GetStr("Desc"),
        .m_oPrice = a_oRow.GetStr("Price"),
        .m_ePriceKinds = a_oRow.GetEnum<EPriceKinds>("PriceKinds"),
        .m_oItemInfoList = a_oRow.GetItemInfos(KDefine::G_MAX_NUM_SALE_ITEM_INFOS),
    };
}

int STSaleInfo::IntPrice() const {
    // Text that is no integer gives 0, the same answer as a price of "0".
    return CExtension::ExToTryIntVal(m_oPrice).value_or(0);
}

float STSaleInfo::FltPrice() const {
    return CExtension::ExToTryFltVal(m_oPrice).value_or(0);
}

std::optional<STItemInfo> STSaleInfo::FindItemInfo(EItemKinds a_eItemKinds) const {
    // Only the kind is compared, so an item with a count of 0 is found too, and the first of
    // several equal kinds wins.
    const auto oItemInfo = std::ranges::find(m_oItemInfoList, a_eItemKinds, &STItemInfo::m_eItemKinds);
    return oItemInfo == m_oItemInfoList.end() ? std::nullopt : std::optional(*oItemInfo);
}
