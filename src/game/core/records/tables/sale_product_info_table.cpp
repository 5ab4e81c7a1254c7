/*
 * Keeps the store's products by kind and answers lookups on them and on the items they hold. The
 * asset's list is filed into the map first and the JSON text is merged into it afterwards, so both
 * sources end in one place that the lookups read.
 */
#include "game/core/records/tables/sale_product_info_table.h"

#include "game/core/records/tables/json_table.h"

STSaleProductInfo STSaleProductInfo::FromRow(const CJSONRow& a_oRow) {
    // The braces fill the base part first and then the members in declared order, so these lines
    // must follow the order in the struct.
    return {
        STSaleInfo::FromRow(a_oRow),
        a_oRow.GetEnum<ESaleProductKinds>("SaleProductKinds"),
        a_oRow.GetEnum<engine::ProductType>("ProductKinds"),
    };
}

void CSaleProductInfoTable::Read(engine::Fields& a_oFields) {
    JSONTable::ReadList(a_oFields, "saleProductInfoList", m_oSaleProductInfoList);
}

void CSaleProductInfoTable::OnCreate() {
    JSONTable::AddList(m_oSaleProductInfoDict, m_oSaleProductInfoList);
}

const CSaleProductInfoTable::Dict& CSaleProductInfoTable::LoadSaleProductInfos(
    const std::string& a_oFilePath) {
    return JSONTable::Merge(m_oSaleProductInfoDict, a_oFilePath, {"Common"});
}

std::optional<STSaleProductInfo> CSaleProductInfoTable::TryGetSaleProductInfo(
    ESaleProductKinds a_eKinds) const {
    return JSONTable::Find(m_oSaleProductInfoDict, a_eKinds);
}

STSaleProductInfo CSaleProductInfoTable::GetSaleProductInfo(ESaleProductKinds a_eKinds) const {
    return TryGetSaleProductInfo(a_eKinds).value_or(KDefine::G_INVALID_SALE_PRODUCT_INFO);
}

std::optional<STItemInfo> CSaleProductInfoTable::TryGetItemInfo(ESaleProductKinds a_eKinds,
                                                                EItemKinds a_eItemKinds) const {
    return GetSaleProductInfo(a_eKinds).FindItemInfo(a_eItemKinds);
}

STItemInfo CSaleProductInfoTable::GetItemInfo(ESaleProductKinds a_eKinds, EItemKinds a_eItemKinds) const {
    // The invalid item stands for two misses, an unknown product and a product without that item.
    // TryGetSaleProductInfo tells them apart.
    return TryGetItemInfo(a_eKinds, a_eItemKinds).value_or(KDefine::G_INVALID_ITEM_INFO);
}

bool CSaleProductInfoTable::IsContainsItemInfo(ESaleProductKinds a_eKinds, EItemKinds a_eItemKinds) const {
    return TryGetItemInfo(a_eKinds, a_eItemKinds).has_value();
}
