#pragma once

#include "framework/core/component.h"
#include "game/screens/store/post_items.h"
#include "game/screens/store/store_shelf.h"

class CFirebaseManager;
class CPopup;

// The store page. An answer that comes after the page has gone still grants, and only shows nothing.
class CStoreContents : public CStoreShelf<CComponent> {
public:
    using STParams = STStoreParams;
    using STCallbackParams = STStoreCallbackParams;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);

private:
    using Page = engine::Handle<CStoreContents>;

    void OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo) override;
    void OnTouchRestoreBtn();
    void OnCloseRewardAds(CAdsManager* a_oSender, const STAdsRewardItemInfo& a_stRewardItemInfo,
                          bool a_bIsSuccess, bool a_bIsGiven);
    void OnCloseRewardAcquirePopup(CPopup* a_oSender);
    static void OnPurchaseProduct(Page a_oPage, CPurchaseManager* a_oSender, const std::string& a_oProductID,
                                  bool a_bIsSuccess);
    static void OnRestoreProducts(Page a_oPage, CPurchaseManager* a_oSender,
                                  const std::vector<engine::Product>& a_oProductList, bool a_bIsSuccess);
    static void OnLoadPostItemInfos(Page a_oPage, CFirebaseManager* a_oSender, const std::string& a_oJSONStr,
                                    bool a_bIsSuccess);
    static void OnSavePostItemInfos(Page a_oPage, const Func::STPostItemsRound& a_stRound,
                                    CFirebaseManager* a_oSender, bool a_bIsSuccess);
    static Func::STPostItemsCallbacks MakePostItemsCallbacks(Page a_oPage);
    static void OnAcquirePostItems(Page a_oPage, bool a_bIsGranted);
    // The owner hears of a restore when it is answered, and again once posted items have been granted.
    void ReportRestore(CPurchaseManager* a_oSender, const std::vector<engine::Product>& a_oProductList,
                       bool a_bIsSuccess);

    // Its own, when the template gives it one: the store popup's template keeps the page's for the popup.
    engine::Handle<engine::Button> m_oRestoreBtn;
    bool m_bIsInit = false;
    bool m_bIsWatchRewardAds = false;
    STAdsRewardItemInfo m_stRewardAdsRewardItemInfo;
    std::vector<engine::Product> m_oRestoreProductList;
};
