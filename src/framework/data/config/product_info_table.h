#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/scriptable_obj.h"
#include "platform/services/product.h"

struct STProductInfo {
    std::string m_oID;
    engine::ProductType m_eProductType{};

    bool operator==(const STProductInfo&) const = default;
};

// The store's products. The game knows a product by its position, so the order counts.
class CProductInfoTable : public CScriptableObj<CProductInfoTable> {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // For the platform and store of this build.
    const std::vector<STProductInfo>& ProductInfoList() const { return m_oProductInfoList; }

    // -1 when there is no such product.
    int GetProductInfoIdx(const std::string& a_oID) const;

    std::optional<STProductInfo> TryGetProductInfo(int a_nIdx) const;
    std::optional<STProductInfo> TryGetProductInfo(const std::string& a_oID) const;

    // An entry without an ID when there is no such product.
    STProductInfo GetProductInfo(int a_nIdx) const;
    STProductInfo GetProductInfo(const std::string& a_oID) const;

private:
    std::vector<STProductInfo> m_oCommonProductInfoList;
    std::vector<STProductInfo> m_oiOSProductInfoList;
    std::vector<STProductInfo> m_oGoogleProductInfoList;
    std::vector<STProductInfo> m_oOneStoreProductInfoList;
    std::vector<STProductInfo> m_oGalaxyStoreProductInfoList;

    std::vector<STProductInfo> m_oProductInfoList;
};
