// Buying, restoring and granting. Whatever is granted here is saved at once.
#pragma once

#include <functional>
#include <vector>

#include "framework/services/purchase_manager.h"
#include "game/core/records/tables/sale_item_info_table.h"

namespace Func {

// Buys and confirms, behind the busy indicator. On success the callback must grant the product before it
// returns. A product that the product table does not list is not asked for, and nothing is called back.
void PurchaseProduct(ESaleProductKinds a_eKinds, CPurchaseManager::PurchaseCallback a_oCallback);
void PurchaseProduct(int a_nID, CPurchaseManager::PurchaseCallback a_oCallback);
void PurchaseProduct(const std::string& a_oID, CPurchaseManager::PurchaseCallback a_oCallback);
void RestoreProducts(CPurchaseManager::RestoreCallback a_oCallback);

// What is owned for good is granted once, however often it is bought or restored. A purchase owes the cloud
// copy a save, in the same change as its goods (owed_cloud_copy.h). One that cannot be saved grants nothing
// and throws, which keeps it from being confirmed.
void AcquireProduct(const std::string& a_oProductID);
// The product's goods, into the records, unsaved; what is owned for good, once.
void AddProductGoods(const std::string& a_oProductID);
void AcquireRestoreProducts(const std::vector<engine::Product>& a_oProductList);
void AcquireItem(const STItemInfo& a_stItemInfo, int a_nExtraNumItems = 0);
// Grants a reward's items, each twice when it is doubled, and marks the reward as taken in the progress
// record, as one change. One that cannot be saved grants and marks nothing, and is answered with false.
bool AcquireReward(const std::vector<STItemInfo>& a_oItemInfoList, bool a_bIsDoubled,
                   const std::function<void()>& a_oMarkTaken);
// For a purchase that the store hands back at a start, paid for before the game died: granted as the store
// page grants one, with the cloud copy that it owes, and shown on whichever screen is up. It throws as
// AcquireProduct does.
void AcquireUnfinishedProduct(CPurchaseManager* a_oSender, const std::string& a_oProductID,
                              bool a_bIsSuccess);

// Takes the banner away, and stops it and the interstitials for this run.
void RemoveAds();

// Pays in coins. The caller has made sure that there are enough.
void BuyItem(const STSaleItemInfo& a_stSaleItemInfo, const std::vector<int>& a_oExtraNumItemsList = {},
             int a_nExtraPrice = 0, bool a_bIsIgnoreAcquire = false);

}  // namespace Func
