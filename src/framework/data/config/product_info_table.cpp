/*
 * Reads product lists by store and joins two of them into the list that lookups search. The joined
 * list exists only after OnCreate, which must follow Read. Lookups by ID first turn the ID into a
 * position and then share the path of lookups by position.
 */
#include "framework/data/config/product_info_table.h"

#include "foundation/values/collections.h"
#include "platform/assets/fields.h"

static void ReadFields(engine::Fields& a_oFields, STProductInfo& a_stInfo) {
    a_oFields.Read("id", a_stInfo.m_oID);
    a_oFields.Read("productType", a_stInfo.m_eProductType);
}

void CProductInfoTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("commonProductInfoList", m_oCommonProductInfoList);
    a_oFields.Read("iosProductInfoList", m_oiOSProductInfoList);
    a_oFields.Read("googleProductInfoList", m_oGoogleProductInfoList);
    a_oFields.Read("oneStoreProductInfoList", m_oOneStoreProductInfoList);
    a_oFields.Read("galaxyStoreProductInfoList", m_oGalaxyStoreProductInfoList);
}

void CProductInfoTable::OnCreate() {
    // The common products go in first, so their positions do not depend on the store's list. With
    // three common products and two different Google ones, the Google ones get positions 3 and 4.
    CExtension::ExAddVals(m_oProductInfoList, m_oCommonProductInfoList);
    CExtension::ExAddVals(m_oProductInfoList, m_oGoogleProductInfoList);
}

int CProductInfoTable::GetProductInfoIdx(const std::string& a_oID) const {
    return CExtension::ExFindVal(m_oProductInfoList,
                                 [&](const STProductInfo& a_stInfo) { return a_stInfo.m_oID == a_oID; });
}

std::optional<STProductInfo> CProductInfoTable::TryGetProductInfo(int a_nIdx) const {
    if (!CAccessExtension::ExIsValidIdx(m_oProductInfoList, a_nIdx)) {
        return std::nullopt;
    }
    return m_oProductInfoList[a_nIdx];
}

std::optional<STProductInfo> CProductInfoTable::TryGetProductInfo(const std::string& a_oID) const {
    // An unknown ID becomes -1, which fails the range check and ends as nullopt.
    return TryGetProductInfo(GetProductInfoIdx(a_oID));
}

STProductInfo CProductInfoTable::GetProductInfo(int a_nIdx) const {
    // A position out of range gives the default entry passed here, whose ID is empty.
    return CAccessExtension::ExGetVal(m_oProductInfoList, a_nIdx, {});
}

STProductInfo CProductInfoTable::GetProductInfo(const std::string& a_oID) const {
    return GetProductInfo(GetProductInfoIdx(a_oID));
}
