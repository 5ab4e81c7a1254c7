/*
 * Shows the store as a popup around a CStoreContents component, and answers its own purchase, ad
 * and restore buttons. Answers go through a report that refreshes the popup first and then calls
 * the owner. Posted items are loaded behind a restore without holding up its message, and the
 * steps after the load carry that report along and never touch the popup directly. OpenStore is
 * the way in, and supplies the products and the owner's callbacks.
 */
#include "game/screens/store/store_popup.h"

#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/owed_cloud_copy.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/store/post_items.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"

void CStorePopup::Read(engine::Fields& a_oFields) {
    CStoreShelf::Read(a_oFields);
    a_oFields.Read("restoreBtn", m_oRestoreBtn);
}

void CStorePopup::OnCreate() {
    CSubPopup::OnCreate();
    // Init passes its parameters on to this component, so OnCreate has to run before Init.
    m_oStoreContents = engine::RequireComponent<CStoreContents>(*m_oContents);
    CExtension::ExAddListener(m_oRestoreBtn, *this, engine::Bind(this, &CStorePopup::OnTouchRestoreBtn));
}

void CStorePopup::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    Init();
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
    m_oStoreContents->Init(a_stParams, a_stCallbackParams);
}

void CStorePopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
}

// The argument types are deduced from the callback, so the report has the same signature as the
// callback it wraps. The callback is copied, so an answer under way keeps the one it started with
// even if Init replaces the member.
template <class... TArgs>
std::function<void(TArgs...)> CStorePopup::MakeReport(const std::function<void(TArgs...)>& a_oCallback) {
    return [oRefresh = engine::Bind(this, &CStorePopup::UpdateUIsState), a_oCallback](TArgs... a_tArgs) {
        oRefresh();
        CFunc::Dispatch(a_oCallback, a_tArgs...);
    };
}

void CStorePopup::OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo) {
    const auto oOnPurchaseProduct = [oReport = MakeReport(m_stCallbackParams.m_oPurchaseCallback)](
                                        CPurchaseManager* a_oSender, const std::string& a_oProductID,
                                        bool a_bIsSuccess) {
        if (a_bIsSuccess) {
            // The grant comes before the message and the report, so the refresh and the owner find
            // the product already acquired.
            Func::AcquireProduct(a_oProductID);
            // The player is told at once, and the copy is saved behind the message.
            Func::CallAtFrameEnd([] { Func::PayOwedCloudCopy(nullptr); });
        }
        Func::OnPurchaseProduct(a_oSender, a_oProductID, a_bIsSuccess, nullptr);
        oReport(a_oSender, a_oProductID, a_bIsSuccess);
    };
    // The ad has given the product's items as it was watched, unless they could not be saved then.
    const auto oOnCloseRewardAds = [oReport = MakeReport(m_stCallbackParams.m_oAdsCallback), a_stInfo](
                                       CAdsManager* a_oSender, const STAdsRewardItemInfo& a_stReward,
                                       bool a_bIsSuccess, bool a_bIsGiven) {
        // Both flags sit in the loop's condition, so the loop does nothing unless the ad succeeded
        // and its items are still owed. With three items, success and not given, it acquires items
        // 0, 1 and 2; with given set, it acquires none.
        for (std::size_t i = 0; a_bIsSuccess && !a_bIsGiven && i < a_stInfo.m_oItemInfoList.size(); ++i) {
            Func::AcquireItem(a_stInfo.m_oItemInfoList[i]);
        }
        oReport(a_oSender, a_stReward, a_bIsSuccess);
    };
    // Here the ad pays out the touched product's own items, where the store page offers its free
    // reward instead.
    Func::PayForProduct(a_stInfo, a_stInfo.m_oItemInfoList, oOnPurchaseProduct, oOnCloseRewardAds);
}

void CStorePopup::OnTouchRestoreBtn() {
    Func::RestoreProducts([oReport = MakeReport(m_stCallbackParams.m_oRestoreCallback)](
                              CPurchaseManager* a_oSender, const std::vector<engine::Product>& a_oProductList,
                              bool a_bIsSuccess) {
        if (a_bIsSuccess) {
            Func::AcquireRestoreProducts(a_oProductList);
        }
        // The binding holds its own copy of the product list, because the load may answer after
        // the list passed in by reference is gone.
        const std::function<void()> oReportRestore =
            std::bind_front(oReport, a_oSender, a_oProductList, a_bIsSuccess);
        Func::LoadPostItemInfos(std::bind_front(OnLoadPostItemInfos, oReportRestore));
        Func::OnRestoreProducts(a_oSender, a_oProductList, a_bIsSuccess, nullptr);
        // This is the first report. If posted items are granted later, the same function runs
        // again, with the same sender, products and flag.
        oReportRestore();
    });
}

// The owner has heard of the restore already, and hears again only when posted items were granted.
void CStorePopup::OnLoadPostItemInfos(const std::function<void()>& a_oReport, CFirebaseManager*,
                                      const std::string& a_oJSONStr, bool a_bIsSuccess) {
    // A failed load ends here in silence, as the owner already has the first report.
    if (a_bIsSuccess) {
        Func::AcquirePostItems(a_oJSONStr, MakePostItemsCallbacks(a_oReport));
    }
}

void CStorePopup::OnSavePostItemInfos(const std::function<void()>& a_oReport,
                                      const Func::STPostItemsRound& a_stRound, CFirebaseManager*,
                                      bool a_bIsSuccess) {
    Func::SettlePostItems(a_stRound, a_bIsSuccess, MakePostItemsCallbacks(a_oReport));
}

Func::STPostItemsCallbacks CStorePopup::MakePostItemsCallbacks(const std::function<void()>& a_oReport) {
    // The report is copied into both callbacks, so it lives on from the load through each save to
    // the final answer.
    return {std::bind_front(OnSavePostItemInfos, a_oReport), [a_oReport](bool a_bIsGranted) {
                if (a_bIsGranted) {
                    a_oReport();
                }
            }};
}

void Func::OpenStore(engine::Object* a_oParent, const std::function<void()>& a_oRefresh) {
    // The lambda captures a_oRefresh by reference, so it has to run before OpenStore returns.
    ShowStorePopup(a_oParent, [&](CStorePopup* a_oPopup) {
        a_oPopup->Init({Access::GetStoreProductInfos()}, Factory::MakeStoreCallbacks(a_oRefresh));
    });
}
