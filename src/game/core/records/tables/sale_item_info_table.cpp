/*
 * Keeps the sale items by kind and answers lookups on them. The asset's rows go into a list,
 * OnCreate files that list into the map, and LoadSaleItemInfos merges the JSON text into the same
 * map. Lookups read the map, not the list, so OnCreate has to come before them. The Get and
 * IsContains forms build on the TryGet forms.
 */
#include "game/core/records/tables/sale_item_info_table.h"

#include "game/core/records/tables/json_table.h"

STSaleItemInfo STSaleItemInfo::FromRow(const CJSONRow& a_oRow) {
    return {
        STSaleInfo::FromRow(a_oRow),
        a_oRow.GetEnum<ESaleItemKinds>("SaleItemKinds"),
    };
}

void CSaleItemInfoTable::Read(engine::Fields& a_oFields) {
    JSONTable::ReadList(a_oFields, "saleItemInfoList", m_oSaleItemInfoList);
}

void CSaleItemInfoTable::OnCreate() {
    JSONTable::AddList(m_oSaleItemInfoDict, m_oSaleItemInfoList);
}

const CSaleItemInfoTable::Dict& CSaleItemInfoTable::LoadSaleItemInfos(const std::string& a_oFilePath) {
    return JSONTable::Merge(m_oSaleItemInfoDict, a_oFilePath, {"Common"});
}

std::optional<STSaleItemInfo> CSaleItemInfoTable::TryGetSaleItemInfo(ESaleItemKinds a_eKinds) const {
    return JSONTable::Find(m_oSaleItemInfoDict, a_eKinds);
}

STSaleItemInfo CSaleItemInfoTable::GetSaleItemInfo(ESaleItemKinds a_eKinds) const {
    return TryGetSaleItemInfo(a_eKinds).value_or(KDefine::G_INVALID_SALE_ITEM_INFO);
}

std::optional<STItemInfo> CSaleItemInfoTable::TryGetItemInfo(ESaleItemKinds a_eKinds,
                                                             EItemKinds a_eItemKinds) const {
    // An unknown kind needs no check here: it gives the invalid record, whose item list is empty,
    // so the search finds nothing.
    return GetSaleItemInfo(a_eKinds).FindItemInfo(a_eItemKinds);
}

STItemInfo CSaleItemInfoTable::GetItemInfo(ESaleItemKinds a_eKinds, EItemKinds a_eItemKinds) const {
    return TryGetItemInfo(a_eKinds, a_eItemKinds).value_or(KDefine::G_INVALID_ITEM_INFO);
}

bool CSaleItemInfoTable::IsContainsItemInfo(ESaleItemKinds a_eKinds, EItemKinds a_eItemKinds) const {
    return TryGetItemInfo(a_eKinds, a_eItemKinds).has_value();
}
