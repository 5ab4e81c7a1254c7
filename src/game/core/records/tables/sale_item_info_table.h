/*
 * Describes a sale item as a priced set of items with a kind of its own, and declares the table
 * that finds it by that kind. Rows pass through the list into the map, and the JSON text is then
 * merged over them.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/define/resources.h"
#include "framework/core/scriptable_obj.h"
#include "game/core/records/tables/sale_info.h"

// Something that is bought with coins during play.
struct STSaleItemInfo : STSaleInfo {
    ESaleItemKinds m_eSaleItemKinds = ESaleItemKinds::NONE;

    static STSaleItemInfo FromRow(const CJSONRow& a_oRow);
    ESaleItemKinds Key() const { return m_eSaleItemKinds; }
};

namespace KDefine {

// A miss shows as kind NONE with an empty item list.
inline const STSaleItemInfo G_INVALID_SALE_ITEM_INFO{};

}  // namespace KDefine

class CSaleItemInfoTable : public CScriptableObj<CSaleItemInfoTable> {
public:
    using Dict = std::map<ESaleItemKinds, STSaleItemInfo>;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // Merges the JSON text over the asset's rows.
    const Dict& LoadSaleItemInfos(const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_SALE_ITEM_INFO);
    const Dict& SaleItemInfoDict() const { return m_oSaleItemInfoDict; }

    // Where TryGet finds nothing, Get gives the invalid record.
    std::optional<STSaleItemInfo> TryGetSaleItemInfo(ESaleItemKinds a_eKinds) const;
    // Returns a copy, which stays as it was when a later load changes the map.
    STSaleItemInfo GetSaleItemInfo(ESaleItemKinds a_eKinds) const;

    std::optional<STItemInfo> TryGetItemInfo(ESaleItemKinds a_eKinds, EItemKinds a_eItemKinds) const;
    STItemInfo GetItemInfo(ESaleItemKinds a_eKinds, EItemKinds a_eItemKinds) const;
    bool IsContainsItemInfo(ESaleItemKinds a_eKinds, EItemKinds a_eItemKinds) const;

private:
    // Filled by Read as the source for OnCreate. A later merge changes the map and leaves this
    // list alone.
    std::vector<STSaleItemInfo> m_oSaleItemInfoList;
    Dict m_oSaleItemInfoDict;
};
