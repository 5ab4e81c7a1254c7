#include "game/screens/store/store_contents.h"

#include "framework/core/scene_manager.h"
#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/popups/reward_acquire_popup.h"
#include "platform/assets/fields.h"

void CStoreContents::Read(engine::Fields& a_oFields) {
    a_oFields.Read("saleProductUIsList", m_oSaleProductUIsList);
}

void CStoreContents::OnCreate() {
    CExtension::ExAddListener(CExtension::ExFindComponent<engine::Button>(GetObject(), "RestoreBtn"),
                              engine::Bind(this, &CStoreContents::OnTouchRestoreBtn));
}

void CStoreContents::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
    UpdateUIsState();
}

void CStoreContents::UpdateUIsState() {
    Func::UpdateSaleProductUIsState(m_oSaleProductUIsList, m_stParams,
                                    engine::Bind(this, &CStoreContents::OnTouchPurchaseBtn));
}

void CStoreContents::OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo) {
    Func::PayForProduct(a_stInfo, std::bind_front(OnPurchaseProduct, Page(this)),
                        engine::Bind(this, &CStoreContents::OnCloseRewardAds));
}

void CStoreContents::OnTouchRestoreBtn() {
    Func::RestoreProducts(std::bind_front(OnRestoreProducts, Page(this)));
}

// The product that was touched does not change what is offered.
void CStoreContents::OnCloseRewardAds(CAdsManager* a_oSender, const STAdsRewardItemInfo& a_stRewardItemInfo,
                                      bool a_bIsSuccess) {
    if (!a_bIsSuccess) {
        return;
    }
    const auto oOnClose = [this, a_oSender, a_stRewardItemInfo] {
        UpdateUIsState();
        CFunc::Dispatch(m_stCallbackParams.m_oAdsCallback, a_oSender, a_stRewardItemInfo, true);
    };
    Func::OfferReward(CSceneManager::PopupUIs(),
                      CRewardInfoTable::Inst().GetRewardInfo(ERewardKinds::FREE_NORM_REWARD),
                      ERewardAcquirePopupType::FREE, engine::Guard(this, oOnClose));
}

void CStoreContents::OnPurchaseProduct(Page a_oPage, CPurchaseManager* a_oSender,
                                       const std::string& a_oProductID, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        Func::AcquireProduct(a_oProductID);
        LogFunc::SendPurchaseLog(a_oSender->GetProduct(a_oProductID).value(), 1);
        // The purchase has succeeded, whatever becomes of the copy.
        Func::CallAtFrameEnd(
            [] { Func::SaveUserInfo([](CFirebaseManager*, bool) { Func::ShowPurchaseSuccessPopup(); }); });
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
    const auto oReport = [=] {
        if (a_oPage) {
            a_oPage->UpdateUIsState();
            CFunc::Dispatch(a_oPage->m_stCallbackParams.m_oRestoreCallback, a_oSender, a_oProductList,
                            a_bIsSuccess);
        }
    };
    if (a_bIsSuccess) {
        Func::AcquireRestoreProducts(a_oProductList);
        // The owner hears of it again, since posted items change its counters too.
        Func::CallAtFrameEnd([oReport] {
            Func::CollectPostItems([oReport] {
                Func::ShowRestoreSuccessPopup();
                oReport();
            });
        });
    } else {
        Func::ShowRestoreFailPopup();
    }
    oReport();
}
