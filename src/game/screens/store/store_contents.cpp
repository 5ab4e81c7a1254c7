/*
 * Runs the store page's purchases, rewarded ads and restores, and redraws the page once their
 * results are in. The answers to a purchase or a restore arrive in static methods that take a
 * handle to the page, so granting goes on without a page, and only the redraw and the owner's
 * callback need one. A successful restore moves on in steps: the products are granted, the posted
 * items are loaded and then claimed through a pair of callbacks, and the last step shows the
 * success message.
 */
#include "game/screens/store/store_contents.h"

#include "framework/core/scene_manager.h"
#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/busy.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/owed_cloud_copy.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/popups/reward_acquire_popup.h"
#include "platform/assets/fields.h"

namespace {

// The items handed to PayForProduct and the reward offered after the ad both come from this one
// table entry, so what is given and what is shown agree.
STRewardInfo FreeRewardInfo() {
    return CRewardInfoTable::Inst().GetRewardInfo(ERewardKinds::FREE_NORM_REWARD);
}

}  // namespace

void CStoreContents::Read(engine::Fields& a_oFields) {
    CStoreShelf::Read(a_oFields);
    a_oFields.Read("restoreBtn", m_oRestoreBtn);
}

void CStoreContents::OnCreate() {
    CStoreShelf::OnCreate();
    CExtension::ExAddListener(m_oRestoreBtn, *this, engine::Bind(this, &CStoreContents::OnTouchRestoreBtn));
}

void CStoreContents::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
    m_bIsInit = true;
    UpdateUIsState();
}

// The product that was touched does not change what is offered.
void CStoreContents::OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo) {
    // The purchase answer carries only a handle, while the ad answer is bound to the page's own
    // method.
    Func::PayForProduct(a_stInfo, FreeRewardInfo().m_oItemInfoList,
                        std::bind_front(OnPurchaseProduct, Page(this)),
                        engine::Bind(this, &CStoreContents::OnCloseRewardAds));
}

// Until Init the page knows no offers, and a restore would have none to show.
void CStoreContents::OnTouchRestoreBtn() {
    if (!m_bIsInit) {
        return;
    }
    Func::RestoreProducts(std::bind_front(OnRestoreProducts, Page(this)));
}

void CStoreContents::OnCloseRewardAds(CAdsManager*, const STAdsRewardItemInfo& a_stRewardItemInfo,
                                      bool a_bIsSuccess, bool a_bIsGiven) {
    // Both values are kept until the reward popup closes, because the owner is told of the ad only
    // then and the popup's callback brings neither.
    m_stRewardAdsRewardItemInfo = a_stRewardItemInfo;
    m_bIsWatchRewardAds = a_bIsSuccess;
    if (a_bIsSuccess) {
        Func::OfferReward(CSceneManager::PopupUIs(), FreeRewardInfo(), ERewardAcquirePopupType::FREE,
                          engine::Bind(this, &CStoreContents::OnCloseRewardAcquirePopup), nullptr,
                          a_bIsGiven);
    }
}

void CStoreContents::OnCloseRewardAcquirePopup(CPopup*) {
    UpdateUIsState();
    CFunc::Dispatch(m_stCallbackParams.m_oAdsCallback, &CAdsManager::Inst(), m_stRewardAdsRewardItemInfo,
                    m_bIsWatchRewardAds);
}

void CStoreContents::OnPurchaseProduct(Page a_oPage, CPurchaseManager* a_oSender,
                                       const std::string& a_oProductID, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        Func::AcquireProduct(a_oProductID);
        // A successful purchase has to name a product that the sender knows, as value() throws on
        // an empty result.
        LogFunc::SendPurchaseLog(a_oSender->GetProduct(a_oProductID).value(), 1);
        // The purchase has succeeded, whatever becomes of the copy.
        Func::CallAtFrameEnd([] {
            // The message waits for the copy's answer, and the answer's flag is ignored.
            Func::PayOwedCloudCopy(Func::WhileBusy(CFirebaseManager::ResultCallback(
                [](CFirebaseManager*, bool) { Func::ShowPurchaseSuccessPopup(); })));
        });
    } else {
        Func::ShowPurchaseFailPopup();
    }
    if (a_oPage) {
        a_oPage->UpdateUIsState();
        CFunc::Dispatch(a_oPage->m_stCallbackParams.m_oPurchaseCallback, a_oSender, a_oProductID,
                        a_bIsSuccess);
    }
}

void CStoreContents::OnRestoreProducts(Page a_oPage, CPurchaseManager* a_oSender,
                                       const std::vector<engine::Product>& a_oProductList,
                                       bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        Func::AcquireRestoreProducts(a_oProductList);
        if (a_oPage) {
            // The answer about posted items comes later and names no products, so the list is kept
            // for the second report.
            a_oPage->m_oRestoreProductList = a_oProductList;
        }
        // No success message is shown here, since OnAcquirePostItems shows it when the posted
        // items are done with. A failed restore gets its message at once and loads nothing.
        Func::CallAtFrameEnd(
            [a_oPage] { Func::LoadPostItemInfos(std::bind_front(OnLoadPostItemInfos, a_oPage)); });
    } else {
        Func::ShowRestoreFailPopup();
    }
    if (a_oPage) {
        a_oPage->ReportRestore(a_oSender, a_oProductList, a_bIsSuccess);
    }
}

void CStoreContents::OnLoadPostItemInfos(Page a_oPage, CFirebaseManager*, const std::string& a_oJSONStr,
                                         bool a_bIsSuccess) {
    // A failed load skips straight to the last step with nothing granted, so the player still gets
    // the success message.
    a_bIsSuccess ? Func::AcquirePostItems(a_oJSONStr, MakePostItemsCallbacks(a_oPage))
                 : OnAcquirePostItems(a_oPage, false);
}

void CStoreContents::OnSavePostItemInfos(Page a_oPage, const Func::STPostItemsRound& a_stRound,
                                         CFirebaseManager*, bool a_bIsSuccess) {
    // Settling gets a fresh pair of callbacks, so if it has to save again, that answer comes back
    // here too.
    Func::SettlePostItems(a_stRound, a_bIsSuccess, MakePostItemsCallbacks(a_oPage));
}

Func::STPostItemsCallbacks CStoreContents::MakePostItemsCallbacks(Page a_oPage) {
    return {std::bind_front(OnSavePostItemInfos, a_oPage), std::bind_front(OnAcquirePostItems, a_oPage)};
}

// Whether or not there were any and whether or not the cloud could be reached, the restore has succeeded. The
// owner has heard of it already, and hears again only when posted items were granted.
void CStoreContents::OnAcquirePostItems(Page a_oPage, bool a_bIsGranted) {
    Func::ShowRestoreSuccessPopup();
    if (a_oPage && a_bIsGranted) {
        // The sender of the first answer is not carried through the cloud steps, so the singleton
        // is passed. With two restored products and a granted gift, the owner is called twice with
        // the same two products.
        a_oPage->ReportRestore(&CPurchaseManager::Inst(), a_oPage->m_oRestoreProductList, true);
    } else if (a_oPage) {
        a_oPage->UpdateUIsState();
    }
}

void CStoreContents::ReportRestore(CPurchaseManager* a_oSender,
                                   const std::vector<engine::Product>& a_oProductList, bool a_bIsSuccess) {
    UpdateUIsState();
    CFunc::Dispatch(m_stCallbackParams.m_oRestoreCallback, a_oSender, a_oProductList, a_bIsSuccess);
}
