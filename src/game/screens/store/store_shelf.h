// What the store page and the store popup share: showing products, and turning a touch into a purchase or an
// ad.
#pragma once

#include <vector>

#include "framework/core/component.h"
#include "framework/services/ads_manager.h"
#include "framework/services/purchase_manager.h"
#include "game/core/records/tables/sale_product_info_table.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/sub_popups.h"

struct STStoreParams {
    std::vector<STSaleProductInfo> m_oSaleProductInfoList;
};

// Each runs after the store has dealt with the answer.
struct STStoreCallbackParams {
    CAdsManager::RewardCallback m_oAdsCallback;
    CPurchaseManager::PurchaseCallback m_oPurchaseCallback;
    CPurchaseManager::RestoreCallback m_oRestoreCallback;
};

namespace Access {

// In the store's order.
std::vector<STSaleProductInfo> GetStoreProductInfos();

}  // namespace Access

namespace Factory {

// For an owner that only has to refresh, whatever happened.
STStoreCallbackParams MakeStoreCallbacks(const std::function<void()>& a_oRefresh);

}  // namespace Factory

// The product groups of the store page and of the store popup, each over its own list and wired to its own
// OnTouchPurchaseBtn. Group i shows product i of the params, of which there must be enough.
template <class TBase>
class CStoreShelf : public TBase {
public:
    void Read(engine::Fields& a_oFields) override;
    void UpdateUIsState();

protected:
    void UpdateSaleProductUIsState(engine::Object* a_oSaleProductUIs, const STSaleProductInfo& a_stInfo);
    void UpdatePkgsSaleProductUIsState(engine::Object* a_oSaleProductUIs, const STSaleProductInfo& a_stInfo);
    void UpdateSingleSaleProductUIsState(engine::Object* a_oSaleProductUIs,
                                         const STSaleProductInfo& a_stInfo);

    STStoreParams m_stParams;
    STStoreCallbackParams m_stCallbackParams;

private:
    virtual void OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo) = 0;

    std::vector<engine::Handle<engine::Object>> m_oSaleProductUIsList;
};

extern template class CStoreShelf<CComponent>;
extern template class CStoreShelf<CSubPopup>;

namespace Func {

// Starts what the product's price asks for: a purchase, or an ad that pays for `a_oRewardItemInfoList`. One
// that is priced in coins cannot be had here.
void PayForProduct(const STSaleProductInfo& a_stInfo, const std::vector<STItemInfo>& a_oRewardItemInfoList,
                   CPurchaseManager::PurchaseCallback a_oPurchaseCallback, PaidRewardCallback a_oAdsCallback);

// At the end of the frame, whatever has become of the caller by then.
void CallAtFrameEnd(const std::function<void()>& a_oCallback);

}  // namespace Func
