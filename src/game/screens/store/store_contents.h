#pragma once

#include "framework/core/component.h"
#include "game/screens/store/store_shelf.h"

// The store page. An answer that comes after the page has gone still grants, and only shows nothing.
class CStoreContents : public CComponent {
public:
    using STParams = STStoreParams;
    using STCallbackParams = STStoreCallbackParams;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    void UpdateUIsState();

private:
    using Page = engine::Handle<CStoreContents>;

    void OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo);
    void OnTouchRestoreBtn();
    void OnCloseRewardAds(CAdsManager* a_oSender, const STAdsRewardItemInfo& a_stRewardItemInfo,
                          bool a_bIsSuccess);
    static void OnPurchaseProduct(Page a_oPage, CPurchaseManager* a_oSender, const std::string& a_oProductID,
                                  bool a_bIsSuccess);
    static void OnRestoreProducts(Page a_oPage, CPurchaseManager* a_oSender,
                                  const std::vector<engine::Product>& a_oProductList, bool a_bIsSuccess);

    STParams m_stParams;
    STCallbackParams m_stCallbackParams;
    std::vector<engine::Handle<engine::Object>> m_oSaleProductUIsList;
};
