#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/define/resources.h"
#include "framework/core/scriptable_obj.h"
#include "game/core/records/tables/sale_info.h"
#include "platform/services/product.h"

// An entry of the store. Its price is shown until the device's store has named its own.
struct STSaleProductInfo : STSaleInfo {
    ESaleProductKinds m_eSaleProductKinds{};
    engine::ProductType m_eProductType{};

    static STSaleProductInfo FromRow(const CJSONRow& a_oRow);
    ESaleProductKinds Key() const { return m_eSaleProductKinds; }
};

namespace KDefine {

inline const STSaleProductInfo G_INVALID_SALE_PRODUCT_INFO{};

}  // namespace KDefine

class CSaleProductInfoTable : public CScriptableObj<CSaleProductInfoTable> {
public:
    using Dict = std::map<ESaleProductKinds, STSaleProductInfo>;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // Merges the JSON text over the asset's rows.
    const Dict& LoadSaleProductInfos(
        const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_SALE_PRODUCT_INFO);
    const Dict& SaleProductInfoDict() const { return m_oSaleProductInfoDict; }

    // Where TryGet finds nothing, Get gives the invalid record.
    std::optional<STSaleProductInfo> TryGetSaleProductInfo(ESaleProductKinds a_eKinds) const;
    STSaleProductInfo GetSaleProductInfo(ESaleProductKinds a_eKinds) const;

    std::optional<STItemInfo> TryGetItemInfo(ESaleProductKinds a_eKinds, EItemKinds a_eItemKinds) const;
    STItemInfo GetItemInfo(ESaleProductKinds a_eKinds, EItemKinds a_eItemKinds) const;
    bool IsContainsItemInfo(ESaleProductKinds a_eKinds, EItemKinds a_eItemKinds) const;

private:
    std::vector<STSaleProductInfo> m_oSaleProductInfoList;
    Dict m_oSaleProductInfoDict;
};
