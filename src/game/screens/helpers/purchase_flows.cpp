/*
 * Grants goods by changing the player records in memory and then saving them once. Items of every
 * origin end in AddItem, which turns them into coins, a count or the removal of ads; products
 * reach it through AddProductItems. AcquireProduct and AcquireReward copy the records first and
 * put the copy back when the save fails. PurchaseProduct itself only deals with the store, and the
 * goods are granted by the callback that it is given.
 */
#include "game/screens/helpers/purchase_flows.h"

#include "foundation/scene/messages.h"
#include "foundation/values/collections.h"
#include "framework/core/scene_manager.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/config/product_info_table.h"
#include "framework/services/ads_manager.h"
#include "game/core/records/define/products.h"
#include "game/core/records/player_records.h"
#include "game/core/records/tables/sale_product_info_table.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/busy.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/owed_cloud_copy.h"
#include "platform/base/error.h"

namespace Func {
namespace {

void AddItem(const STItemInfo& a_stItemInfo, int a_nExtraNumItems = 0) {
    // Widened before the addition, so that two large ints cannot overflow: 2000000000 and
    // 2000000000 give 4000000000.
    const std::int64_t nNumItems = std::int64_t{a_stItemInfo.m_nNumItems} + a_nExtraNumItems;
    // The number does not matter here. The flag is the lasting part, and RemoveAds applies it to
    // the current run.
    if (a_stItemInfo.m_eItemKinds == EItemKinds::NON_CONSUMABLE_REMOVE_ADS) {
        CCommonUserInfoStorage::Inst().UserInfo().SetIsRemoveAds(true);
        RemoveAds();
    } else if (a_stItemInfo.m_eItemKinds == EItemKinds::GOODS_COINS) {
        CUserInfoStorage::Inst().AddNumCoins(nNumItems);
    } else {
        CUserInfoStorage::Inst().AddNumItems(a_stItemInfo.m_eItemKinds, nNumItems);
    }
}

void AddProductItems(const std::string& a_oProductID) {
    // The product's position in the product table is the index into this list of kinds, so the two
    // must keep the same order.
    const ESaleProductKinds eKinds = CAccessExtension::ExGetVal(
        KDefine::G_KINDS_SALE_PIT_SALE_PRODUCTS, CProductInfoTable::Inst().GetProductInfoIdx(a_oProductID),
        ESaleProductKinds::NONE);
    const STSaleProductInfo stInfo = CSaleProductInfoTable::Inst().GetSaleProductInfo(eKinds);
    for (const STItemInfo& stItemInfo : stInfo.m_oItemInfoList) {
        AddItem(stItemInfo);
    }
}

// The list of restore IDs remembers what has been granted. Purchases and restores both ask it, so
// restoring a product bought earlier on the same records adds nothing.
void AddProductOnce(const std::string& a_oProductID) {
    CCommonUserInfoStorage& oStorage = CCommonUserInfoStorage::Inst();
    if (!oStorage.IsRestoreProduct(a_oProductID)) {
        AddProductItems(a_oProductID);
        oStorage.AddRestoreProductID(a_oProductID);
    }
}

}  // namespace

// Only a non-consumable product is checked against the restore IDs. Any other type adds its items
// on each call, so the caller must not repeat it for one purchase.
void AddProductGoods(const std::string& a_oProductID) {
    if (CProductInfoTable::Inst().GetProductInfo(a_oProductID).m_eProductType ==
        engine::ProductType::kNonConsumable) {
        AddProductOnce(a_oProductID);
    } else {
        AddProductItems(a_oProductID);
    }
}

// This overload and the next both end in the one that takes a string, so its check for an empty ID
// covers them too.
void PurchaseProduct(ESaleProductKinds a_eKinds, CPurchaseManager::PurchaseCallback a_oCallback) {
    PurchaseProduct(Access::GetSaleProductID(a_eKinds), std::move(a_oCallback));
}

void PurchaseProduct(int a_nID, CPurchaseManager::PurchaseCallback a_oCallback) {
    PurchaseProduct(CProductInfoTable::Inst().GetProductInfo(a_nID).m_oID, std::move(a_oCallback));
}

void PurchaseProduct(const std::string& a_oID, CPurchaseManager::PurchaseCallback a_oCallback) {
    // Comes before WhileBusy, so nothing is marked as busy for a purchase that will get no answer.
    if (a_oID.empty()) {
        return;
    }
    const auto oAnswer = WhileBusy(std::move(a_oCallback));
    CPurchaseManager::Inst().PurchaseProduct(
        a_oID, [oAnswer](CPurchaseManager* a_oSender, const std::string& a_oProductID, bool a_bIsSuccess) {
            // The store's success is not the last step: the same answer is handed on to
            // ConfirmPurchase. A failure is answered here at once.
            a_bIsSuccess ? a_oSender->ConfirmPurchase(a_oProductID, oAnswer)
                         : oAnswer(a_oSender, a_oProductID, false);
        });
}

void RestoreProducts(CPurchaseManager::RestoreCallback a_oCallback) {
    CPurchaseManager::Inst().RestoreProducts(WhileBusy(std::move(a_oCallback)));
}

void AcquireProduct(const std::string& a_oProductID) {
    // Copied before the first change, since Install can only bring back what the copy holds.
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    AddProductGoods(a_oProductID);
    const std::optional<engine::Product> oProduct = CPurchaseManager::Inst().GetProduct(a_oProductID);
    if (oProduct) {
        CUserInfoStorage::Inst().AddGrantedPurchase(*oProduct);
    }
    // Noted before the save, so that one save stores goods and debt. When the store has no such
    // product at hand, the empty transaction makes OweCloudCopy invent a name.
    OweCloudCopy(a_oProductID, oProduct ? oProduct->transaction_id : "");
    if (!SavePlayerRecords()) {
        // The store will deliver it again.
        std::move(stPrev).Install();
        // Thrown after the records are put back. In AcquireUnfinishedProduct it also skips the
        // purchase log and the payment of the debt.
        throw engine::Error("The purchase of " + a_oProductID +
                            " could not be saved, so it stays open at the store");
    }
}

// Goes through AddProductOnce whatever the product's type, and saves once after the loop. No cloud
// copy is owed for a restore.
void AcquireRestoreProducts(const std::vector<engine::Product>& a_oProductList) {
    for (const engine::Product& oProduct : a_oProductList) {
        AddProductOnce(oProduct.id);
    }
    SavePlayerRecords();
}

void AcquireItem(const STItemInfo& a_stItemInfo, int a_nExtraNumItems) {
    AddItem(a_stItemInfo, a_nExtraNumItems);
    SavePlayerRecords();
}

bool AcquireReward(const std::vector<STItemInfo>& a_oItemInfoList, bool a_bIsDoubled,
                   const std::function<void()>& a_oMarkTaken) {
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    for (const STItemInfo& stItemInfo : a_oItemInfoList) {
        // Doubling passes the item's own number as the extra: 5 becomes 5 + 5 = 10.
        AddItem(stItemInfo, a_bIsDoubled ? stItemInfo.m_nNumItems : 0);
    }
    if (a_oMarkTaken) {
        a_oMarkTaken();
    }
    // The game info is part of the save only when there was a mark to set.
    if (!SavePlayerRecords(/*a_bIsWithGameInfo=*/a_oMarkTaken != nullptr)) {
        std::move(stPrev).Install();
        return false;
    }
    return true;
}

void AcquireUnfinishedProduct(CPurchaseManager* a_oSender, const std::string& a_oProductID,
                              bool a_bIsSuccess) {
    if (!a_bIsSuccess) {
        return;
    }
    AcquireProduct(a_oProductID);
    // Comes after the grant, so a purchase that could not be saved is not logged. The sender must
    // still know the product, or value() throws.
    LogFunc::SendPurchaseLog(a_oSender->GetProduct(a_oProductID).value(), 1);
    PayOwedCloudCopy(nullptr);
    // The title's or the play scene's coin counter.
    if (const CSceneManager* oRoot = CSceneManager::RootSceneManager()) {
        CExtension::ExSendMsg(oRoot->GetObject(), "UpdateUIsState");
    }
}

// Touches the ads manager alone; the lasting flag is set in AddItem.
void RemoveAds() {
    CAdsManager& oAdsManager = CAdsManager::Inst();
    oAdsManager.CloseBannerAds(CPluginInfoTable::Inst().DefAdsType(), true);
    oAdsManager.SetIsEnableBannerAds(false);
    oAdsManager.SetIsEnableFullscreenAds(false);
}

void BuyItem(const STSaleItemInfo& a_stSaleItemInfo, const std::vector<int>& a_oExtraNumItemsList,
             int a_nExtraPrice, bool a_bIsIgnoreAcquire) {
    // Ignoring the acquisition skips the items but not the price below.
    for (int i = 0; !a_bIsIgnoreAcquire && i < std::ssize(a_stSaleItemInfo.m_oItemInfoList); ++i) {
        // Extras belong to items by position, with 0 as the fallback where the list is shorter.
        AddItem(a_stSaleItemInfo.m_oItemInfoList[i], CAccessExtension::ExGetVal(a_oExtraNumItemsList, i, 0));
    }
    const std::int64_t nPrice = std::int64_t{a_stSaleItemInfo.IntPrice()} + a_nExtraPrice;
    // The extra price may be negative: 100 with -30 costs 70. A sum of 0 or less takes nothing, so
    // a discount cannot add coins. Other kinds of price take no coins here.
    if (a_stSaleItemInfo.m_ePriceKinds == EPriceKinds::GOODS_COINS && nPrice > 0) {
        CUserInfoStorage::Inst().AddNumCoins(-nPrice);
    }
    // The items are paid for in the same change.
    SavePlayerRecords();
}

}  // namespace Func
