// What the store page and the store popup share: showing products, and turning a touch into a purchase or an
// ad.
#pragma once

#include <vector>

#include "framework/services/ads_manager.h"
#include "framework/services/purchase_manager.h"
#include "game/core/records/tables/sale_product_info_table.h"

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

namespace Func {

// Group i shows product i, of which there must be enough. A touch on a group's button calls back with its
// product.
void UpdateSaleProductUIsState(const std::vector<engine::Handle<engine::Object>>& a_oSaleProductUIsList,
                               const STStoreParams& a_stParams,
                               const std::function<void(const STSaleProductInfo&)>& a_oCallback);

// Starts what the product's price asks for. One that is priced in coins cannot be had here.
void PayForProduct(const STSaleProductInfo& a_stInfo, CPurchaseManager::PurchaseCallback a_oPurchaseCallback,
                   CAdsManager::RewardCallback a_oAdsCallback);

// Grants the items that wait in the cloud, and empties their list there. Calls back when that is over,
// whether or not there were any and whether or not the cloud could be reached.
void CollectPostItems(const std::function<void()>& a_oCallback);

// At the end of the frame, whatever has become of the caller by then.
void CallAtFrameEnd(const std::function<void()>& a_oCallback);

}  // namespace Func
